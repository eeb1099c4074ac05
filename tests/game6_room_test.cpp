// Room Game6 played through the runtime: the temple courtyard and the cave behind its boulder.
// The room is built from levels/game6 as the game reads it (room.json and its art), so hit
// tests and overlaps use the real pictures.
#include <gtest/gtest.h>

#include "support/RoomHarness.h"

using namespace mk;

namespace {

struct Game6 : test::RoomHarness {
    Game6() : RoomHarness("game6", "game6test/") {}

    std::string text(const std::string& n) const { return room->find(n) ? room->find(n)->text() : "?"; }
    // Turns each dial from frame 1 to its value.
    void dials(const std::string& prefix, std::initializer_list<int> values) {
        int i = 1;
        for (int v : values) tap(prefix + std::to_string(i++), v - 1);
    }
    bool atHome(const std::string& icon) const {
        Clip* c = room->find(icon);
        return c && c->transform.x == c->fields["inix"] && c->transform.y == c->fields["iniy"];
    }
};

TEST_F(Game6, StartsOnTheCourtyardWithEverythingHidden) {
    EXPECT_EQ(view(), "img1");
    for (int i = 1; i <= 28; ++i) EXPECT_FALSE(shown("obj" + std::to_string(i))) << i;
    EXPECT_FALSE(shown("txt"));
    EXPECT_FALSE(shown("txt1"));
    EXPECT_FALSE(shown("closebtn"));
    EXPECT_FALSE(shown("downbtn"));
    EXPECT_TRUE(shown("gateicon"));
    EXPECT_FALSE(shown("greedam"));
    EXPECT_EQ(frameOf("cave"), 1);
}

TEST_F(Game6, SolutionChainEndsTheLevel) {
    // 1-3. the axe; the log split on the code; the wooden chest's dials: the hammer head.
    tap("click1");
    ASSERT_EQ(view(), "img3");
    tap("axee");
    EXPECT_TRUE(shown("obj1"));
    tap("closebtn");
    EXPECT_FALSE(shown("click1"));
    tap("click2");
    drag("obj1", "side1");
    EXPECT_EQ(flag("hit2"), 1);
    settle();
    EXPECT_EQ(frameOf("side1"), 3);
    tap("closebtn");
    tap("click3");
    ASSERT_EQ(view(), "img5");
    dials("lockaa/aa", {2, 4, 5});
    EXPECT_EQ(flag("hit3"), 1);
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    EXPECT_FALSE(ctx->inputLocked());
    tap("lockaa/hamour");
    EXPECT_TRUE(shown("obj2"));
    tap("closebtn");
    // 4. the two jars: the knife and the first shell.
    tap("click4");
    tap("side3");
    settle();
    tap("side3/knife");
    tap("closebtn");
    tap("click7");
    tap("side6");
    settle();
    tap("side6/sangu1");
    EXPECT_TRUE(shown("txt"));
    EXPECT_EQ(text("txt"), "1");
    tap("closebtn");
    // 5. the knife cuts the stick; 6. the stick in the hammer head (examined): the hammer.
    tap("click5");
    drag("obj3", "side4");
    settle();
    tap("side4/stick");
    EXPECT_FALSE(shown("obj3"));
    tap("closebtn");
    tap("obj2");
    ASSERT_EQ(view(), "img8");
    drag("obj4", "side5");
    settle();
    tap("side5/hamm");
    EXPECT_TRUE(shown("obj5"));
    EXPECT_FALSE(shown("obj2"));
    tap("closebtn");
    ASSERT_EQ(view(), "img1");
    // 7. three more shells.
    tap("click8");
    tap("side7");
    tap("side7/sangu2");
    tap("closebtn");
    tap("click9");
    tap("side8");
    settle();
    tap("side8/sangu3");
    tap("closebtn");
    tap("click10");
    tap("side9");
    settle();
    tap("side9/sangu4");
    EXPECT_EQ(text("txt"), "4");
    tap("closebtn");
    // 8. the four shells in the shrine: the flower.
    tap("click11");
    for (auto icon : {"obj9", "obj7", "obj10", "obj8"}) drag(icon, "side10");
    EXPECT_EQ(flag("hit16"), 1);
    EXPECT_FALSE(shown("txt"));
    settle();
    EXPECT_EQ(frameOf("side10"), 15);
    tap("side10/pootha");
    tap("closebtn");
    // 9-10. the flower in the vase arms the stone box: the second iron ball.
    tap("click12");
    drag("obj11", "side11");
    EXPECT_EQ(flag("hit17"), 1);
    settle();
    tap("closebtn");
    tap("click6");
    dials("lockbb/bb", {4, 2, 6, 7});
    settle();
    tap("lockbb/ironball2");
    EXPECT_TRUE(shown("obj12"));
    tap("closebtn");
    // 11. the first iron ball lies on its shelf.
    tap("click16");
    ASSERT_EQ(view(), "img19");
    tap("iron1");
    EXPECT_TRUE(shown("obj6"));
    tap("closebtn");
    // 12-13. one ball in each pillar, each hammered home.
    tap("click14");
    drag("obj6", "side13");
    EXPECT_EQ(frameOf("side13"), 2);
    drag("obj5", "side13");
    settle();
    EXPECT_EQ(frameOf("side13"), 23);
    tap("closebtn");
    tap("click15");
    drag("obj12", "side14");
    drag("obj5", "side14");
    settle();
    EXPECT_TRUE(shown("obj5"));
    tap("closebtn");
    // 14. the iron chest: the steel bar; 15. it opens the cave.
    tap("click13");
    dials("lockcc/cc", {2, 3, 5, 6});
    EXPECT_EQ(flag("hit23"), 1);
    settle();
    tap("lockcc/steal");
    tap("closebtn");
    drag("obj13", "cave");
    settle();
    EXPECT_EQ(frameOf("cave"), 17);
    tap("cave/caveclick");
    ASSERT_EQ(view(), "img2");
    // 16. the tablet's code arms the cave's dials.
    tap("downbtn");
    ASSERT_EQ(view(), "img1");
    tap("click18");
    EXPECT_EQ(flag("hit25"), 1);
    tap("closebtn");
    tap("cave/caveclick");
    // 17-18. the dials on 10 and 8 open one chest (the jug), a tap the other (the chisel).
    tap("click20");
    tap("dd1", 9);
    tap("dd2", 7);
    EXPECT_EQ(flag("hit27"), 1);
    settle();
    tap("side18/jugee");
    tap("closebtn");
    tap("click19");
    tap("side17");
    settle();
    tap("side17/woodsteal");
    tap("closebtn");
    // 19. chisel, then hammer, split the rock: the head.
    tap("click21");
    drag("obj15", "side19");
    settle();
    EXPECT_EQ(frameOf("side19"), 4);
    drag("obj5", "side19");
    settle();
    tap("side19/headd");
    tap("closebtn");
    // 20. the hammer's last use lights the torch.
    tap("downbtn");
    tap("click22");
    drag("obj5", "side20");
    EXPECT_FALSE(shown("obj5"));
    settle();
    tap("side20/firre");
    tap("closebtn");
    // 21. the head on the statue shows the gold.
    tap("cave/caveclick");
    tap("click17");
    EXPECT_FALSE(shown("gold"));
    drag("obj17", "side16");
    tap("gold");
    EXPECT_TRUE(shown("obj14"));
    tap("closebtn");
    // 22. the four marbles.
    tap("downbtn");
    tap("click23");
    tap("mball1");
    tap("closebtn");
    tap("cave/caveclick");
    tap("click24");
    tap("side21");
    settle();
    tap("side21/mball2");
    tap("closebtn");
    tap("click26");
    tap("mball3");
    tap("closebtn");
    tap("click27");
    tap("mball4");
    tap("closebtn");
    EXPECT_EQ(text("txt1"), "4");
    EXPECT_FALSE(shown("eyy"));
    EXPECT_TRUE(shown("click27"));
    // 23. the marble board: the cup.
    tap("click28");
    for (auto icon : {"obj22", "obj19", "obj21", "obj20"}) drag(icon, "side22");
    EXPECT_FALSE(shown("txt1"));
    settle();
    tap("side22/cupp");
    tap("closebtn");
    // 24. water, fire, cup and gold in the cauldron: the golden pot.
    tap("click30");
    drag("obj16", "side23");
    settle();
    drag("obj18", "side23");
    settle();
    drag("obj23", "side23");
    EXPECT_EQ(frameOf("side23"), 15);
    drag("obj14", "side23");
    settle();
    tap("side23/pott1");
    tap("closebtn");
    // 25-26. the clay pot; both pots on the balance: the key.
    tap("downbtn");
    tap("click29");
    tap("pott");
    tap("closebtn");
    EXPECT_FALSE(shown("click29"));
    tap("click31");
    drag("obj25", "side24");
    settle();
    EXPECT_EQ(frameOf("side24"), 22);
    drag("obj24", "side24");
    settle();
    tap("side24/key");
    tap("closebtn");
    // 27. the key opens the treasure box: the green gem; 28. the gem in the idol: the sword.
    tap("cave/caveclick");
    tap("click32");
    drag("obj26", "side25");
    settle();
    tap("side25/gree");
    tap("closebtn");
    tap("downbtn");
    tap("click25");
    drag("obj27", "greehit");
    EXPECT_TRUE(shown("greedam"));
    settle();
    tap("greehit/sward");
    tap("closebtn");
    EXPECT_TRUE(shown("greedam"));
    EXPECT_EQ(frameOf("greehit"), 23);
    // 29. the sword cuts the gate's vines, which ends the level.
    tap("gateicon");
    drag("obj28", "gate1");
    frames(70);
    EXPECT_EQ(level->currentLabel(), "gover");
    EXPECT_GE(audio.stopAlls, 1);
}

TEST_F(Game6, EitherBallFitsEitherPillarAndASecondBallGoesHome) {
    give("obj6", "itmtaken5");
    give("obj12", "itmtaken11");
    go("img17");
    drag("obj12", "side13");
    EXPECT_FALSE(shown("obj12"));
    EXPECT_EQ(flag("hit19"), 1);
    drag("obj6", "side13");
    EXPECT_TRUE(shown("obj6"));
    EXPECT_TRUE(atHome("obj6"));
    EXPECT_EQ(frameOf("side13"), 2);
    go("img18");
    drag("obj6", "side14");
    EXPECT_FALSE(shown("obj6"));
    EXPECT_EQ(flag("hit21"), 1);
    go("img1");  // the hub copies show both balls in place
    EXPECT_EQ(frameOf("side13"), 2);
    EXPECT_EQ(frameOf("side14"), 2);
}

TEST_F(Game6, HammerStaysForThreeUsesAndGoesWithTheFourthInAnyOrder) {
    give("obj5", "itmtaken4");
    go("img17");
    drag("obj5", "side13");  // before its ball: nothing
    EXPECT_EQ(flag("hit20"), 0);
    EXPECT_EQ(frameOf("side13"), 1);
    go("img24");
    drag("obj5", "side19");  // before the chisel: nothing
    EXPECT_EQ(flag("hit29"), 0);
    go("img25");
    drag("obj5", "side20");
    settle();
    drag("obj5", "side20");  // a finished target: no replay, no flag
    EXPECT_EQ(frameOf("side20"), 26);
    EXPECT_FALSE(ctx->inputLocked());
    for (auto [v, target, stage1] : {std::tuple{"img17", "side13", "hit19"}, {"img18", "side14", "hit21"}}) {
        ctx->setFlag(stage1, 1);
        go(v);
        drag("obj5", target);
        settle();
        EXPECT_TRUE(shown("obj5")) << target;
    }
    ctx->setFlag("hit28", 1);
    go("img24");
    EXPECT_EQ(frameOf("side19"), 4);
    drag("obj5", "side19");
    EXPECT_FALSE(shown("obj5"));
    EXPECT_EQ(flag("hit29"), 1);
}

TEST_F(Game6, ShellCounterFollowsPickUpsAndPlacements) {
    ctx->setFlag("hit4", 1);  // the knife's jar already opened
    go("img10");
    tap("side6");
    settle();
    tap("side6/sangu1");
    go("img11");
    tap("side7");
    tap("side7/sangu2");
    EXPECT_EQ(text("txt"), "2");
    go("img14");
    drag("obj7", "side10");
    EXPECT_EQ(text("txt"), "1");
    EXPECT_EQ(frameOf("side10/sa1"), 2);
    drag("obj8", "side10");
    EXPECT_FALSE(shown("txt"));
    go("img31");  // a shell in the marble board's view does nothing
    go("img12");
    tap("side8");
    settle();
    tap("side8/sangu3");
    EXPECT_TRUE(shown("txt"));
    EXPECT_EQ(text("txt"), "1");
    go("img31");
    drag("obj9", "side22");
    EXPECT_TRUE(shown("obj9"));
    EXPECT_EQ(text("txt"), "1");
    go("img1");
    go("img14");  // the shrine shows its two filled niches on creation
    EXPECT_EQ(frameOf("side10/sa1"), 2);
    EXPECT_EQ(frameOf("side10/sa2"), 2);
    EXPECT_EQ(frameOf("side10/sa3"), 1);
    drag("obj9", "side10");
    EXPECT_EQ(frameOf("side10"), 1);
    ctx->setFlag("itmtaken9", 1);
    room->find("obj10")->visible = true;
    drag("obj10", "side10");  // the fourth shell starts the shrine, whatever the count
    EXPECT_EQ(flag("hit16"), 1);
    settle();
    EXPECT_EQ(frameOf("side10"), 15);
    go("img1");
    go("img14");
    EXPECT_EQ(frameOf("side10"), 15);
    EXPECT_TRUE(shown("side10/pootha"));
}

TEST_F(Game6, CauldronAndBalanceTakeTheirItemsOnlyInOrder) {
    const std::pair<const char*, const char*> items[] = {{"obj14", "itmtaken13"}, {"obj16", "itmtaken15"},
                                                         {"obj18", "itmtaken17"}, {"obj23", "itmtaken22"},
                                                         {"obj24", "itmtaken23"}, {"obj25", "itmtaken24"}};
    for (auto [icon, taken] : items) give(icon, taken);
    go("img33");
    for (auto early : {"obj18", "obj23", "obj14"}) {
        drag(early, "side23");
        EXPECT_TRUE(shown(early)) << early;
        EXPECT_TRUE(atHome(early)) << early;
    }
    EXPECT_EQ(frameOf("side23"), 1);
    drag("obj16", "side23");
    settle();
    EXPECT_EQ(frameOf("side23"), 11);
    drag("obj23", "side23");
    EXPECT_TRUE(shown("obj23"));
    drag("obj18", "side23");
    settle();
    EXPECT_EQ(frameOf("side23"), 14);
    drag("obj14", "side23");
    EXPECT_TRUE(shown("obj14"));
    go("img34");
    drag("obj24", "side24");
    EXPECT_TRUE(shown("obj24"));
    EXPECT_EQ(flag("hit45"), 0);
    go("img2");  // the cave's copy of the cauldron rests where the close-up left it
    EXPECT_EQ(frameOf("side23"), 14);
}

TEST_F(Game6, SolvedDialsStillTurnButNeverReopenTheChestAndComeBackOnOne) {
    ctx->setFlag("hit25", 1);
    go("img23");
    tap("dd1", 9);
    tap("dd2", 7);
    EXPECT_EQ(flag("hit27"), 1);
    settle();
    EXPECT_EQ(frameOf("side18"), 15);
    tap("side18/jugee");
    tap("dd2");  // steps on; the chest stays open and locks nothing
    EXPECT_EQ(frameOf("dd2"), 9);
    EXPECT_FALSE(ctx->inputLocked());
    go("img2");
    EXPECT_EQ(frameOf("side18"), 15);
    go("img23");
    EXPECT_EQ(frameOf("dd1"), 1);
    EXPECT_EQ(frameOf("dd2"), 1);
    EXPECT_EQ(frameOf("side18"), 15);
    EXPECT_FALSE(shown("side18/jugee"));
}

TEST_F(Game6, UnarmedDialsSolveNothingAndASolvedLockOpensAgainOnItsCode) {
    go("img5");
    dials("lockaa/aa", {2, 4, 5});
    EXPECT_EQ(flag("hit3"), 0);
    go("img1");
    ctx->setFlag("hit2", 1);
    go("img5");
    EXPECT_EQ(frameOf("lockaa/aa2"), 1);  // created anew on frame 1
    dials("lockaa/aa", {2, 4, 5});
    settle();
    tap("lockaa/hamour");
    go("img1");
    go("img5");
    EXPECT_EQ(frameOf("lockaa"), 15);
    EXPECT_EQ(frameOf("lockaa/aa1"), 1);
    EXPECT_FALSE(shown("lockaa/hamour"));
    dials("lockaa/aa", {2, 4, 5});  // the code entered again replays the reveal
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_FALSE(shown("lockaa/hamour"));
}

TEST_F(Game6, StatueKeepsItsHeadAndTheCaveShowsTheGoldUntilTaken) {
    give("obj17", "itmtaken16");
    ctx->setFlag("hit24", 1);
    go("img2");
    EXPECT_FALSE(shown("gold"));
    go("img20");
    drag("obj17", "side16");
    EXPECT_EQ(flag("hit32"), 1);
    go("img2");
    EXPECT_TRUE(shown("gold"));
    go("img20");
    EXPECT_EQ(frameOf("side16"), 2);
    tap("gold");
    go("img2");
    EXPECT_FALSE(shown("gold"));
    go("img20");
    EXPECT_FALSE(shown("gold"));
    EXPECT_EQ(frameOf("side16"), 2);
}

TEST_F(Game6, HammerHeadOpensTheBenchFromAnyViewAndReturnsToTheLastHub) {
    give("obj2", "itmtaken1");
    ctx->setFlag("hit24", 1);
    go("img2");
    tap("click19");
    tap("obj2");
    ASSERT_EQ(view(), "img8");
    tap("closebtn");
    EXPECT_EQ(view(), "img2");
    tap("gateicon");
    tap("downbtn");
    EXPECT_EQ(view(), "img2");
    tap("downbtn");
    EXPECT_EQ(view(), "img1");
}

TEST_F(Game6, SwordAnywhereButTheGateGoesHome) {
    give("obj28", "itmtaken27");
    go("img28");
    drag("obj28", "greehit");
    EXPECT_TRUE(shown("obj28"));
    go("gate");
    drag("obj28", "downbtn");
    EXPECT_TRUE(shown("obj28"));
    EXPECT_TRUE(atHome("obj28"));
    EXPECT_EQ(frameOf("gate1"), 1);
}

}  // namespace
