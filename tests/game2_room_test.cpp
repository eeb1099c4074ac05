// Room Game2 (the jungle hut) played through the runtime: the room's solution chain from the
// title to "gover", and the edge cases of its puzzles that a player is most likely to meet.
#include <gtest/gtest.h>

#include "runtime/kinds/ClipKind.h"
#include "support/RoomHarness.h"

using namespace mk;

namespace {

// Each helper starts from the hub. The first two return to it through closebtn, while solveBoard
// and enterDialLockAndSolve stay in their close-up so that the caller can take what was uncovered
// or close it.
struct Game2 : test::RoomHarness {
    Game2() : RoomHarness("game2", "game2test/", Point{100.05, -2}) {}

    // The paper has to be taken from side1 first, because reading it starts from its icon: tapping
    // obj1 opens img12.
    void openBoxAndReadPaper() {
        tap("click1");
        tap("side1");
        settle();
        tap("side1/paper1");
        tap("closebtn");
        tap("obj1");
        EXPECT_EQ(view(), "img12");
        tap("side7");
        tap("closebtn");
    }
    void takeStickAndVine() {
        tap("click3");
        tap("stickk");
        tap("closebtn");
        tap("click4");
        // All seven leaves are opened before the settle, and only then is naturee tapped.
        for (int k = 1; k <= 7; ++k) tap("leaf" + std::to_string(k));
        settle();
        tap("naturee");
        tap("closebtn");
    }
    // Moves the fish (pictures 5 to 1, which start on a7 to a11) to the left end, one
    // neighbour swap at a time.
    void solveBoard() {
        tap("click2");
        // Picture want goes to place pos, so 5 to 1 end on a1 to a5. Picture 5 starts on a7 and
        // takes six swaps to a1, which pushes the six tiles it passes one place right. Picture 4
        // is still on a8 and takes six swaps to a2. Swaps stop at pos, so places already filled
        // are not disturbed.
        for (int want = 5, pos = 1; want >= 1; --want, ++pos) {
            int at = 0;
            for (int k = 1; k <= 11; ++k)
                if (frameOf("board/mc/a" + std::to_string(k)) == want) at = k;
            // A fatal assertion in a helper returns from the helper only; the calling test runs
            // on.
            ASSERT_GT(at, 0);
            for (int k = at; k > pos; --k) {
                tap("board/mc/a" + std::to_string(k));
                tap("board/mc/a" + std::to_string(k - 1));
                settle(20);
            }
        }
        settle(20);
    }
    void enterDialLockAndSolve() {
        tap("click6");
        const int targets[] = {5, 3, 2, 4, 6};
        // A dial starts on 1, so target 5 takes four taps and target 2 takes one. The count is
        // right only for dials that have not been turned. Both callers have hit16 set beforehand.
        for (int d = 0; d < 5; ++d)
            for (int c = 1; c < targets[d]; ++c) tap("lock/aa" + std::to_string(d + 1));
        settle();
    }
};

}  // namespace

TEST_F(Game2, StartsOnTheHubWithEveryIconHidden) {
    EXPECT_EQ(view(), "img1");
    EXPECT_EQ(flag("hit"), 1);
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(shown("obj" + std::to_string(k))) << k;
    EXPECT_TRUE(shown("gateicon"));
    EXPECT_FALSE(shown("closebtn"));
}

// Each stage supplies the next: the paper lets the board give obj2, which joins obj4 on the stick
// to make obj5, then obj6, obj7 and obj8 follow. The snake's view sets hit16 for the dial lock,
// whose key brings obj10 for the gate. The blocks can't be freely reordered.
TEST_F(Game2, SolutionChainEndsTheLevel) {
    openBoxAndReadPaper();
    EXPECT_TRUE(shown("obj1"));
    EXPECT_EQ(flag("hit19"), 1);
    takeStickAndVine();
    EXPECT_TRUE(shown("obj3"));
    EXPECT_TRUE(shown("obj4"));
    EXPECT_FALSE(shown("click3"));
    EXPECT_FALSE(shown("click4"));

    solveBoard();
    EXPECT_EQ(flag("hit2"), 1);
    tap("board/wookk");
    EXPECT_TRUE(shown("obj2"));
    EXPECT_FALSE(shown("obj1"));
    tap("closebtn");

    tap("obj3");
    EXPECT_EQ(view(), "img6");
    // The vine goes on before the hook; in the other order the hook is refused.
    drag("obj4", "side2");
    drag("obj2", "side2");
    EXPECT_EQ(frameOf("side2"), 3);
    tap("side2/wookk2");
    EXPECT_TRUE(shown("obj5"));
    EXPECT_FALSE(shown("obj3"));
    tap("closebtn");

    drag("obj5", "watter");
    EXPECT_TRUE(ctx->inputLocked());
    // Input is locked while the pool plays, so the wait must come before the tap on its shoo.
    settle();
    EXPECT_FALSE(ctx->inputLocked());
    tap("watter/shoo");
    EXPECT_TRUE(shown("obj6"));

    tap("obj6");
    EXPECT_EQ(view(), "img7");
    tap("side3");
    settle();
    tap("side3/fishh");
    EXPECT_TRUE(shown("obj7"));
    EXPECT_FALSE(shown("obj6"));
    tap("closebtn");

    tap("click5");
    drag("obj7", "side4");
    settle();
    tap("side4/egg");
    EXPECT_TRUE(shown("obj8"));
    tap("closebtn");

    drag("obj8", "snake");
    settle();
    tap("snake/snakeclick");
    EXPECT_EQ(view(), "img9");
    EXPECT_EQ(flag("hit16"), 1);
    tap("closebtn");

    enterDialLockAndSolve();
    EXPECT_EQ(flag("hit17"), 1);
    tap("lock/key");
    EXPECT_TRUE(shown("obj9"));
    tap("closebtn");

    tap("click7");
    drag("obj9", "side6");
    settle();
    tap("side6/sward");
    EXPECT_TRUE(shown("obj10"));
    tap("closebtn");

    tap("gateicon");
    EXPECT_EQ(view(), "gate");
    drag("obj10", "gate1");
    settle(90);
    EXPECT_EQ(level->currentLabel(), "gover");
}

TEST_F(Game2, BoardSolvedBeforeThePaperWasReadGivesNoHookAndComesBackScrambled) {
    solveBoard();
    EXPECT_EQ(flag("hit2"), 0);
    EXPECT_FALSE(shown("board/wookk"));
    tap("closebtn");
    tap("click2");
    // Picture 11 is what a1 holds at the start; a board kept as solved would have 5 there.
    EXPECT_EQ(frameOf("board/mc/a1"), 11);
    EXPECT_FALSE(shown("board/hide_mc1"));
}

// The vine is carried but left unused, so the refusal comes from the stick's state and not from a
// missing item.
TEST_F(Game2, HookBeforeTheVineChangesNothingOnTheStick) {
    openBoxAndReadPaper();
    takeStickAndVine();
    solveBoard();
    tap("board/wookk");
    tap("closebtn");
    tap("obj3");
    drag("obj2", "side2");
    EXPECT_EQ(frameOf("side2"), 1);
    EXPECT_TRUE(shown("obj2"));
    EXPECT_EQ(flag("hit11"), 0);
}

TEST_F(Game2, LeavesOpenedEarlierStayOpenAndTheVineIsGivenOnce) {
    tap("click4");
    tap("leaf1");
    tap("leaf2");
    settle();
    tap("closebtn");
    EXPECT_EQ(frameOf("leaf1"), 4);  // the hub's copy
    tap("click4");
    EXPECT_EQ(frameOf("leaf1"), 4);
    EXPECT_EQ(frameOf("leaf3"), 1);
    for (int k = 3; k <= 7; ++k) tap("leaf" + std::to_string(k));
    // Tapping a leaf that is already open must not upset the count of opened leaves.
    tap("leaf1");
    settle();
    // Counted after the leaves have settled, so the two taps below account for any difference: one
    // sound means the second tap gave nothing.
    size_t sounds = audio.played.size();
    Clip* vine = room->find("naturee");
    ASSERT_NE(vine, nullptr);
    tap(*vine);
    tap(*vine);
    EXPECT_TRUE(shown("obj4"));
    EXPECT_EQ(audio.played.size(), sounds + 1);
}

TEST_F(Game2, RevisitedHubShowsThePoolAndSnakeAtRest) {
    ctx->setFlag("hit12", 1);
    ctx->setFlag("hit15", 1);
    // Going to a close-up and back enters the hub again, which puts its pictures in the state the
    // flags call for.
    tap("click6");
    tap("closebtn");
    EXPECT_EQ(frameOf("watter"), 32);
    EXPECT_EQ(frameOf("snake"), 10);
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_TRUE(shown("watter/shoo"));
    tap("snake/snakeclick");
    EXPECT_EQ(view(), "img9");
}

TEST_F(Game2, SolvedLockShowsItsCombinationWhenEnteredAgain) {
    // Stands in for the snake's close-up, which sets this flag in the full chain.
    ctx->setFlag("hit16", 1);
    enterDialLockAndSolve();
    tap("closebtn");
    tap("click6");
    settle(2);
    EXPECT_EQ(frameOf("lock"), 15);
    const int targets[] = {5, 3, 2, 4, 6};
    for (int d = 0; d < 5; ++d) EXPECT_EQ(frameOf("lock/aa" + std::to_string(d + 1)), targets[d]);
    EXPECT_TRUE(shown("lock/key"));
}

TEST_F(Game2, OnlyTheSwordOpensTheGateAndDownLeadsBack) {
    Clip* key = room->find("obj9");
    // Shown directly, without playing the chain that earns it.
    key->visible = true;
    tap("gateicon");
    EXPECT_FALSE(shown("closebtn"));
    drag("obj9", "gate1");
    EXPECT_EQ(frameOf("gate1"), 1);
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_TRUE(key->visible);
    // A refused icon returns to its stored home position.
    EXPECT_EQ(key->transform.x, key->fields["inix"]);
    tap("downbtn");
    EXPECT_EQ(view(), "img1");
}

// The hub's pictures of its close-ups, each state as the close-ups leave it (set by flags, then
// the hub entered afresh, which is what restores its copies).
struct Game2Hub : Game2 {
    // Passing through the gate makes the return to img1 a fresh entry. Flags are only ever set
    // here, so a second call in the same test adds to the first.
    void enterHubWith(std::initializer_list<const char*> flags) {
        for (const char* f : flags) ctx->setFlag(f, 1);
        ctx->goToView("gate");
        ctx->goToView("img1");
        ASSERT_EQ(view(), "img1");
    }
};

TEST_F(Game2Hub, TileBoardPictureDrawsTheTilesOnItsHotspotDealtAndSolved) {
    auto expectPictureOnItsHotspot = [&](int frame) {
        EXPECT_EQ(frameOf("board"), frame);
        // Looked up on each call, after the hub has been entered again. An empty rectangle is
        // reported separately from a picture that is merely off its hotspot.
        Rect picture = room->find("board")->stageBounds();
        EXPECT_FALSE(picture.empty()) << "frame " << frame;
        EXPECT_TRUE(picture.intersects(room->find("click2")->stageBounds())) << "frame " << frame;
    };
    enterHubWith({});
    expectPictureOnItsHotspot(1);
    enterHubWith({"hit2"});
    expectPictureOnItsHotspot(2);
}

TEST_F(Game2Hub, SnakeAtRestClearsTheOpenChestAndThePlant) {
    enterHubWith({"hit15", "hit18", "hit3", "hit4", "hit5", "hit6", "hit7", "hit8", "hit9"});
    Clip* snake = room->find("snake");
    // The rest frames are asserted first, since a lack of overlap between pictures in other states
    // would prove nothing.
    ASSERT_EQ(frameOf("snake"), 10);
    ASSERT_EQ(frameOf("side6"), 6);
    EXPECT_FALSE(snake->overlaps(*room->find("side6")));
    for (int k = 1; k <= 7; ++k) {
        std::string leaf = "leaf" + std::to_string(k);
        ASSERT_EQ(frameOf(leaf), 4) << leaf;
        EXPECT_FALSE(snake->overlaps(*room->find(leaf))) << leaf;
    }
}
