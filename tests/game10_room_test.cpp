// Room Game10 played through the runtime: the farmhouse kitchen and the knight's hall behind its
// door. The room is built from levels/game10 as the game reads it (room.json and its art), so
// hit tests and overlaps use the real pictures.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/RoomHarness.h"

using namespace mk;

namespace {

// Neighbour swaps that take the board from its start (4 4 4 2 2 2 / 3 3 3 1 1 1) to its target
// (1 1 1 3 3 3 / 2 2 2 4 4 4) over the two lines and their rungs 3-9 and 4-10.
const std::pair<int, int> kBoardSolution[] = {
    {3, 4},  {3, 9},  {4, 10}, {3, 4},  {2, 3},   {1, 2},  {4, 5}, {3, 4},  {5, 6},  {8, 9},   {3, 9},  {7, 8},
    {8, 9},  {10, 11}, {4, 10}, {3, 4}, {2, 3},   {3, 9},  {4, 5}, {3, 4},  {11, 12}, {10, 11}, {9, 10}, {3, 9}};

const int kLockCode[] = {6, 5, 2, 7, 4, 3};
const int kCcCode[] = {7, 9, 8, 3, 2, 4};

struct Game10 : test::RoomHarness {
    Game10() : RoomHarness("game10", "game10test/") {}

    void setFlags(std::initializer_list<const char*> names) {
        for (auto n : names) ctx->setFlag(n, 1);
    }
    void turn(const std::string& dial, int times) {
        for (int i = 0; i < times; ++i) tap(dial);
    }
    void solveBoard() {
        for (auto [a, b] : kBoardSolution) {
            tap("board/mc/a" + std::to_string(a));
            tap("board/mc/a" + std::to_string(b));
            frames(20);
        }
        frames(15);
    }
    void setLock() {
        for (int d = 0; d < 6; ++d) turn("lock/aa" + std::to_string(d + 1), kLockCode[d] - 1);
    }
    void setCc() {
        for (int d = 0; d < 6; ++d) turn("cc" + std::to_string(d + 1), kCcCode[d] - 1);
    }
    void setBb() {
        for (int d = 2; d <= 7; ++d) turn("bb" + std::to_string(d), d - 1);
    }
    // Wings obj2..obj7 on the board, in the given order of their numbers 1..6.
    void placeWings(const std::vector<int>& order) {
        for (int n : order) drag("obj" + std::to_string(n + 1), "side3");
    }
    void giveWings() {
        for (int n = 1; n <= 6; ++n) give("obj" + std::to_string(n + 1), "itmtaken" + std::to_string(n));
    }
    void openDoor() {
        setFlags({"hit14", "hit15", "hit16"});
        go("img3");
        go("img1");
    }
};

TEST_F(Game10, SolutionChainEndsTheLevel) {
    // 1. the four wings lying about and the two the basket and the drawers hold.
    for (auto [spot, wing] : {std::pair{"click2", "wings1"}, {"click3", "wings2"}, {"click4", "wings3"}, {"click6", "wings5"}}) {
        tap(spot);
        tap(wing);
        tap("closebtn");
        EXPECT_FALSE(shown(spot));
    }
    tap("click5");
    ASSERT_EQ(view(), "img7");
    tap("side1");
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    EXPECT_FALSE(ctx->inputLocked());
    tap("side1/wings4");
    tap("closebtn");
    tap("click7");
    tap("side2");
    settle();
    tap("side2/wings6");
    tap("closebtn");
    for (int n = 2; n <= 7; ++n) EXPECT_TRUE(shown("obj" + std::to_string(n))) << n;
    // 2. the six wings on the board; the last plays its finale.
    tap("click8");
    ASSERT_EQ(view(), "img10");
    placeWings({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(flag("hit11"), 1);
    settle();
    EXPECT_EQ(frameOf("side3"), 15);
    EXPECT_TRUE(shown("side3/win/wi6"));
    tap("closebtn");
    // 3. the safe: 6 5 2 7 4 3, the knife.
    tap("click9");
    setLock();
    EXPECT_EQ(flag("hit12"), 1);
    settle();
    tap("lock/knife");
    EXPECT_TRUE(shown("obj8"));
    tap("closebtn");
    // 4. the tile board: the jug.
    tap("click1");
    ASSERT_EQ(view(), "img3");
    solveBoard();
    EXPECT_EQ(flag("hit2"), 1);
    tap("board/jugee");
    EXPECT_TRUE(shown("obj1"));
    tap("closebtn");
    // 5. the stick pokes the coop: the chicken.
    tap("click10");
    tap("stickk");
    tap("closebtn");
    EXPECT_FALSE(shown("click10"));
    tap("click11");
    drag("obj9", "side5");
    settle();
    tap("side5/chickenn");
    EXPECT_TRUE(shown("obj10"));
    tap("closebtn");
    // 6. knife, jug and chicken clear the door.
    drag("obj8", "side6");
    settle();
    EXPECT_EQ(frameOf("side6"), 29);
    drag("obj1", "side6");
    settle();
    EXPECT_EQ(frameOf("side6"), 39);
    drag("obj10", "side6");
    settle();
    EXPECT_EQ(frameOf("side6"), 70);
    EXPECT_FALSE(ctx->inputLocked());
    tap("side6/doorclick");
    ASSERT_EQ(view(), "img2");
    // 7. the hall's dials 1..7, then the cupboard's 7 9 8 3 2 4: the pot.
    tap("click12");
    setBb();
    EXPECT_EQ(flag("hit17"), 1);
    tap("closebtn");
    tap("downbtn");
    tap("click13");
    setCc();
    EXPECT_EQ(flag("hit18"), 1);
    settle();
    tap("side7/pott");
    EXPECT_TRUE(shown("obj11"));
    tap("closebtn");
    // 8. the five coins; the fifth turns into the bag of coins.
    tap("side6/doorclick");
    for (int i = 1; i <= 5; ++i) {
        tap("click" + std::to_string(13 + i));
        tap("coin" + std::to_string(i));
        EXPECT_EQ(shown("obj17"), i == 5);
        tap("closebtn");
    }
    // 9. the pot, then the coins, on the hearth: the pot of gold.
    tap("click19");
    drag("obj11", "side8");
    EXPECT_EQ(frameOf("side8"), 2);
    drag("obj17", "side8");
    settle();
    EXPECT_EQ(frameOf("side8"), 15);
    tap("side8/gpott");
    EXPECT_TRUE(shown("obj18"));
    tap("closebtn");
    // 10. the rusty sword, examined, is gilded: swardd1 replaces it.
    tap("click20");
    tap("swardd");
    tap("closebtn");
    tap("obj19");
    ASSERT_EQ(view(), "img25");
    drag("obj18", "side9");
    settle();
    tap("side9/swardd1");
    EXPECT_TRUE(shown("obj20"));
    EXPECT_FALSE(shown("obj19"));
    tap("closebtn");
    // 11. the grindstone: swardd2.
    tap("click21");
    drag("obj20", "side10");
    settle();
    tap("side10/swardd2");
    tap("closebtn");
    // 12. the sword cuts the gate's chain and ends the level.
    tap("gateicon");
    ASSERT_EQ(view(), "gate");
    drag("obj21", "gate1");
    frames(70);
    EXPECT_EQ(level->currentLabel(), "gover");
    EXPECT_GE(audio.stopAlls, 1);
}

TEST_F(Game10, BeforeTheDoorOpensEveryWayBackLeadsToTheFirstHub) {
    tap("click5");
    tap("closebtn");
    EXPECT_EQ(view(), "img1");
    tap("gateicon");
    tap("downbtn");
    EXPECT_EQ(view(), "img1");
    EXPECT_FALSE(room->find("side6/doorclick") && room->find("side6/doorclick")->visible);
    openDoor();
    tap("side6/doorclick");
    ASSERT_EQ(view(), "img2");
    tap("click12");
    tap("closebtn");
    EXPECT_EQ(view(), "img2");
    tap("gateicon");
    tap("downbtn");
    EXPECT_EQ(view(), "img2");
    tap("downbtn");
    EXPECT_EQ(view(), "img1");
}

TEST_F(Game10, DoorStagesOutOfOrderDoNothingAndEachStageIsRestored) {
    give("obj8", "itmtaken7");
    give("obj1", "itmtaken");
    give("obj10", "itmtaken9");
    drag("obj1", "side6");  // the jug before the knife
    drag("obj10", "side6");  // the chicken before the jug
    EXPECT_EQ(frameOf("side6"), 1);
    EXPECT_TRUE(shown("obj1") && shown("obj10"));
    EXPECT_EQ(flag("hit15") + flag("hit16"), 0);
    EXPECT_EQ(room->find("obj1")->transform.x, room->find("obj1")->fields["inix"]);
    const std::pair<const char*, int> stages[] = {{"obj8", 29}, {"obj1", 39}, {"obj10", 70}};
    for (auto [icon, rest] : stages) {
        drag(icon, "side6");
        settle();
        go("img3");
        go("img1");
        EXPECT_EQ(frameOf("side6"), rest) << icon;
    }
    tap("side6/doorclick");
    EXPECT_EQ(view(), "img2");
}

TEST_F(Game10, WingsInAnyOrderAndOnlyTheLastStartsTheBoardAndArmsTheLock) {
    giveWings();
    go("img11");
    setLock();
    EXPECT_EQ(flag("hit12"), 0);
    EXPECT_EQ(frameOf("lock"), 1);
    go("img10");
    placeWings({4, 2, 6, 1, 5});
    EXPECT_EQ(frameOf("side3"), 1);
    EXPECT_EQ(flag("hit11"), 0);
    go("img1");
    go("img10");  // exactly the five placed show, on frame 1
    EXPECT_EQ(frameOf("side3"), 1);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(shown("side3/wi" + std::to_string(n)), n != 3) << n;
    placeWings({3});
    EXPECT_EQ(flag("hit11"), 1);
    EXPECT_EQ(frameOf("side3"), 2);
    settle();
    EXPECT_EQ(frameOf("side3"), 15);
    EXPECT_FALSE(ctx->inputLocked());
    go("img1");
    go("img10");  // solved: jumps to its rest with the inner copy filled
    EXPECT_EQ(frameOf("side3"), 15);
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(shown("side3/win/wi" + std::to_string(n))) << n;
    // The lock's dials start from 1 again; now the code opens it.
    go("img11");
    EXPECT_EQ(frameOf("lock/aa1"), 1);
    setLock();
    EXPECT_EQ(flag("hit12"), 1);
    settle();
    EXPECT_EQ(frameOf("lock"), 15);
    turn("lock/aa1", 1);  // dials still turn after the lock is open
    EXPECT_EQ(frameOf("lock/aa1"), 7);
}

TEST_F(Game10, TileBoardPicksAndRestore) {
    go("img3");
    // a second pick outside the first tile's row only drops the selection
    tap("board/mc/a1");
    tap("board/mc/a7");
    frames(20);
    EXPECT_EQ(frameOf("board/mc/a1"), 4);
    EXPECT_EQ(frameOf("board/mc/a7"), 3);
    // tiles 4 and 10 swap, whichever is picked first
    tap("board/mc/a10");
    tap("board/mc/a4");
    frames(20);
    EXPECT_EQ(frameOf("board/mc/a4"), 1);
    EXPECT_EQ(frameOf("board/mc/a10"), 2);
    tap("board/mc/a4");
    tap("board/mc/a10");
    frames(20);
    EXPECT_EQ(frameOf("board/mc/a4"), 2);
    go("img1");
    go("img3");
    solveBoard();
    EXPECT_EQ(flag("hit2"), 1);
    go("img1");
    go("img3");
    const int target[] = {1, 1, 1, 3, 3, 3, 2, 2, 2, 4, 4, 4};
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(frameOf("board/mc/a" + std::to_string(k)), target[k - 1]) << k;
    EXPECT_TRUE(shown("board/hide_mc1"));
    EXPECT_TRUE(shown("board/jugee"));
    tap("board/jugee");
    go("img1");
    go("img3");
    EXPECT_FALSE(shown("board/jugee"));
}

TEST_F(Game10, HallDialsNeedTheirOrderAndFreezeOnceSolved) {
    go("img17");
    setCc();  // before bb: nothing opens
    EXPECT_EQ(flag("hit18"), 0);
    EXPECT_EQ(frameOf("side7"), 1);
    go("img16");
    turn("bb1", 1);  // bb1 past its target: unsolvable until the view is entered again
    setBb();
    EXPECT_EQ(flag("hit17"), 0);
    go("img2");
    go("img16");
    EXPECT_EQ(frameOf("bb1"), 1);
    setBb();
    EXPECT_EQ(flag("hit17"), 1);
    turn("bb3", 1);
    EXPECT_EQ(frameOf("bb3"), 3);  // frozen
    go("img2");
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(frameOf("bb" + std::to_string(d)), d) << d;
    // cc opens on the first click, once hit17 is 1, that leaves all six on target
    go("img17");
    EXPECT_EQ(frameOf("cc1"), 1);
    for (int d = 0; d < 5; ++d) turn("cc" + std::to_string(d + 1), kCcCode[d] - 1);
    turn("cc6", kCcCode[5] - 2);
    EXPECT_EQ(flag("hit18"), 0);
    turn("cc6", 1);
    EXPECT_EQ(flag("hit18"), 1);
    EXPECT_EQ(frameOf("side7"), 2);
    settle();
    turn("cc1", 1);
    EXPECT_EQ(frameOf("cc1"), 7);
    go("img1");
    EXPECT_EQ(frameOf("side7"), 15);
    for (int d = 0; d < 6; ++d) EXPECT_EQ(frameOf("cc" + std::to_string(d + 1)), kCcCode[d]) << d;
}

TEST_F(Game10, CoinsInAnyOrderCompleteTheSetOnTheLast) {
    std::vector<int> order = {4, 1, 5, 3, 2};
    int taken = 0;
    for (int i : order) {
        go("img" + std::to_string(17 + i));
        tap("coin" + std::to_string(i));
        ++taken;
        EXPECT_EQ(shown("obj17"), taken == 5);
        int displayed = 0;
        for (int d = 12; d <= 16; ++d) displayed += shown("co/obj" + std::to_string(d));
        EXPECT_EQ(displayed, taken == 5 ? 0 : taken);
        EXPECT_TRUE(taken == 5 || shown("co/obj" + std::to_string(11 + i)));
        if (taken == 2) {  // another coin's View, entered now, shows the same two
            go("img22");
            EXPECT_TRUE(shown("co/obj12") && shown("co/obj15"));
            EXPECT_FALSE(shown("co/obj13") || shown("co/obj14") || shown("co/obj16"));
        }
    }
    EXPECT_EQ(flag("hit19"), 1);
    for (int d = 12; d <= 16; ++d) EXPECT_FALSE(shown("obj" + std::to_string(d)));
    go("img19");
    for (int d = 12; d <= 16; ++d) EXPECT_FALSE(shown("co/obj" + std::to_string(d)));
    EXPECT_FALSE(shown("coin2"));
    go("img2");
    for (int c = 14; c <= 18; ++c) EXPECT_FALSE(shown("click" + std::to_string(c)));
}

TEST_F(Game10, CoinsBeforeThePotDoNothingOnTheHearth) {
    give("obj17", "hit19");
    give("obj11", "itmtaken10");
    go("img23");
    drag("obj17", "side8");
    EXPECT_EQ(frameOf("side8"), 1);
    EXPECT_TRUE(shown("obj17"));
    drag("obj11", "side8");
    drag("obj17", "side8");
    settle();
    EXPECT_EQ(frameOf("side8"), 15);
    go("img2");
    EXPECT_EQ(frameOf("side8"), 15);
}

TEST_F(Game10, TheRustySwordOpensItsViewOnEveryReleaseUntilItIsGilded) {
    go("img24");
    tap("swardd");
    ASSERT_TRUE(shown("obj19"));
    tap("obj19");
    EXPECT_EQ(view(), "img25");
    go("img2");
    drag("obj19", "click19");  // a drag over the hearth drops nothing and still opens img25
    EXPECT_EQ(view(), "img25");
    EXPECT_TRUE(shown("obj19"));
    give("obj18", "itmtaken16");
    drag("obj18", "side9");
    settle();
    tap("side9/swardd1");
    EXPECT_FALSE(shown("obj19"));
    go("img1");
    go("img25");
    EXPECT_EQ(frameOf("side9"), 33);
    EXPECT_FALSE(shown("obj19"));
}

// Every way to a View names it as "to", "examine" or a {"view"} effect.
bool leadsTo(const nlohmann::json& j, const std::string& label) {
    if (j.is_object()) {
        for (auto key : {"to", "examine", "view"})
            if (j.contains(key) && j[key] == label && !j.contains("kind") && !j.contains("effects")) return true;
        for (auto& [k, v] : j.items())
            if (leadsTo(v, label)) return true;
    } else if (j.is_array()) {
        for (auto& v : j)
            if (leadsTo(v, label)) return true;
    }
    return false;
}

TEST_F(Game10, NothingLeadsToTheTwoUnreachableViews) {
    nlohmann::json description = package().room;
    nlohmann::json ways = {description["views"], description["icons"], description["clips"], description["dropRules"]};
    EXPECT_FALSE(leadsTo(ways, "img12"));
    EXPECT_FALSE(leadsTo(ways, "img15"));
    EXPECT_TRUE(leadsTo(ways, "img25"));  // the walk does find real ways
}

}  // namespace
