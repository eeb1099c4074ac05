// The memory board: flips under the input lock, matches and misses, the 100 ms reset, solving,
// the reward and a board created anew on every entry. Fixture board: 3 pairs, cards N1..N6
// showing faces 1 2 3 1 2 3, back on frame 4.
#include "support/ThreeHubRoom.h"

using namespace mk;
using mk::test::PatchedThreeHubRoom;
using mk::test::ThreeHubRoom;

namespace {

constexpr int kBack = 4;

struct Memory : ThreeHubRoom {
    void SetUp() override {
        ThreeHubRoom::SetUp();
        go("img5");
    }
    std::string card(int k) { return "board/mc/N" + std::to_string(k); }
    int face(int k) { return frameOf(card(k)); }
    bool glows(int k) { return at(card(k))->glow.has_value(); }
    double field(const char* name) { return at("board")->fields[name]; }
    void halfFlip() { waitMs(510); }
    void flip(int k) {
        tap(card(k));
        halfFlip();
        halfFlip();
    }
    void allFaceDown() {
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(face(k), kBack) << "card " << k;
    }
    void waitForReset() { waitMs(110); }
};

TEST_F(Memory, CreatedFaceDownAndLiveWithTheRewardHidden) {
    allFaceDown();
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(at(card(k))->handCursor);
        EXPECT_NE(at(card(k))->onClick, nullptr);
    }
    EXPECT_FALSE(shown("board/coinn"));
    EXPECT_EQ(field("cont"), 0);
}

TEST_F(Memory, AFlipHoldsTheWholeRoomForOneSecondAndEndsWithTheFirstCardGlowing) {
    tap(card(2));
    EXPECT_TRUE(ctx->inputLocked());
    tap("closebtn");  // navigation takes nothing during a flip
    EXPECT_EQ(view(), "img5");
    halfFlip();
    EXPECT_DOUBLE_EQ(at(card(2))->transform.scaleX, 0);
    EXPECT_EQ(face(2), 2);  // the face shows as the card turns back
    EXPECT_TRUE(ctx->inputLocked());
    halfFlip();
    EXPECT_DOUBLE_EQ(at(card(2))->transform.scaleX, 1);
    EXPECT_FALSE(ctx->inputLocked());
    ASSERT_TRUE(glows(2));
    EXPECT_EQ(*at(card(2))->glow, GlowFilter{});  // white, alpha 1, blur 5x5, strength 4, quality 4
    EXPECT_EQ(field("st"), 2);
    EXPECT_EQ(field("count"), 1);
}

// Each case: the cards flipped in order; whether the last pair misses; cont after the reset.
struct FlipRun {
    const char* name;
    std::vector<int> cards;
    bool miss;
    int cont;  // matches counted once the run has settled
};

class MemoryRuns : public Memory, public ::testing::WithParamInterface<FlipRun> {};

TEST_P(MemoryRuns, MatchesCountAndAMissTurnsEverythingDown) {
    const FlipRun& r = GetParam();
    for (int k : r.cards) flip(k);
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(glows(k));
    if (r.miss) {
        EXPECT_NE(face(r.cards.back()), kBack);  // still up during the 100 ms
        waitForReset();
        allFaceDown();  // the found pairs included
    }
    EXPECT_EQ(field("cont"), r.cont);
    EXPECT_EQ(field("count"), 0);
    EXPECT_EQ(flag("hit45"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MemoryRuns,
    ::testing::Values(FlipRun{"aPair", {1, 4}, false, 1},
                      FlipRun{"twoPairs", {2, 5, 3, 6}, false, 2},
                      FlipRun{"aMissAfterMatches", {1, 4, 2, 5, 3, 1}, true, 0},
                      FlipRun{"theSelectedCardTwice", {3, 3}, true, 0},
                      FlipRun{"aFoundPairAgainIsAnotherMatch", {1, 4, 4, 1}, false, 2},
                      FlipRun{"aFoundCardThenANewOne", {1, 4, 4, 2}, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Memory, ACardClickedDuringTheResetWaitEndsUpAsTheFirstCardOfTheNextPair) {
    flip(1);
    flip(4);  // a match: cont 1
    flip(2);
    flip(3);  // a miss: the reset is due in 100 ms
    tap(card(6));
    waitForReset();  // the reset runs while card 6 turns
    EXPECT_EQ(field("cont"), 0);
    halfFlip();
    halfFlip();
    EXPECT_EQ(face(6), 3);
    EXPECT_TRUE(glows(6));
    EXPECT_EQ(field("count"), 1);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(face(k), kBack) << k;
}

TEST_F(Memory, ThePthMatchOfARunSolvesItAndTheRewardIsTakenOnce) {
    for (int k : {1, 4, 2, 5, 3, 6}) flip(k);
    EXPECT_EQ(flag("hit45"), 1);
    ASSERT_TRUE(shown("board/coinn"));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(at(card(k))->onClick, nullptr) << k;
        EXPECT_TRUE(at(card(k))->handCursor);
        EXPECT_NE(face(k), kBack);
    }
    tap(card(1));  // inert now
    EXPECT_FALSE(ctx->inputLocked());
    tap("board/coinn");
    EXPECT_TRUE(shown("obj7"));
    EXPECT_EQ(flag("itmtaken28"), 1);
    EXPECT_FALSE(shown("board/coinn"));
    EXPECT_EQ(flag("hit45"), 1);
}

TEST_F(Memory, FoundPairsTakenAgainCanReachTheCountAndSolve) {
    for (int k : {1, 4, 1, 4, 4, 1}) flip(k);
    EXPECT_EQ(flag("hit45"), 1);
}

TEST_F(Memory, ABoardEnteredAgainIsNewAndASecondSolveGivesNothingMore) {
    for (int k : {1, 4, 2, 5, 3, 6}) flip(k);
    tap("board/coinn");
    go("img2");
    go("img5");
    allFaceDown();
    EXPECT_EQ(field("cont"), 0);
    EXPECT_FALSE(shown("board/coinn"));
    for (int k : {1, 4, 2, 5, 3, 6}) flip(k);
    EXPECT_EQ(at(card(1))->onClick, nullptr);
    EXPECT_FALSE(shown("board/coinn"));
    EXPECT_TRUE(shown("obj7"));
}

TEST_F(Memory, LeavingMidFlipGivesTheRoomItsInputBackAndTheGoneBoardIsLeftAlone) {
    tap(card(1));
    ASSERT_TRUE(ctx->inputLocked());
    go("img2");  // only a delayed effect could do this: the player cannot during a flip
    EXPECT_FALSE(ctx->inputLocked());
    waitMs(1100);
    EXPECT_FALSE(ctx->inputLocked());
    go("img5");
    allFaceDown();
}

struct RewardCase {
    int solved, taken;
    bool shownOnEntry;
};

class MemoryReward : public PatchedThreeHubRoom, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(MemoryReward, TheRewardOnCreationFollowsTheFlags) {
    buildThreeHubs();
    set("hit45", GetParam().solved);
    set("itmtaken28", GetParam().taken);
    go("img5");
    EXPECT_EQ(shown("board/coinn"), GetParam().shownOnEntry);
    if (GetParam().shownOnEntry) {
        tap("board/coinn");
        EXPECT_TRUE(shown("obj7"));
    }
    for (int k = 1; k <= 6; ++k) EXPECT_NE(at("board/mc/N" + std::to_string(k))->onClick, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Flags, MemoryReward,
                         ::testing::Values(RewardCase{0, 0, false}, RewardCase{1, 0, true}, RewardCase{1, 1, false}));

TEST_F(PatchedThreeHubRoom, WithTheFaceGuardABoardSolvedBeforeShowsNoFaces) {
    buildThreeHubs([](nlohmann::json& j) { mk::test::instanceOf(j, "board")["faceGuard"] = true; });
    go("img5");
    auto flipCard = [&](int k) {
        tap("board/mc/N" + std::to_string(k));
        waitMs(510);
        waitMs(510);
    };
    flipCard(1);
    EXPECT_EQ(frameOf("board/mc/N1"), 1);  // unsolved: faces as usual
    set("hit45");
    flipCard(2);
    EXPECT_EQ(frameOf("board/mc/N2"), kBack);
    flipCard(3);
    EXPECT_EQ(frameOf("board/mc/N3"), kBack);
}

}  // namespace
