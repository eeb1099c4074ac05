// The tile board: picks on the press, neighbour swaps with the travelling tiles, the reward
// 300 ms after solving, and the neighbour tables.
#include "runtime/kinds/TileNeighbours.h"
#include "support/KindRoom.h"

using namespace mk;
using mk::test::KindRoom;
using mk::test::PatchedRoom;

namespace {

struct Board : KindRoom {
    void SetUp() override {
        // The base sets the room up first; entering img7 then puts the board on stage, so each
        // Board test starts with a freshly entered board.
        KindRoom::SetUp();
        go("img7");
    }
    void pick(int k) { press("board/mc/a" + std::to_string(k)); }
    // The index k is a place on the board and the frame is the picture lying there: picture(1) ==
    // 2 means place 1 shows picture 2.
    int picture(int k) { return frameOf("board/mc/a" + std::to_string(k)); }
    bool glows(int k) { return at("board/mc/a" + std::to_string(k))->glow.has_value(); }
    // The swap must be over within these 520 ms. Tests that look at its middle make their checks
    // before calling this.
    void finishSwap() { waitMs(520); }
};

TEST_F(Board, CreatedWithItsStartPicturesTheRewardAndTravellersHidden) {
    // The start order is 2, 1, 3 and the target 1, 2, 3, so swapping places 1 and 2 solves the
    // board in one move.
    EXPECT_EQ(picture(1), 2);
    EXPECT_EQ(picture(2), 1);
    EXPECT_EQ(picture(3), 3);
    EXPECT_FALSE(shown("board/bottle"));
    EXPECT_FALSE(shown("board/mc/t1"));
    EXPECT_FALSE(shown("board/hide_mc1"));
}

TEST_F(Board, TheFirstPickGlowsWhiteAndASecondNonNeighbourOnlyDropsTheSelection) {
    pick(1);
    ASSERT_TRUE(glows(1));
    EXPECT_EQ(*at("board/mc/a1")->glow, GlowFilter{});
    EXPECT_EQ(at("board/mc/a1")->glow->color, (Rgba{255, 255, 255, 255}));
    pick(3);  // a line: 3 is no neighbour of 1
    EXPECT_FALSE(glows(1));
    EXPECT_FALSE(glows(3));
    EXPECT_EQ(picture(1), 2);
    EXPECT_EQ(picture(3), 3);
    // Had tile 3 stayed selected, this press would swap it with its neighbour 2 and picture(2)
    // would become 3.
    pick(2);  // a new first pick, not a swap of 3 and 2
    EXPECT_TRUE(glows(2));
    EXPECT_EQ(picture(2), 1);
}

TEST_F(Board, ANeighbourSwapsThroughTheTravellingTilesUnderTheCover) {
    // Unsolved swap first: 2 <-> 3 gives 2, 3, 1.
    pick(2);
    pick(3);
    EXPECT_FALSE(glows(2));
    EXPECT_TRUE(shown("board/hide_mc1"));
    EXPECT_FALSE(shown("board/mc/a2"));
    EXPECT_TRUE(shown("board/mc/t1"));
    EXPECT_EQ(picture(2), 3);  // the real tiles change at once
    EXPECT_EQ(picture(3), 1);
    EXPECT_EQ(frameOf("board/mc/t1"), 3);
    // Traveller t1 carries picture 3 from the second pick at x 100 to the first at x 50, while the
    // real tiles, already changed, stay hidden until it lands.
    EXPECT_EQ(at("board/mc/t1")->transform.x, 100);  // starts at the second pick
    pick(1);  // the cover takes it
    EXPECT_FALSE(glows(1));
    finishSwap();
    EXPECT_EQ(at("board/mc/t1")->transform.x, 50);
    EXPECT_FALSE(shown("board/hide_mc1"));
    EXPECT_FALSE(shown("board/mc/t2"));
    EXPECT_TRUE(shown("board/mc/a2"));
    // The order 2, 3, 1 is not the target, so the tiles must stay live after the swap.
    EXPECT_TRUE(at("board/mc/a1")->handCursor);
}

TEST_F(Board, SolvedTheTilesGoInertAndTheRewardShows300msLater) {
    giveIcon("obj9");
    pick(1);
    pick(2);  // 1, 2, 3: the target
    finishSwap();
    EXPECT_FALSE(at("board/mc/a1")->handCursor);
    EXPECT_EQ(at("board/mc/a1")->onPress, nullptr);
    EXPECT_FALSE(shown("board/bottle"));
    // The 300 ms count from the end of the swap: at 250 the bottle is still hidden, and at 250 +
    // 60 = 310 it must show.
    waitMs(250);
    EXPECT_FALSE(shown("board/bottle"));
    waitMs(60);
    EXPECT_TRUE(shown("board/bottle"));
    EXPECT_EQ(flag("hit8"), 1);
    // The reward step also takes away the icon given at the start, and tapping the bottle then
    // brings obj5.
    EXPECT_FALSE(shown("obj9"));
    tap("board/bottle");
    EXPECT_TRUE(shown("obj5"));
}

TEST_F(Board, LeavingBeforeTheRewardGivesNothingAndTheBoardComesBackScrambled) {
    pick(1);
    pick(2);
    finishSwap();
    go("img2");
    // 400 ms outlast the 300 ms delay, so a reward step that survived leaving the view would have
    // set hit8 by now.
    waitMs(400);
    EXPECT_EQ(flag("hit8"), 0);
    go("img7");
    EXPECT_EQ(picture(1), 2);
    EXPECT_TRUE(at("board/mc/a1")->handCursor);
}

TEST_F(Board, LeavingDuringTheSwapLeavesTheGoneBoardUntouched) {
    pick(1);
    pick(2);
    // Holding the pointer keeps the old board reachable after its view is left, so its cover can
    // still be examined.
    ClipPtr oldBoard = room->childPtr("board");
    go("img2");
    waitMs(1000);
    EXPECT_TRUE(oldBoard->find("hide_mc1")->visible);  // truefun never ran on it
    EXPECT_EQ(flag("hit8"), 0);
    // An idle scheduler shows that the interrupted swap left no task waiting.
    EXPECT_TRUE(engine.scheduler().idle());
}

TEST_F(Board, WithoutRestoreASolvedBoardComesBackLiveWithTheRewardOfferedAndGivesItOnce) {
    pick(1);
    pick(2);
    finishSwap();
    waitMs(300);
    go("img2");
    go("img7");
    // The pictures are scrambled again, yet hit8 is set, so the bottle is offered at once without
    // a second solve. Once taken, it stays away on the next entry.
    EXPECT_EQ(picture(1), 2);
    EXPECT_TRUE(shown("board/bottle"));
    EXPECT_FALSE(shown("board/hide_mc1"));
    tap("board/bottle");
    go("img2");
    go("img7");
    EXPECT_FALSE(shown("board/bottle"));
}

TEST_F(PatchedRoom, WithRestoreASolvedBoardShowsTheTargetUnderTheCover) {
    // The patch goes into the room data before the room is built, so it must come before the first
    // go().
    build([](nlohmann::json& j) { mk::test::instanceOf(j, "board")["restore"] = true; });
    set("hit8");
    go("img7");
    EXPECT_EQ(frameOf("board/mc/a1"), 1);
    EXPECT_EQ(frameOf("board/mc/a3"), 3);  // the first of its set
    EXPECT_TRUE(shown("board/hide_mc1"));
    EXPECT_TRUE(shown("board/bottle"));
}

TEST_F(PatchedRoom, APrerequisiteFlagAtZeroMakesTheRewardStepDoNothing) {
    build([](nlohmann::json& j) { mk::test::instanceOf(j, "board")["prerequisite"] = "hit19"; });
    go("img7");
    press("board/mc/a1");
    press("board/mc/a2");
    waitMs(520);
    waitMs(400);
    EXPECT_EQ(flag("hit8"), 0);
    EXPECT_FALSE(shown("board/bottle"));
    EXPECT_FALSE(at("board/mc/a1")->handCursor);  // inert until the next entry
}

TEST_F(PatchedRoom, ATileMaySolveOnAnyPictureOfItsSet) {
    // A target entry is one picture or a set of them. The start 1, 3, 2 already meets this target,
    // so the test swaps away from it and back, to have a swap end on a solved board.
    build([](nlohmann::json& j) {
        auto& b = mk::test::instanceOf(j, "board");
        b["start"] = {1, 3, 2};
        b["target"] = {1, {2, 3}, {2, 3}};
    });
    set("hit8", 0);
    go("img7");
    press("board/mc/a1");
    press("board/mc/a2");  // 3, 1, 2: a1 off target
    waitMs(520);
    press("board/mc/a1");
    press("board/mc/a2");  // back to 1, 3, 2: solved with 2 and 3 swapped
    waitMs(520);
    waitMs(400);
    EXPECT_EQ(flag("hit8"), 1);
}

// --- neighbour tables ------------------------------------------------------------------------

TEST(TileNeighbours, TheGridGivesSidesAndCorners) {
    nlohmann::json grid = {{"grid", {{1, 2, 5, 6}, {4, 3, 8, 7}, {9, 10, 13, 14}, {12, 11, 16, 15}}}};
    auto rows = kinds::neighbourRows(grid, 16);
    ASSERT_EQ(rows.size(), 16u);
    // The order of neighbours within a row is left open for the grid, so rows are sorted before
    // they are compared.
    auto sorted = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // Row 9 belongs to tile 10, as rows count from 0 and tiles from 1. Tile 10 lies inside the
    // grid and touches eight tiles; tile 16 on the lower edge touches five, and tile 1 in the
    // corner three.
    EXPECT_EQ(sorted(rows[9]), (std::vector<int>{3, 4, 8, 9, 11, 12, 13, 16}));
    EXPECT_EQ(sorted(rows[15]), (std::vector<int>{10, 11, 13, 14, 15}));
    EXPECT_EQ(rows[0].size(), 3u);
}

TEST(TileNeighbours, ALineAndExplicitRows) {
    auto line = kinds::neighbourRows("line", 11);
    EXPECT_EQ(line[0], (std::vector<int>{2}));
    EXPECT_EQ(line[10], (std::vector<int>{10}));
    // Written-out rows may differ in length and order but must agree both ways: tile 1 lists 9, so
    // row 9 lists 1.
    nlohmann::json game1 = {{2, 8, 9, 3, 7}, {1, 3}, {2, 4, 9, 1, 5}, {3, 5}, {4, 6, 9, 3, 7},
                            {5, 7},          {6, 8, 9, 1, 5}, {1, 7}, {1, 3, 5, 7}};
    EXPECT_EQ(kinds::neighbourRows(game1, 9).size(), 9u);
}

TEST(TileNeighbours, BadTablesAreRefusedWithAReason) {
    struct Case {
        const char* table;
        int tiles;
        const char* says;
    } cases[] = {
        {"[[2], []]", 2, "not symmetric"},
        {"[[1], []]", 2, "the tile itself"},
        {"[[3], [1]]", 2, "not a tile"},
        {"[[2]]", 2, "one row per tile"},
        {R"({"grid": [[1, 2], [2, 3]]})", 3, "twice"},
        {R"("ring")", 3, "\"line\""},
    };
    // A refusal shows in two ways, an empty result and a reason in error. The grid case names tile
    // 2 twice, and in the first case tile 1 lists 2 while 2 lists nothing.
    for (auto& c : cases) {
        std::string error;
        EXPECT_TRUE(kinds::neighbourRows(nlohmann::json::parse(c.table), c.tiles, &error).empty()) << c.table;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.table << ": " << error;
    }
}

}  // namespace
