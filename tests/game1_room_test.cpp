// Room Game1 played through the runtime: the cellar with its boarded niches, the two dial
// panels, the tile board and the winged statue. The room is built from levels/game1 as the
// game reads it (room.json and its art), so hit tests and overlaps use the real pictures.
#include <gtest/gtest.h>

#include "support/RoomHarness.h"

using namespace mk;

namespace {

const int kAaTargets[] = {6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 9, 8};
const int kBbTargets[] = {5, 2, 3, 4, 6};
// Neighbour swaps that take the board from 1,1,1,4,4,3,2,2,4 to 1,4,2,1,4,1,2,4,3.
const std::pair<int, int> kBoardSolution[] = {{1, 7}, {1, 2}, {3, 4}, {2, 3}, {6, 7}, {7, 9}, {7, 8}};

struct Game1 : test::RoomHarness {
    Game1() : RoomHarness("game1", "game1test/", Point{100.05, -2}) {}

    void openWithAxe(const char* hotspot, const char* side) {
        tap(hotspot);
        drag("obj1", side);
        EXPECT_TRUE(ctx->inputLocked()) << side;
        settle();
        EXPECT_FALSE(ctx->inputLocked()) << side;
        tap("closebtn");
    }
    void setDials(const char* prefix, const int* targets, int count) {
        for (int d = 0; d < count; ++d)
            for (int i = 1; i < targets[d]; ++i) tap(prefix + std::to_string(d + 1));
    }
    void solveBoard() {
        for (auto [a, b] : kBoardSolution) {
            tap("board/mc/a" + std::to_string(a));
            tap("board/mc/a" + std::to_string(b));
            frames(20);
        }
        frames(15);
    }
};

TEST_F(Game1, SolutionChainEndsTheLevel) {
    ASSERT_EQ(view(), "img1");
    // 1. the axe in its stump.
    tap("click1");
    ASSERT_EQ(view(), "img2");
    tap("axee");
    EXPECT_TRUE(shown("obj1"));
    tap("closebtn");
    EXPECT_FALSE(shown("click1"));
    // 2. the axe opens the two niches, the cupboard and the painting; it goes with the fourth.
    openWithAxe("click2", "side1");
    openWithAxe("click3", "side2");
    openWithAxe("click4", "side3");
    EXPECT_TRUE(shown("obj1"));
    openWithAxe("click5", "side4");
    EXPECT_FALSE(shown("obj1"));
    EXPECT_EQ(frameOf("side1"), 32);
    EXPECT_EQ(frameOf("side4"), 27);
    // 3. the sixteen dials of the panel light the five lamps.
    tap("click6");
    setDials("aa", kAaTargets, 16);
    EXPECT_EQ(flag("hit5"), 1);
    EXPECT_EQ(frameOf("bl1"), 2);
    tap("closebtn");
    // 4. the five dials of the iron box open the door.
    tap("click7");
    ASSERT_EQ(view(), "img8");
    setDials("bb", kBbTargets, 5);
    ASSERT_EQ(view(), "img1");
    EXPECT_EQ(flag("hit6"), 1);
    EXPECT_FALSE(shown("click7"));
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    EXPECT_EQ(flag("hit7"), 1);
    EXPECT_EQ(frameOf("door"), 15);
    // 5. the key behind the door.
    tap("door/keyclick");
    ASSERT_EQ(view(), "img9");
    tap("key");
    EXPECT_TRUE(shown("obj2"));
    tap("closebtn");
    EXPECT_FALSE(shown("door/keyclick"));
    // 6. the tile board gives the bottle.
    tap("click8");
    ASSERT_EQ(view(), "img10");
    solveBoard();
    EXPECT_EQ(flag("hit8"), 1);
    tap("board/bottle");
    EXPECT_TRUE(shown("obj3"));
    // 7. the key's icon opens the glass case: the bottle waters the plant, the second key.
    tap("obj2");
    ASSERT_EQ(view(), "img11");
    drag("obj3", "side5");
    settle();
    tap("side5/key1");
    EXPECT_TRUE(shown("obj4"));
    EXPECT_FALSE(shown("obj2"));
    tap("closebtn");
    // 8. the second key opens the chest: the wings.
    tap("click9");
    drag("obj4", "side6");
    settle();
    tap("side6/wings");
    EXPECT_TRUE(shown("obj5"));
    tap("closebtn");
    // 9. the wings on the statue: the sword.
    tap("click10");
    drag("obj5", "side7");
    settle();
    tap("side7/sward");
    EXPECT_TRUE(shown("obj6"));
    tap("closebtn");
    // 10. the sword opens the gate.
    tap("gateicon");
    ASSERT_EQ(view(), "gate");
    drag("obj6", "gate1");
    EXPECT_FALSE(shown("obj6"));
    settle();
    EXPECT_EQ(level->currentLabel(), "gover");
}

TEST_F(Game1, AxeOnAnOpenedTargetPlaysNothing) {
    give("obj1", "itmtaken");
    tap("click2");
    drag("obj1", "side1");
    settle();
    tap("closebtn");
    tap("click2");
    EXPECT_EQ(frameOf("side1"), 32);
    drag("obj1", "side1");
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_EQ(frameOf("side1"), 32);
    EXPECT_TRUE(shown("obj1"));
}

TEST_F(Game1, PanelDialsCountOnlyOnceAllFourTargetsAreOpen) {
    ctx->setFlag("hit1", 1);
    ctx->setFlag("hit2", 1);
    ctx->setFlag("hit3", 1);
    tap("click6");
    setDials("aa", kAaTargets, 16);
    EXPECT_EQ(flag("hit5"), 0);
    ctx->setFlag("hit4", 1);
    tap("aa1");  // steps aa1 off its target
    EXPECT_EQ(flag("hit5"), 0);
    tap("closebtn");
    tap("click6");
    EXPECT_EQ(frameOf("aa1"), 1);
    setDials("aa", kAaTargets, 16);
    EXPECT_EQ(flag("hit5"), 1);
    tap("closebtn");
    // The hub's copies show the solution, and the panel stays solved and frozen.
    EXPECT_EQ(frameOf("bl3"), 2);
    EXPECT_EQ(frameOf("aa4"), 9);
    tap("click6");
    EXPECT_EQ(frameOf("aa16"), 8);
    tap("aa16");
    EXPECT_EQ(frameOf("aa16"), 8);
}

TEST_F(Game1, DoorComesBackOpenWithItsKeyUntilTaken) {
    ctx->setFlag("hit6", 1);
    ctx->setFlag("hit7", 1);
    go("img2");
    tap("closebtn");
    EXPECT_EQ(frameOf("door"), 15);
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_FALSE(shown("click7"));
    EXPECT_TRUE(shown("door/keyclick"));
    ctx->setFlag("itmtaken1", 1);
    go("img2");
    tap("closebtn");
    EXPECT_FALSE(shown("door/keyclick"));
}

TEST_F(Game1, BoardComesBackScrambledAndGivesNothingTheSecondTime) {
    tap("click8");
    solveBoard();
    tap("board/bottle");
    EXPECT_TRUE(shown("obj3"));
    tap("closebtn");
    tap("click8");
    EXPECT_EQ(frameOf("board/mc/a4"), 4);  // the start pictures again
    EXPECT_FALSE(shown("board/bottle"));
    solveBoard();
    EXPECT_FALSE(shown("board/bottle"));
}

TEST_F(Game1, BottleLeftOnTheSolvedBoardIsOfferedOnAScrambledBoard) {
    tap("click8");
    solveBoard();
    ASSERT_TRUE(shown("board/bottle"));
    tap("closebtn");
    tap("click8");
    EXPECT_EQ(frameOf("board/mc/a4"), 4);
    EXPECT_FALSE(shown("board/hide_mc1"));
    tap("board/mc/a1");  // live again: the first pick glows
    EXPECT_TRUE(room->find("board/mc/a1")->glow.has_value());
    tap("board/bottle");
    EXPECT_TRUE(shown("obj3"));
    EXPECT_EQ(flag("itmtaken2"), 1);
}

TEST_F(Game1, LeavingTheBoardBeforeItsRewardShowsGivesNothing) {
    tap("click8");
    for (auto [a, b] : kBoardSolution) {
        tap("board/mc/a" + std::to_string(a));
        tap("board/mc/a" + std::to_string(b));
        frames(16);  // the half-second swap has ended; the reward is 300 ms away
    }
    EXPECT_FALSE(room->find("board/mc/a1")->onPress) << "solved: the tiles are inert";
    EXPECT_FALSE(shown("board/bottle"));
    tap("closebtn");
    frames(30);
    EXPECT_EQ(flag("hit8"), 0);
    tap("click8");
    EXPECT_EQ(frameOf("board/mc/a4"), 4);
    EXPECT_FALSE(shown("board/bottle"));
    solveBoard();
    EXPECT_EQ(flag("hit8"), 1);
    EXPECT_TRUE(shown("board/bottle"));
}

TEST_F(Game1, SwordTakenFromTheHubsCopyLeavesTheStatueEmpty) {
    ctx->setFlag("hit11", 1);
    go("img2");
    tap("closebtn");
    EXPECT_EQ(frameOf("side7"), 63);
    tap("side7/sward");
    EXPECT_TRUE(shown("obj6"));
    EXPECT_FALSE(shown("side7/sward"));
    tap("click10");
    ASSERT_EQ(view(), "img13");
    EXPECT_EQ(frameOf("side7"), 63);
    EXPECT_FALSE(shown("side7/sward"));
    tap("closebtn");
    EXPECT_FALSE(shown("side7/swardclick"));
}

TEST_F(Game1, KeyIconOpensTheGlassCaseUntilTheSecondKeyIsTaken) {
    give("obj2", "itmtaken1");
    drag("obj2", "click9");  // released anywhere: still its click
    EXPECT_EQ(view(), "img11");
    give("obj3", "itmtaken2");
    drag("obj3", "side5");
    settle();
    tap("side5/key1");
    EXPECT_FALSE(shown("obj2"));
}

}  // namespace
