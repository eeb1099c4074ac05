// Room Game9 played through the runtime: the fisher's lodge and its storeroom behind the door.
// The room is built from levels/game9 as the game reads it (room.json and its art), so hit
// tests and overlaps use the real pictures.
#include <gtest/gtest.h>

#include "support/RoomHarness.h"

using namespace mk;

namespace {

using test::leadsTo;

// One card flip takes a second (two half-turns of 0.5 s) with the room locked.
constexpr int kFlipFrames = 70;

struct Game9 : test::RoomHarness {
    Game9() : RoomHarness("game9", "game9test/") {}

    void setDials(const std::string& group, std::vector<int> values) {
        for (size_t d = 0; d < values.size(); ++d)
            for (int i = 1; i < values[d]; ++i) tap(group + std::to_string(d + 1));
    }
    void flip(int card) {
        tap("board/mc/N" + std::to_string(card));
        frames(kFlipFrames);
    }
    void solveBoard() {
        for (int k = 1; k <= 10; ++k) {
            flip(k);
            flip(k + 10);
        }
    }
};

TEST_F(Game9, SolutionChainEndsTheLevel) {
    // 1. the note arms the four dials; the chest gives the axe, the cupboard the pot.
    tap("click1");
    ASSERT_EQ(view(), "img3");
    EXPECT_EQ(flag("hit2"), 1);
    tap("closebtn");
    tap("click2");
    ASSERT_EQ(view(), "img4");
    setDials("aa", {3, 5, 7, 6});
    EXPECT_EQ(flag("hit3"), 1);
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    EXPECT_FALSE(ctx->inputLocked());
    tap("side1/axee");
    EXPECT_TRUE(shown("obj1"));
    tap("closebtn");
    tap("click5");
    ASSERT_EQ(view(), "img8");
    tap("side4");
    settle();
    tap("side4/pott");
    EXPECT_TRUE(shown("obj8"));
    tap("closebtn");
    // 2. the axe cracks the frozen bucket: the fish.
    drag("obj1", "side2");
    EXPECT_FALSE(shown("obj1"));
    settle();
    tap("side2/fishh");
    EXPECT_TRUE(shown("obj2"));
    // 3. the fish, examined and shaken free of its ice.
    tap("obj2");
    ASSERT_EQ(view(), "img22");
    tap("fishshake");
    settle();
    tap("fishshake/fishh1");
    EXPECT_TRUE(shown("obj3"));
    EXPECT_FALSE(shown("obj2"));
    tap("closebtn");
    ASSERT_EQ(view(), "img1");
    // 4. the woods from the basket, the firewood by the rug.
    tap("click3");
    tap("side3");
    for (auto w : {"side3/wood1", "side3/wood2", "side3/wood3"}) tap(w);
    tap("closebtn");
    tap("click4");
    ASSERT_EQ(view(), "img7");
    tap("firewood");
    tap("closebtn");
    EXPECT_FALSE(shown("click4"));
    // 5. the hearth: woods, fire, pot, fish; the skewered fish.
    tap("click6");
    ASSERT_EQ(view(), "img9");
    for (auto w : {"obj5", "obj4", "obj6"}) drag(w, "side5");
    EXPECT_TRUE(shown("side5/ka1") && shown("side5/ka2") && shown("side5/ka3"));
    drag("obj7", "side5");
    settle();
    EXPECT_EQ(frameOf("side5"), 8);
    drag("obj8", "side5");
    EXPECT_EQ(frameOf("side5"), 9);
    drag("obj3", "side5");
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    EXPECT_EQ(frameOf("side5"), 28);
    tap("side5/fishske");
    EXPECT_TRUE(shown("obj9"));
    tap("closebtn");
    // 6. the fish through the hatch: back on the hub the door opens.
    tap("click7");
    ASSERT_EQ(view(), "img10");
    drag("obj9", "side6");
    ASSERT_EQ(view(), "img1");
    EXPECT_TRUE(ctx->inputLocked());
    EXPECT_FALSE(shown("click7"));
    settle();
    EXPECT_EQ(frameOf("side6"), 20);
    EXPECT_EQ(flag("hit15"), 1);
    tap("side6/doorclick");
    ASSERT_EQ(view(), "img2");
    // 7. the painting arms the six dials of the cabinet: egg2.
    tap("click9");
    ASSERT_EQ(view(), "img12");
    tap("closebtn");
    tap("downbtn");
    tap("click10");
    ASSERT_EQ(view(), "img13");
    setDials("bb", {5, 4, 6, 3, 7, 8});
    EXPECT_EQ(flag("hit18"), 1);
    settle();
    tap("side7/egg2");
    tap("closebtn");
    // 8. the sand lifts egg3 to the rim of the jar.
    tap("side6/doorclick");
    tap("click11");
    ASSERT_EQ(view(), "img14");
    tap("sandd");
    tap("closebtn");
    EXPECT_FALSE(shown("click11"));
    tap("downbtn");
    tap("click12");
    drag("obj12", "side8");
    settle();
    tap("side8/egg3");
    tap("closebtn");
    // 9. the memory board: ten pairs without a miss; egg1.
    tap("side6/doorclick");
    tap("click8");
    ASSERT_EQ(view(), "img11");
    solveBoard();
    EXPECT_EQ(flag("hit16"), 1);
    tap("board/egg1");
    EXPECT_TRUE(shown("obj10"));
    tap("closebtn");
    // 10. the three eggs in the nest, confirmed.
    tap("click13");
    for (auto e : {"obj13", "obj10", "obj11"}) drag(e, "egghit");
    tap("eggbtn");
    EXPECT_EQ(flag("hit23"), 1);
    EXPECT_EQ(frameOf("eg2"), 2);
    tap("closebtn");
    EXPECT_EQ(frameOf("eg3"), 2);
    // 11. the eggs' numbers open the green chest: the jug.
    tap("downbtn");
    tap("click14");
    setDials("cc", {5, 3, 4});
    EXPECT_EQ(flag("hit24"), 1);
    settle();
    tap("side9/jugee");
    tap("closebtn");
    // 12. the jug waters the flower pot: the vase, which lights the niche's numbers.
    tap("click15");
    drag("obj14", "side10");
    settle();
    tap("side10/vandu");
    tap("closebtn");
    tap("click16");
    drag("obj15", "side11");
    settle();
    EXPECT_EQ(frameOf("side11"), 33);
    tap("closebtn");
    // 13. the niche's numbers open the purple chest: the key.
    tap("side6/doorclick");
    tap("click17");
    setDials("dd", {8, 9, 10, 7});
    EXPECT_EQ(flag("hit27"), 1);
    settle();
    tap("side12/keyy");
    tap("closebtn");
    // 14. the key opens the long chest: the sword.
    tap("click18");
    drag("obj16", "side13");
    settle();
    tap("side13/swardd");
    EXPECT_TRUE(shown("obj17"));
    // 15. the sword cuts the front door's chain, which ends the level.
    tap("closebtn");
    tap("gateicon");
    ASSERT_EQ(view(), "gate");
    drag("obj17", "gate1");
    frames(70);
    EXPECT_EQ(level->currentLabel(), "gover");
    EXPECT_GE(audio.stopAlls, 1);
}

TEST_F(Game9, BeforeTheDoorOpensEveryWayBackLeadsToTheFirstHub) {
    tap("click12");
    tap("closebtn");
    EXPECT_EQ(view(), "img1");
    tap("gateicon");
    tap("downbtn");
    EXPECT_EQ(view(), "img1");
    EXPECT_FALSE(shown("side6/doorclick"));
    ctx->setFlag("hit14", 1);
    ctx->setFlag("hit15", 1);
    go("img3");
    go("img1");  // the door stands open on every later entry
    EXPECT_EQ(frameOf("side6"), 20);
    EXPECT_FALSE(shown("click7"));
    EXPECT_FALSE(ctx->inputLocked());
    tap("side6/doorclick");
    ASSERT_EQ(view(), "img2");
    tap("click8");
    tap("closebtn");
    EXPECT_EQ(view(), "img2");
    tap("downbtn");
    EXPECT_EQ(view(), "img1");
}

TEST_F(Game9, UnarmedGroupsTurnButNeverOpen) {
    struct Case {
        const char* view;
        const char* group;
        std::vector<int> code;
        const char* arming;
        const char* solved;
        const char* reveal;
    };
    const Case cases[] = {{"img4", "aa", {3, 5, 7, 6}, "hit2", "hit3", "side1"},
                          {"img13", "bb", {5, 4, 6, 3, 7, 8}, "hit17", "hit18", "side7"},
                          {"img17", "cc", {5, 3, 4}, "hit23", "hit24", "side9"},
                          {"img20", "dd", {8, 9, 10, 7}, "hit26", "hit27", "side12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        go(c.view);
        setDials(c.group, c.code);
        EXPECT_EQ(flag(c.solved), 0);
        EXPECT_EQ(frameOf(c.reveal), 1);
        // Armed with the combination already set: the next click that leaves every dial on
        // target opens it (the last dial one short, then stepped onto its target).
        std::string last = std::string(c.group) + std::to_string(c.code.size());
        go("img1");
        go(c.view);
        std::vector<int> shy = c.code;
        shy.back() -= 1;
        setDials(c.group, shy);
        ctx->setFlag(c.arming, 1);
        EXPECT_EQ(flag(c.solved), 0);
        tap(last);
        EXPECT_EQ(flag(c.solved), 1);
        EXPECT_EQ(frameOf(c.reveal), 2);
        settle();
    }
}

TEST_F(Game9, SolvedDialsFreezeOnlyForTheFirstGroupAndComeBackOnTheirCombination) {
    ctx->setFlag("hit2", 1);
    go("img4");
    setDials("aa", {3, 5, 7, 6});
    settle();
    tap("aa1");
    EXPECT_EQ(frameOf("aa1"), 3);
    ctx->setFlag("hit17", 1);
    go("img13");
    setDials("bb", {5, 4, 6, 3, 7, 8});
    settle();
    tap("bb1");
    EXPECT_EQ(frameOf("bb1"), 6);
    EXPECT_EQ(frameOf("side7"), 15);  // no second reveal
    go("img1");
    const std::pair<const char*, int> solved[] = {{"aa1", 3}, {"aa2", 5}, {"aa3", 7}, {"aa4", 6}, {"bb1", 5},
                                                  {"bb5", 7}, {"bb6", 8}};
    for (auto [dial, frame] : solved) EXPECT_EQ(frameOf(dial), frame) << dial;
    EXPECT_EQ(frameOf("side1"), 15);
    EXPECT_EQ(frameOf("side7"), 15);
    go("img13");
    EXPECT_EQ(frameOf("bb1"), 5);
}

TEST_F(Game9, HearthTakesItsStagesOnlyInOrder) {
    give("obj3", "itmtaken2");
    give("obj4", "itmtaken3");
    give("obj5", "itmtaken4");
    give("obj6", "itmtaken5");
    give("obj7", "itmtaken6");
    give("obj8", "itmtaken7");
    go("img9");
    drag("obj4", "side5");
    drag("obj7", "side5");  // two woods missing
    drag("obj8", "side5");  // no fire
    drag("obj3", "side5");  // no pot
    EXPECT_EQ(frameOf("side5"), 1);
    for (auto i : {"obj7", "obj8", "obj3"}) {
        EXPECT_TRUE(shown(i)) << i;
        EXPECT_EQ(room->find(i)->transform.x, room->find(i)->fields["inix"]) << i;
    }
    for (auto f : {"hit11", "hit12", "hit13"}) EXPECT_EQ(flag(f), 0) << f;
    // One wood stays in its slot across entries.
    go("img1");
    go("img9");
    EXPECT_TRUE(shown("side5/ka1"));
    EXPECT_FALSE(shown("side5/ka2"));
    drag("obj5", "side5");
    drag("obj6", "side5");
    drag("obj7", "side5");
    frames(3);
    EXPECT_FALSE(ctx->inputLocked());  // the fire catches with the input on
    EXPECT_LT(frameOf("side5"), 8);
    drag("obj8", "side5");  // the pot while the fire still catches: at once
    EXPECT_EQ(frameOf("side5"), 9);
    frames(30);
    EXPECT_EQ(frameOf("side5"), 9);
    go("img1");
    EXPECT_EQ(frameOf("side5"), 9);  // the hub's copy
    go("img9");
    EXPECT_EQ(frameOf("side5"), 9);
    EXPECT_TRUE(shown("side5/ka3"));
}

TEST_F(Game9, CookedFishOpensTheDoorOnTheHubWithTheRoomLocked) {
    give("obj9", "itmtaken8");
    go("img10");
    drag("obj9", "side6");
    ASSERT_EQ(view(), "img1");
    EXPECT_FALSE(shown("obj9"));
    EXPECT_TRUE(ctx->inputLocked());
    EXPECT_FALSE(shown("click7"));
    frames(10);
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_EQ(frameOf("side6"), 20);
    tap("click1");
    tap("closebtn");
    EXPECT_EQ(frameOf("side6"), 20);
    EXPECT_FALSE(shown("click7"));
}

TEST_F(Game9, NestButtonConfirmsOnlyAllThreeEggsOnce) {
    give("obj10", "itmtaken9");
    give("obj11", "itmtaken10");
    give("obj13", "itmtaken12");
    go("img16");
    EXPECT_FALSE(shown("eg1"));
    drag("obj11", "egghit");
    drag("obj13", "egghit");
    EXPECT_TRUE(shown("eg2") && shown("eg3"));
    EXPECT_FALSE(shown("eg1"));
    tap("eggbtn");
    EXPECT_EQ(flag("hit23"), 0);
    EXPECT_EQ(frameOf("eg2"), 1);
    go("img11");
    go("img16");
    EXPECT_TRUE(shown("eg2") && shown("eg3"));
    EXPECT_FALSE(shown("eg1"));
    drag("obj10", "egghit");
    tap("eggbtn");
    EXPECT_EQ(flag("hit23"), 1);
    for (auto e : {"eg1", "eg2", "eg3"}) EXPECT_EQ(frameOf(e), 2) << e;
    tap("eggbtn");  // pressed again: nothing changes
    EXPECT_EQ(flag("hit23"), 1);
    go("img2");
    for (auto e : {"eg1", "eg2", "eg3"}) {
        EXPECT_TRUE(shown(e)) << e;
        EXPECT_EQ(frameOf(e), 2) << e;
    }
}

TEST_F(Game9, BucketAndLongChestPlayOnWhileThePlayerLeaves) {
    give("obj1", "itmtaken");
    drag("obj1", "side2");
    EXPECT_FALSE(ctx->inputLocked());
    frames(2);
    tap("click1");
    tap("closebtn");
    EXPECT_EQ(frameOf("side2"), 14);
    EXPECT_TRUE(shown("side2/fishh"));
    give("obj16", "itmtaken15");
    go("img21");
    drag("obj16", "side13");
    EXPECT_FALSE(ctx->inputLocked());
    tap("closebtn");
    go("img2");
    tap("click18");
    EXPECT_EQ(frameOf("side13"), 5);
    EXPECT_TRUE(shown("side13/swardd"));
}

TEST_F(Game9, MemoryBoardMissResetsAndASolvedBoardShowsNoFaces) {
    go("img11");
    flip(1);
    flip(11);
    flip(2);
    flip(12);
    EXPECT_EQ(frameOf("board/mc/N2"), 2);
    flip(3);
    flip(14);  // a miss: every card face down, the count cleared
    frames(10);
    for (int k : {1, 2, 11, 12, 3, 14}) EXPECT_EQ(frameOf("board/mc/N" + std::to_string(k)), 11) << k;
    EXPECT_FALSE(shown("board/egg1"));
    solveBoard();
    EXPECT_EQ(flag("hit16"), 1);
    EXPECT_TRUE(shown("board/egg1"));
    go("img2");
    go("img11");
    EXPECT_TRUE(shown("board/egg1"));  // not taken yet
    flip(5);
    EXPECT_EQ(frameOf("board/mc/N5"), 11);  // turned, but the face stays hidden
    tap("board/egg1");
    EXPECT_TRUE(shown("obj10"));
    go("img2");
    go("img11");
    EXPECT_FALSE(shown("board/egg1"));
}

TEST_F(Game9, FishIconOpensItsCloseUpUntilTheShakenFishReplacesIt) {
    give("obj2", "itmtaken1");
    Point p = centre(*room->find("obj2"));
    stage.pointerDown(p);
    stage.pointerMove({p.x - 200, p.y + 40});
    stage.pointerUp({p.x - 200, p.y + 40});
    ASSERT_EQ(view(), "img22");
    EXPECT_EQ(room->find("obj2")->transform.x, room->find("obj2")->fields["inix"]);
    tap("fishshake");
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    tap("fishshake/fishh1");
    EXPECT_FALSE(shown("obj2"));
    EXPECT_TRUE(shown("obj3"));
    go("img1");
    go("img22");
    EXPECT_EQ(frameOf("fishshake"), 11);
    EXPECT_FALSE(shown("fishshake/fishh1"));
}

TEST_F(Game9, NothingLeadsToTheLakeViewAndTheCluesArmOnce) {
    nlohmann::json description = package().room;
    EXPECT_FALSE(leadsTo(description, "img5"));
    EXPECT_TRUE(leadsTo(description, "img22"));
    tap("click1");
    EXPECT_EQ(flag("hit2"), 1);
    tap("closebtn");
    tap("click1");
    EXPECT_EQ(flag("hit2"), 1);
    EXPECT_EQ(flag("hit3"), 0);
}

TEST_F(Game9, OnlyTheSwordOnTheGateEndsTheLevel) {
    give("obj16", "itmtaken15");
    go("gate");
    drag("obj16", "gate1");
    frames(70);
    EXPECT_EQ(level->currentLabel(), "game");
    EXPECT_TRUE(shown("obj16"));
    give("obj17", "itmtaken16");
    drag("obj17", "gate1");
    frames(70);
    EXPECT_EQ(level->currentLabel(), "gover");
}

}  // namespace
