// Room Game7 played through the runtime: the armoury with the knight's chamber behind its door. The
// room is built from levels/game7 as the game reads it (room.json and its art), so hit tests
// and overlaps use the real pictures.
#include <gtest/gtest.h>

#include <tuple>

#include "support/RoomHarness.h"

using namespace mk;

namespace {

using test::leadsTo;

// Neighbour swaps on the line of ten stones that bring the five black ones (a6..a10) to the
// left half: each black stone in turn walks left past the five white ones, 25 swaps.
const std::pair<int, int> kBoardSolution[] = {{5, 6}, {4, 5}, {3, 4}, {2, 3}, {1, 2}, {6, 7}, {5, 6}, {4, 5}, {3, 4}, {2, 3}, {7, 8}, {6, 7}, {5, 6}, {4, 5}, {3, 4}, {8, 9}, {7, 8}, {6, 7}, {5, 6}, {4, 5}, {9, 10}, {8, 9}, {7, 8}, {6, 7}, {5, 6}};

struct Game7 : test::RoomHarness {
    Game7() : RoomHarness("game7", "game7test/") {}

    // A fresh visit for a table case: the old level leaves the stage, a new one starts.
    void restart() {
        TearDown();
        SetUp();
    }

    void solveBoard() {
        for (auto [a, b] : kBoardSolution) {
            tap("board/mc/a" + std::to_string(a));
            tap("board/mc/a" + std::to_string(b));
            frames(20);
        }
        frames(15);
    }
    // Turns each dial of `prefix` from 1 to its target (a dial reads its frame number).
    void setDials(const std::string& prefix, std::initializer_list<int> code) {
        int d = 1;
        for (int target : code) {
            for (int i = 1; i < target; ++i) tap(prefix + std::to_string(d));
            ++d;
        }
    }
    bool onHub() const { return view() == "img1" || view() == "img2"; }
    void toHubB() {
        if (!onHub()) tap("closebtn");
        if (view() == "img2") return;
        ASSERT_EQ(view(), "img1");
        tap("door/doorclick");
        ASSERT_EQ(view(), "img2");
    }
    void toHubA() {
        if (!onHub()) tap("closebtn");
        if (view() == "img2") tap("downbtn");
        ASSERT_EQ(view(), "img1");
    }
    // Presses `icon` and releases it with its centre on stage point `to`.
    void dragTo(const std::string& icon, Point to) {
        Clip* i = room->find(icon);
        ASSERT_TRUE(i && i->visible) << icon;
        Point from = centre(*i);
        stage.pointerDown(from);
        stage.pointerMove(to);
        stage.pointerUp(to);
    }
    void take(const std::string& path, const std::string& icon) {
        tap(path);
        EXPECT_TRUE(shown(icon)) << path;
    }
};

TEST_F(Game7, SolutionChainEndsTheLevel) {
    // 1. the axe, the hatchet and the cloth of the armoury.
    tap("click3");
    ASSERT_EQ(view(), "img5");
    take("axee", "obj1");
    tap("closebtn");
    EXPECT_FALSE(shown("click3"));
    tap("click4");
    take("axee1", "obj2");
    tap("closebtn");
    tap("click7");
    take("cloth", "obj4");
    tap("closebtn");
    // 2. the hatchet splits the crate (the aa code); the strongbox gives the gold star.
    tap("click5");
    drag("obj2", "side1");
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_EQ(flag("hit3"), 1);
    EXPECT_FALSE(shown("obj2"));
    tap("closebtn");
    tap("click6");
    ASSERT_EQ(view(), "img34");
    setDials("lockaa/aa", {2, 3, 4, 5});
    EXPECT_EQ(flag("hit4"), 1);
    settle();
    take("lockaa/star1", "obj3");
    tap("closebtn");
    // 3. the cloth wipes the painting (the bb code); the cabinet's dials give the silver star.
    tap("click8");
    drag("obj4", "side2");
    settle();
    EXPECT_EQ(flag("hit5"), 1);
    tap("closebtn");
    tap("click9");
    setDials("bb", {2, 4, 5});
    EXPECT_EQ(flag("hit6"), 1);
    settle();
    take("side3/star2", "obj5");
    tap("closebtn");
    // 4. both stars in the plaque: the bone.
    tap("click10");
    drag("obj3", "side4");
    EXPECT_EQ(frameOf("side4/st1"), 2);
    EXPECT_EQ(frameOf("side4"), 1);
    drag("obj5", "side4");
    settle();
    EXPECT_EQ(frameOf("side4"), 15);
    take("side4/skele2", "obj6");
    tap("closebtn");
    // 5. the axe and the bone break the barrels: the eggs.
    tap("click11");
    drag("obj1", "side5");
    settle();
    take("side5/egg1", "obj7");
    EXPECT_FALSE(shown("obj1"));
    tap("closebtn");
    tap("click12");
    drag("obj6", "side6");
    settle();
    take("side6/egg2", "obj8");
    tap("closebtn");
    // 6. the eggs in the stone birds' nests: the key halves.
    tap("click13");
    drag("obj8", "side7");
    settle();
    take("side7/hkey1", "obj9");
    drag("obj7", "side8");
    settle();
    take("side8/hkey2", "obj10");
    EXPECT_FALSE(shown("obj7"));
    EXPECT_FALSE(shown("obj8"));
    // 7. the first half opens the tray; the second joins it: the key, and the first half goes.
    tap("obj9");
    ASSERT_EQ(view(), "img15");
    drag("obj10", "side9");
    settle();
    take("side9/keyy", "obj11");
    EXPECT_FALSE(shown("obj9"));
    tap("closebtn");
    ASSERT_EQ(view(), "img1");
    // 8. the key opens the door to the chamber.
    drag("obj11", "door");
    settle();
    EXPECT_EQ(frameOf("door"), 20);
    tap("door/doorclick");
    ASSERT_EQ(view(), "img2");
    // 9. the sand bag and the horse figure.
    tap("click23");
    take("sannd", "obj19");
    tap("closebtn");
    EXPECT_FALSE(shown("click23"));
    tap("click27");
    take("aani4", "obj25");
    tap("closebtn");
    // 10. the clue arms the chest's dials (9 7 5 8): the straw.
    toHubA();
    tap("click14");
    ASSERT_EQ(view(), "img16");
    EXPECT_EQ(flag("hit16"), 1);
    toHubB();
    tap("click15");
    setDials("cc", {9, 7, 5, 8});
    EXPECT_EQ(flag("hit17"), 1);
    settle();
    take("side10/wroom", "obj12");
    tap("closebtn");
    // 11. the straw dipped in the oil jar: the torch.
    tap("click16");
    drag("obj12", "side11");
    settle();
    take("side11/wroom1", "obj13");
    tap("closebtn");
    // 12. the torch lights the hearth (the dd code); the bronze box gives the iron weight.
    toHubA();
    tap("click1");
    drag("obj13", "firehit");
    settle();
    EXPECT_EQ(flag("hit19"), 1);
    toHubB();
    tap("click17");
    ASSERT_EQ(view(), "img19");
    setDials("lockdd/dd", {7, 6, 5, 3});
    EXPECT_EQ(flag("hit20"), 1);
    settle();
    take("lockdd/ironn", "obj14");
    tap("closebtn");
    // 13. the weight tips the balance (the ee code); the safe's eight dials give paper1.
    tap("click18");
    drag("obj14", "side13");
    settle();
    EXPECT_EQ(flag("hit21"), 1);
    tap("closebtn");
    tap("click19");
    setDials("ee", {2, 7, 4, 5, 6, 3, 8, 5});
    EXPECT_EQ(flag("hit22"), 1);
    settle();
    take("side14/paper1", "obj15");
    // 14. the tile board: paper2.
    toHubA();
    tap("click21");
    ASSERT_EQ(view(), "img25");
    solveBoard();
    frames(30);
    EXPECT_EQ(flag("hit23"), 1);
    take("board/paper2", "obj16");
    // 15. both papers opened: the oak chest's dials (10 6 4 8 7 7) give the hammer.
    tap("obj15");
    ASSERT_EQ(view(), "img23");
    tap("side15");
    EXPECT_EQ(frameOf("side15"), 2);
    tap("obj16");
    ASSERT_EQ(view(), "img24");
    tap("side16");
    EXPECT_EQ(flag("hit25"), 1);
    tap("closebtn");
    ASSERT_EQ(view(), "img1");
    toHubB();
    tap("click20");
    ASSERT_EQ(view(), "img22");
    setDials("lockff/ff", {10, 6, 4, 8, 7, 7});
    EXPECT_EQ(flag("hit26"), 1);
    EXPECT_FALSE(shown("obj15"));
    EXPECT_FALSE(shown("obj16"));
    settle();
    take("lockff/hamourr", "obj17");
    tap("closebtn");
    // 16. the hammer breaks the money pot (coin1) and stays; the sand runs: coin2 and coin3.
    tap("click22");
    drag("obj17", "side18");
    settle();
    take("side18/coin1", "obj18");
    EXPECT_TRUE(shown("obj17"));
    EXPECT_TRUE(shown("txt"));
    toHubA();
    tap("click24");
    drag("obj19", "side19");
    settle();
    take("side19/coin2", "obj20");
    take("side19/coin3", "obj21");
    EXPECT_EQ(room->find("txt")->text(), "3");
    // 17. the three big coins turned (6 7 4); the gilt casket gives two figures.
    tap("obj18");
    ASSERT_EQ(view(), "img29");
    tap("side20");
    tap("side21");
    tap("side22");
    settle();
    EXPECT_EQ(frameOf("side22"), 4);
    toHubB();
    tap("click25");
    setDials("lockgg/gg", {6, 7, 4});
    EXPECT_EQ(flag("hit32"), 1);
    EXPECT_FALSE(shown("obj18"));
    EXPECT_FALSE(shown("obj20"));
    EXPECT_FALSE(shown("obj21"));
    EXPECT_FALSE(shown("txt"));
    EXPECT_EQ(flag("countNum"), 3);
    settle();
    take("lockgg/aani2", "obj23");
    take("lockgg/aani1", "obj22");
    EXPECT_EQ(room->find("txt1")->text(), "2");
    tap("closebtn");
    // 18. the small box (the bird) and the pedestal (the snail).
    tap("click26");
    tap("side24");
    take("side24/aani3", "obj24");
    tap("closebtn");
    tap("click28");
    drag("obj25", "side25");
    settle();
    take("side25/aani5", "obj26");
    EXPECT_EQ(room->find("txt1")->text(), "4");
    tap("closebtn");
    // 19. four figures on the shelf, then the hammer breaks the glass case (the hh code).
    tap("click29");
    for (const char* f : {"obj22", "obj23", "obj24", "obj26"}) drag(f, "side26");
    EXPECT_FALSE(shown("txt1"));
    EXPECT_TRUE(shown("side26/ann4"));
    drag("obj17", "side26");
    settle();
    EXPECT_EQ(frameOf("side26"), 33);
    EXPECT_FALSE(shown("obj17"));
    tap("closebtn");
    tap("click30");
    setDials("lockhh/hh", {4, 3, 2, 4});
    EXPECT_EQ(flag("hit40"), 1);
    settle();
    take("lockhh/key22", "obj27");
    // 20. the key opens the weapon case: the sword.
    toHubA();
    tap("click31");
    drag("obj27", "side28");
    settle();
    take("side28/swardd", "obj28");
    // 21. the sword in the gate's slot ends the level.
    toHubA();
    tap("gateicon");
    ASSERT_EQ(view(), "gate");
    drag("obj28", "gate1");
    frames(70);
    EXPECT_EQ(level->currentLabel(), "gover");
}


TEST_F(Game7, SequencerDialWrapsFromTenToOne) {
    go("img22");
    for (int clicks = 1; clicks <= 9; ++clicks) tap("lockff/ff1");
    EXPECT_EQ(frameOf("lockff/ff1"), 10);
    tap("lockff/ff1");
    EXPECT_EQ(frameOf("lockff/ff1"), 1);
    // A plain dial of the same lock stops on its last value instead.
    for (int clicks = 1; clicks <= 12; ++clicks) tap("lockff/ff2");
    EXPECT_EQ(frameOf("lockff/ff2"), 10);
}

TEST_F(Game7, SequencerStartsTheLampOfEachPosition) {
    go("img19");
    tap("lockdd/dd1");  // position 2 starts lamp n1
    EXPECT_EQ(frameOf("lockdd/dd1/n1"), 2);
    EXPECT_EQ(frameOf("lockdd/dd1/n2"), 1);
    frames(20);
    EXPECT_EQ(frameOf("lockdd/dd1/n1"), 8);  // played once, holding its last picture
}

TEST_F(Game7, FfNeedsNineClicksOnItsSequencerAndMissesWithTen) {
    give("obj15", "itmtaken14");
    give("obj16", "itmtaken15");
    ctx->setFlag("hit24", 1);
    ctx->setFlag("hit25", 1);
    go("img22");
    // Ten clicks bring the sequencer round to 1: the other dials set after that open nothing.
    for (int clicks = 1; clicks <= 10; ++clicks) tap("lockff/ff1");
    setDials("lockff/ff", {1, 6, 4, 8, 7, 7});
    EXPECT_EQ(flag("hit26"), 0);
    for (int clicks = 1; clicks <= 8; ++clicks) tap("lockff/ff1");
    EXPECT_EQ(flag("hit26"), 0);
    tap("lockff/ff1");  // the ninth click: 10
    EXPECT_EQ(flag("hit26"), 1);
    EXPECT_FALSE(shown("obj15"));
    EXPECT_FALSE(shown("obj16"));
}

TEST_F(Game7, CodeSetBeforeArmingOpensOnlyOnTheNextClick) {
    go("img10");
    setDials("bb", {2, 4, 5});
    EXPECT_EQ(flag("hit6"), 0);
    ctx->setFlag("hit5", 1);
    EXPECT_EQ(flag("hit6"), 0);
    tap("bb3");  // the step comes first: 5 -> 6, still wrong
    EXPECT_EQ(flag("hit6"), 0);
    go("img1");
    go("img10");
    setDials("bb", {2, 4, 5});
    EXPECT_EQ(flag("hit6"), 1);
    settle();
    tap("bb1");  // solved: the dials no longer turn
    EXPECT_EQ(frameOf("bb1"), 2);
    go("img1");
    EXPECT_EQ(frameOf("side3"), 15);
    EXPECT_EQ(frameOf("bb2"), 4);
    EXPECT_EQ(frameOf("bb3"), 5);
}

TEST_F(Game7, SolvedGroupsShowTheirSolutionOnCloseUpAndHub) {
    ctx->setFlag("hit17", 1);
    ctx->setFlag("hit22", 1);
    go("img17");
    EXPECT_EQ(frameOf("side10"), 22);
    EXPECT_EQ(frameOf("cc4"), 8);
    go("img21");
    EXPECT_EQ(frameOf("side14"), 15);
    EXPECT_EQ(frameOf("ee2"), 7);
    EXPECT_EQ(frameOf("ee8"), 5);
    tap("ee1");
    EXPECT_EQ(frameOf("ee1"), 2);
    go("img2");
    EXPECT_EQ(frameOf("side10"), 22);
    EXPECT_EQ(frameOf("side14"), 15);
    EXPECT_EQ(frameOf("ee7"), 8);
}

TEST_F(Game7, SecondStarFirstShowsItsSlotAndTheFirstStartsThePlaque) {
    give("obj3", "itmtaken2");
    give("obj5", "itmtaken4");
    go("img11");
    drag("obj5", "side4");
    EXPECT_EQ(frameOf("side4/st2"), 2);
    EXPECT_EQ(frameOf("side4/st1"), 1);
    EXPECT_EQ(frameOf("side4"), 1);
    go("img1");
    go("img11");
    EXPECT_EQ(frameOf("side4/st2"), 2);
    drag("obj3", "side4");
    settle();
    EXPECT_EQ(frameOf("side4"), 15);
    EXPECT_EQ(flag("hit9"), 1);
}

TEST_F(Game7, EitherIconOpensEitherBarrelOnce) {
    for (auto [first, second] : {std::pair{"obj1", "obj6"}, std::pair{"obj6", "obj1"}}) {
        restart();
        give("obj1", "itmtaken");
        give("obj6", "itmtaken5");
        go("img12");
        drag(first, "side5");
        settle();
        EXPECT_FALSE(shown(first));
        EXPECT_EQ(flag("hit10"), 1);
        go("img13");
        drag(second, "side6");
        settle();
        EXPECT_FALSE(shown(second));
        EXPECT_EQ(frameOf("side6"), 15);
    }
}

TEST_F(Game7, EggOverBothBirdsIsJudgedByTheFirstBirdAlone) {
    give("obj7", "itmtaken6");
    give("obj8", "itmtaken7");
    go("img14");
    Rect a = room->find("side7")->stageBounds(), b = room->find("side8")->stageBounds();
    ASSERT_LT(b.x - (a.x + a.w), 30) << "the birds must stand close enough for one icon to cover both";
    Point between{(a.x + a.w + b.x) / 2, b.y + b.h / 2};
    dragTo("obj7", between);  // over both: side7 opens
    settle();
    EXPECT_EQ(frameOf("side7"), 15);
    EXPECT_EQ(frameOf("side8"), 1);
    dragTo("obj8", between);  // side7 is open: the chain ends there, nothing happens
    settle();
    EXPECT_TRUE(shown("obj8"));
    EXPECT_EQ(frameOf("side8"), 1);
    drag("obj8", "side8");  // over side8 alone
    settle();
    EXPECT_EQ(frameOf("side8"), 15);
    EXPECT_FALSE(shown("obj8"));
}

TEST_F(Game7, CoinsLeftInTheSandClockAreOfferedOnReturn) {
    ctx->setFlag("hit28", 1);
    go("img28");
    EXPECT_EQ(frameOf("side19"), 21);
    take("side19/coin2", "obj20");
    EXPECT_EQ(room->find("txt")->text(), "1");
    go("img1");
    EXPECT_EQ(frameOf("side19"), 21);
    go("img28");
    EXPECT_FALSE(shown("side19/coin2"));
    EXPECT_TRUE(shown("side19/coin3"));
    EXPECT_EQ(room->find("txt")->text(), "1");
    take("side19/coin3", "obj21");
    EXPECT_EQ(room->find("txt")->text(), "2");
}

TEST_F(Game7, CoinViewShowsTheTurnableCoinsOfTheCoinsCarried) {
    give("obj18", "itmtaken17");
    give("obj21", "itmtaken20");
    EXPECT_EQ(room->find("door/doorclick"), nullptr);  // the shut door offers no way through
    ctx->setFlag("hit15", 1);
    go("img3");
    go("img1");
    tap("door/doorclick");
    ASSERT_EQ(view(), "img2");
    tap("obj21");
    ASSERT_EQ(view(), "img29");
    EXPECT_TRUE(shown("side20"));
    EXPECT_FALSE(shown("side21"));
    EXPECT_TRUE(shown("side22"));
    tap("side22");
    settle();
    EXPECT_EQ(flag("hit31"), 1);
    tap("closebtn");
    EXPECT_EQ(view(), "img2");  // back to the hub seen last
}

TEST_F(Game7, ExaminedViewsReturnToTheHubSeenLast) {
    for (auto [icon, taken, label] : {std::tuple{"obj9", "itmtaken8", "img15"}, std::tuple{"obj15", "itmtaken14", "img23"},
                                      std::tuple{"obj16", "itmtaken15", "img24"}, std::tuple{"obj20", "itmtaken19", "img29"}}) {
        give(icon, taken);
        go("img2");
        tap(icon);
        EXPECT_EQ(view(), label);
        tap("closebtn");
        EXPECT_EQ(view(), "img2") << label;
    }
}

TEST_F(Game7, GgPrizesInEitherOrderCountOnTheSecondCounter) {
    for (const char* first : {"aani1", "aani2"}) {
        restart();
        for (auto [icon, taken] : {std::pair{"obj18", "itmtaken17"}, std::pair{"obj20", "itmtaken19"}, std::pair{"obj21", "itmtaken20"}}) {
            give(icon, taken);
            ctx->stepCounter("countNum", 1);
        }
        for (const char* f : {"hit29", "hit30", "hit31"}) ctx->setFlag(f, 1);
        go("img30");
        setDials("lockgg/gg", {6, 7, 4});
        EXPECT_FALSE(shown("obj18"));
        EXPECT_FALSE(shown("obj21"));
        EXPECT_FALSE(shown("txt"));
        EXPECT_EQ(flag("countNum"), 3);
        settle();
        std::string second = std::string(first) == "aani1" ? "aani2" : "aani1";
        tap(std::string("lockgg/") + first);
        EXPECT_EQ(room->find("txt1")->text(), "1");
        EXPECT_TRUE(shown("txt1"));
        tap("lockgg/" + second);
        EXPECT_EQ(room->find("txt1")->text(), "2");
        EXPECT_TRUE(shown("obj22"));
        EXPECT_TRUE(shown("obj23"));
        go("img1");
        go("img30");  // solved: it rests open, the prizes are gone, the coins do not come back
        EXPECT_EQ(frameOf("lockgg"), 15);
        EXPECT_FALSE(shown("lockgg/aani1"));
    }
}

TEST_F(Game7, FiguresCountUpWhenTakenAndDownWhenPlaced) {
    ctx->setFlag("hit32", 1);
    ctx->setFlag("hit33", 0);
    ctx->setFlag("hit34", 1);
    go("img30");
    take("lockgg/aani1", "obj22");
    take("lockgg/aani2", "obj23");
    go("img31");
    tap("side24");
    take("side24/aani3", "obj24");
    go("img32");
    take("aani4", "obj25");
    EXPECT_EQ(room->find("txt1")->text(), "3");  // the horse is not counted
    go("img33");
    take("side25/aani5", "obj26");
    EXPECT_EQ(room->find("txt1")->text(), "4");
    go("img35");
    give("obj17", "itmtaken16");
    drag("obj17", "side26");  // too early: nothing, the hammer goes home
    EXPECT_TRUE(shown("obj17"));
    EXPECT_EQ(frameOf("side26"), 1);
    const char* figures[] = {"obj22", "obj23", "obj24", "obj26"};
    const char* left[] = {"3", "2", "1"};
    for (int i = 0; i < 3; ++i) {
        drag(figures[i], "side26");
        EXPECT_EQ(room->find("txt1")->text(), left[i]);
        EXPECT_TRUE(shown("txt1"));
    }
    drag(figures[3], "side26");
    EXPECT_FALSE(shown("txt1"));
    drag("obj17", "side26");
    settle();
    EXPECT_EQ(frameOf("side26"), 33);
    EXPECT_TRUE(shown("obj17"));  // its first use, on the money pot, is still to come
    go("img26");
    drag("obj17", "side18");
    EXPECT_FALSE(shown("obj17"));
}

TEST_F(Game7, TakenPickUpsAreNotOfferedAgain) {
    ctx->setFlag("hit10", 1);
    ctx->setFlag("itmtaken6", 1);
    go("img12");
    EXPECT_EQ(frameOf("side5"), 15);
    EXPECT_FALSE(shown("side5/egg1"));
    go("img1");
    EXPECT_FALSE(shown("side5/egg1"));  // the hub copy hides it too
    ctx->setFlag("hit18", 1);
    ctx->setFlag("itmtaken12", 1);
    ctx->setFlag("hit15", 1);
    go("img2");
    EXPECT_EQ(frameOf("side11"), 5);
    EXPECT_FALSE(shown("side11/wroom1"));
}

TEST_F(Game7, NothingLeadsToTheUnreachableCell) {
    nlohmann::json room = package().room;
    EXPECT_FALSE(leadsTo(room, "img4"));
    EXPECT_TRUE(leadsTo(room, "img29"));
}

}  // namespace
