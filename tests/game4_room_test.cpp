// Room Game4 played through the runtime: the hut with its stone hall behind the door. The
// room is built from levels/game4 as the game reads it (room.json and its art), so hit tests
// and overlaps use the real pictures.
#include <gtest/gtest.h>

#include "support/RoomHarness.h"

using namespace mk;

namespace {

using test::leadsTo;

// The tile swaps that sort the board from its start (a1..a16 on 16..1) to 1..16: pairs of
// neighbours on the board's 4 by 4 grid.
const std::pair<int, int> kBoardSolution[] = {
    {16, 10}, {10, 4}, {4, 1},   {15, 13}, {13, 3}, {3, 2},   {12, 9},  {9, 3},   {3, 5},   {11, 10},
    {10, 8},  {8, 6},  {15, 13}, {13, 3},  {3, 4},  {14, 8},  {8, 3},   {12, 10}, {10, 8},  {16, 13},
    {13, 7},  {12, 9}, {13, 10}, {11, 13}, {15, 14}, {16, 11}, {11, 12}, {15, 16}, {16, 11}, {15, 16}};

struct Game4 : test::RoomHarness {
    Game4() : RoomHarness("game4", "game4test/") {}

    void solveBoard() {
        for (auto [a, b] : kBoardSolution) {
            tap("board/mc/a" + std::to_string(a));
            tap("board/mc/a" + std::to_string(b));
            frames(20);
        }
        frames(15);
    }
    void setDials(int a1, int a2, int a3) {
        for (int i = 1; i < a1; ++i) tap("aa1");
        for (int i = 1; i < a2; ++i) tap("aa2");
        for (int i = 1; i < a3; ++i) tap("aa3");
    }
};

TEST_F(Game4, SolutionChainEndsTheLevel) {
    // 1. the box on the table, tapped open; the knife.
    tap("click1");
    ASSERT_EQ(view(), "img3");
    tap("side1");
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    EXPECT_FALSE(ctx->inputLocked());
    tap("side1/knife");
    EXPECT_TRUE(shown("obj1"));
    tap("closebtn");
    // 2. the crate: cut its rope, take the wood.
    tap("click2");
    drag("obj1", "side2");
    settle();
    tap("side2/wood");
    EXPECT_TRUE(shown("obj2"));
    // 3. examine the wood and carve it: the hook replaces it, the knife is used up.
    tap("obj2");
    ASSERT_EQ(view(), "img5");
    drag("obj1", "side3");
    settle();
    tap("side3/wood1");
    EXPECT_TRUE(shown("obj3"));
    EXPECT_FALSE(shown("obj2"));
    EXPECT_FALSE(shown("obj1"));
    tap("closebtn");
    ASSERT_EQ(view(), "img1");
    // 4. the pot: the hook lifts its lid, the snake comes out.
    tap("click3");
    drag("obj3", "side4");
    settle();
    tap("side4/snake");
    tap("closebtn");
    // 5. the snake scares the bird off its key; 6. the key opens the door.
    drag("obj4", "side10");
    settle();
    tap("side10/key");
    drag("obj5", "door");
    settle();
    EXPECT_EQ(frameOf("door"), 20);
    tap("door/doorclick");
    ASSERT_EQ(view(), "img2");
    tap("downbtn");
    // 7. the stone by the hearth; the tile board's stone.
    tap("click4");
    ASSERT_EQ(view(), "img8");
    tap("stone1");
    EXPECT_TRUE(shown("obj6"));
    tap("closebtn");
    EXPECT_FALSE(shown("click4"));
    tap("click5");
    ASSERT_EQ(view(), "img9");
    solveBoard();
    EXPECT_EQ(flag("hit8"), 1);
    tap("board/stone2");
    EXPECT_TRUE(shown("obj7"));
    tap("closebtn");
    tap("door/doorclick");
    ASSERT_EQ(view(), "img2");
    // 8. both stones on the altar; the firewood.
    tap("click6");
    drag("obj6", "side5");
    EXPECT_TRUE(room->find("side5/st1")->visible);
    drag("obj7", "side5");
    EXPECT_EQ(flag("hit11"), 1);
    settle();
    tap("side5/firewood");
    EXPECT_TRUE(shown("obj8"));
    tap("closebtn");
    // 9. the three fires.
    for (auto [spot, target] : {std::pair{"click7", "side6"}, {"click8", "side7"}, {"click9", "side8"}}) {
        tap(spot);
        drag("obj8", target);
        settle();
        tap("closebtn");
    }
    EXPECT_FALSE(shown("obj8"));
    EXPECT_EQ(frameOf("side6"), 4);
    EXPECT_EQ(frameOf("side8"), 5);
    // 10. the dials of the cabinet on 3, 4, 2: the cup.
    tap("downbtn");
    tap("click10");
    ASSERT_EQ(view(), "img14");
    setDials(3, 4, 2);
    EXPECT_EQ(flag("hit15"), 1);
    settle();
    tap("side9/cup");
    EXPECT_TRUE(shown("obj9"));
    tap("closebtn");
    // 11. the honey calls the mouse, which leaves paper1.
    tap("door/doorclick");
    tap("click13");
    ASSERT_EQ(view(), "img17");
    tap("honeyy");
    tap("closebtn");
    EXPECT_FALSE(shown("click13"));
    tap("downbtn");
    tap("click12");
    drag("obj10", "side12");
    settle();
    tap("side12/paper1");
    tap("closebtn");
    // 12. paper1 on the notice board opens its drawer: paper2.
    drag("obj11", "paperhit");
    settle();
    tap("paperhit/paper2");
    EXPECT_TRUE(shown("obj12"));
    EXPECT_TRUE(shown("obj9"));
    // 13. paper2 on the altar: the code, and the dial lock armed.
    tap("door/doorclick");
    tap("click6");
    drag("obj12", "side5");
    EXPECT_EQ(frameOf("side55"), 2);
    EXPECT_EQ(flag("hit18"), 1);
    tap("closebtn");
    // 14. the safe's dials on 6, 7, 8, 5, 9, 10: the magic stick.
    tap("click11");
    ASSERT_EQ(view(), "img15");
    const int code[] = {6, 7, 8, 5, 9, 10};
    for (int d = 0; d < 6; ++d)
        for (int i = 1; i < code[d]; ++i) tap("lock/bb" + std::to_string(d + 1));
    EXPECT_EQ(flag("hit19"), 1);
    settle();
    tap("lock/magicstick");
    EXPECT_TRUE(shown("obj13"));
    tap("closebtn");
    // 15. the cup, then the magic stick, in the basin: the walls.
    drag("obj9", "side12");
    drag("obj13", "side12");
    settle();
    EXPECT_EQ(frameOf("side12"), 69);
    tap("side12/walls");
    EXPECT_TRUE(shown("obj14"));
    // 16. the walls mend the gate, which ends the level.
    tap("gateicon");
    drag("obj14", "gate1");
    EXPECT_TRUE(ctx->inputLocked() || level->currentLabel() == "gover");
    frames(70);
    EXPECT_EQ(level->currentLabel(), "gover");
    EXPECT_GE(audio.stopAlls, 1);
}

TEST_F(Game4, CloseAndDownReturnToTheHubSeenLast) {
    tap("click5");
    tap("closebtn");
    EXPECT_EQ(view(), "img1");
    ctx->setFlag("hit7", 1);
    go("img3");
    go("img1");  // re-entered: the door stands open and leads on at once
    EXPECT_EQ(frameOf("door"), 20);
    tap("door/doorclick");
    ASSERT_EQ(view(), "img2");
    tap("click11");
    tap("closebtn");
    EXPECT_EQ(view(), "img2");
    tap("gateicon");
    tap("downbtn");
    EXPECT_EQ(view(), "img2");
    tap("downbtn");
    EXPECT_EQ(view(), "img1");
    tap("gateicon");
    tap("downbtn");
    EXPECT_EQ(view(), "img1");
}

TEST_F(Game4, NothingLeadsToTheUnreachableCellar) {
    nlohmann::json room = package().room;
    EXPECT_FALSE(leadsTo(room, "img7"));
    EXPECT_TRUE(leadsTo(room, "img17"));  // the walk does find real ways
}

TEST_F(Game4, KnifeOnAnOpenedTargetChangesNothingAndStaysUntilBothAreOpen) {
    give("obj1", "itmtaken");
    go("img4");
    drag("obj1", "side2");
    settle();
    drag("obj1", "side2");
    EXPECT_EQ(frameOf("side2"), 16);
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_TRUE(shown("obj1"));
    EXPECT_EQ(room->find("obj1")->transform.x, room->find("obj1")->fields["inix"]);
    go("img5");
    drag("obj1", "side3");
    EXPECT_FALSE(shown("obj1"));
}

TEST_F(Game4, OneStoneStaysInItsSlotAcrossEntriesAndTheSecondStartsTheAltar) {
    give("obj6", "itmtaken5");
    give("obj7", "itmtaken6");
    go("img10");
    drag("obj6", "side5");
    go("img11");
    go("img10");
    EXPECT_TRUE(room->find("side5/st1")->visible);
    EXPECT_FALSE(room->find("side5/st2")->visible);
    EXPECT_EQ(frameOf("side5"), 1);
    drag("obj7", "side5");
    EXPECT_EQ(frameOf("side5"), 2);
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    EXPECT_EQ(frameOf("side5"), 16);
    EXPECT_FALSE(ctx->inputLocked());
    go("img11");
    go("img10");  // the altar jumps to its rest frame by itself
    EXPECT_EQ(frameOf("side5"), 16);
    EXPECT_TRUE(room->find("side5/firewood")->visible);
}

TEST_F(Game4, Paper2CountsOnlyOnceTheAltarIsOpenAndTheFirewoodTaken) {
    give("obj12", "itmtaken11");
    go("img10");
    drag("obj12", "side5");  // no stones yet
    EXPECT_EQ(frameOf("side55"), 1);
    ctx->setFlag("hit9", 1);
    ctx->setFlag("hit10", 1);
    ctx->setFlag("hit11", 1);
    go("img11");
    go("img10");
    drag("obj12", "side5");  // firewood not taken
    EXPECT_EQ(flag("hit18"), 0);
    EXPECT_TRUE(shown("obj12"));
    tap("side5/firewood");
    drag("obj12", "side5");
    EXPECT_EQ(frameOf("side55"), 2);
    EXPECT_EQ(flag("hit18"), 1);
    EXPECT_FALSE(shown("obj12"));
    go("img2");
    EXPECT_EQ(frameOf("side55"), 2);  // the hub's copy of the plaque
}

TEST_F(Game4, DialsOpenTheCabinetOnlyAfterTheThreeFiresAndThenFreeze) {
    go("img14");
    setDials(3, 4, 2);
    EXPECT_EQ(flag("hit15"), 0);
    EXPECT_EQ(frameOf("aa2"), 4);
    go("img1");
    go("img14");
    EXPECT_EQ(frameOf("aa1"), 1);
    EXPECT_EQ(frameOf("aa2"), 1);
    for (auto f : {"hit12", "hit13", "hit14"}) ctx->setFlag(f, 1);
    setDials(3, 4, 2);
    EXPECT_EQ(flag("hit15"), 1);
    EXPECT_EQ(frameOf("side9"), 2);
    settle();
    tap("aa1");
    EXPECT_EQ(frameOf("aa1"), 3);
    go("img1");
    EXPECT_EQ(frameOf("aa1"), 3);
    EXPECT_EQ(frameOf("aa2"), 4);
    EXPECT_EQ(frameOf("aa3"), 2);
    EXPECT_EQ(frameOf("side9"), 15);
    go("img14");
    EXPECT_EQ(frameOf("aa2"), 4);
    EXPECT_EQ(frameOf("side9"), 15);
}

TEST_F(Game4, DialsClickedPastTheirTargetStayWrong) {
    for (auto f : {"hit12", "hit13", "hit14"}) ctx->setFlag(f, 1);
    go("img14");
    setDials(4, 4, 2);
    EXPECT_EQ(flag("hit15"), 0);
}

TEST_F(Game4, TileBoardComesBackSolvedUnderItsCover) {
    go("img9");
    EXPECT_EQ(frameOf("board/mc/a1"), 16);
    EXPECT_FALSE(room->find("board/stone2")->visible);
    solveBoard();
    EXPECT_EQ(flag("hit8"), 1);
    EXPECT_TRUE(room->find("board/stone2")->visible);
    go("img1");
    go("img9");
    for (int t = 1; t <= 16; ++t) EXPECT_EQ(frameOf("board/mc/a" + std::to_string(t)), t);
    EXPECT_TRUE(room->find("board/hide_mc1")->visible);
}

TEST_F(Game4, DialLockWaitsForThePaperAndOpensWithRoomLocked) {
    go("img15");
    const int code[] = {6, 7, 8, 5, 9, 10};
    for (int d = 0; d < 6; ++d)
        for (int i = 1; i < code[d]; ++i) tap("lock/bb" + std::to_string(d + 1));
    EXPECT_EQ(flag("hit19"), 0);
    ctx->setFlag("hit18", 1);
    go("img1");
    go("img15");
    for (int d = 0; d < 6; ++d)
        for (int i = 1; i < code[d]; ++i) tap("lock/bb" + std::to_string(d + 1));
    EXPECT_EQ(flag("hit19"), 1);
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    EXPECT_EQ(frameOf("lock"), 15);
    go("img1");
    go("img15");  // open again, its dials back on 1
    EXPECT_EQ(frameOf("lock"), 15);
    EXPECT_EQ(frameOf("lock/bb1"), 1);
    EXPECT_TRUE(room->find("lock/magicstick")->visible);
}

TEST_F(Game4, BasinTakesTheCupFirstAndTheStickAtOnceWhileTheCupsSegmentPlays) {
    give("obj9", "itmtaken8");
    give("obj13", "itmtaken12");
    ctx->setFlag("hit7", 1);
    go("img2");
    drag("obj13", "side12");  // before the cup: nothing
    EXPECT_EQ(frameOf("side12"), 1);
    EXPECT_TRUE(shown("obj13"));
    drag("obj9", "side12");
    EXPECT_FALSE(ctx->inputLocked());
    frames(5);
    drag("obj13", "side12");
    EXPECT_EQ(frameOf("side12"), 16);
    settle();
    EXPECT_EQ(frameOf("side12"), 69);
    EXPECT_TRUE(room->find("side12/walls")->visible);
}

TEST_F(Game4, HoneyIsNotTakenByTheHubsCopyOfTheMouseHole) {
    give("obj10", "itmtaken9");
    drag("obj10", "side12");
    EXPECT_TRUE(shown("obj10"));
    EXPECT_EQ(flag("hit16"), 0);
    EXPECT_EQ(frameOf("side12"), 1);
}

}  // namespace
