// Staged, slot and click targets and state mirrors.
#include "support/KindRoom.h"

using namespace mk;
using mk::test::KindRoom;
using mk::test::PatchedRoom;

namespace {

// These tests cover targets that change through drops or taps, and clips that only mirror a flag.
// A drop or tap sets its flag at once, and the animation then runs to a rest frame where an item
// may be offered. Entering a view skips the animation and puts each target on the rest frame its
// flags call for. Tests that set flags by hand must therefore enter the view afterwards.
struct Targets : KindRoom {};

TEST_F(Targets, ALaterStagesItemBeforeTheEarlierStageChangesNothing) {
    giveIcon("obj2");
    go("img8");
    // side12 wants obj1 first. Without it obj2 is refused: the frame, the icon and hit21 all stay
    // as they were.
    drag("obj2", "side12");
    EXPECT_EQ(frameOf("side12"), 1);
    EXPECT_TRUE(shown("obj2"));
    EXPECT_EQ(flag("hit21"), 0);
}

TEST_F(Targets, AnUnlockedSegmentLeavesTheRoomLiveSoTheNextStageStartsAtOnce) {
    giveIcon("obj1");
    giveIcon("obj2");
    go("img8");
    drag("obj1", "side12");
    EXPECT_TRUE(at("side12")->isPlaying());
    EXPECT_FALSE(ctx->inputLocked());
    frames(1);
    drag("obj2", "side12");  // while segment 1 still plays
    // The drop does not wait for rest frame 4: it moves the clip straight to 5, the start of
    // segment 2. Two frames later it is on 7 with input back, and one more brings it to 8.
    EXPECT_EQ(frameOf("side12"), 5);
    EXPECT_TRUE(ctx->inputLocked());  // segment 2 locks from 5 to 7
    frames(2);
    EXPECT_FALSE(ctx->inputLocked());  // back on at 7, rest at 8
    frames(1);
    EXPECT_EQ(frameOf("side12"), 8);
    EXPECT_FALSE(at("side12")->isPlaying());
    tap("side12/walls");
    EXPECT_TRUE(shown("obj6"));
}

TEST_F(Targets, ReenteringAfterAStageShowsItsRestFrameWithNoAnimationAndNoLock) {
    set("hit20");
    go("img8");
    EXPECT_EQ(frameOf("side12"), 4);
    EXPECT_FALSE(at("side12")->isPlaying());
    set("hit21");
    set("itmtaken5");
    go("img2");
    // With hit20 and hit21 both set the later stage decides, so the clip rests on 8 and not on 4.
    // The taken flag hides the item there.
    go("img8");
    EXPECT_EQ(frameOf("side12"), 8);
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_FALSE(shown("side12/walls"));
}

TEST_F(Targets, ASlotTargetShowsExactlyTheFilledSlots) {
    set("hit10");
    // Only hit10 is set, so st2 is filled and st1 is not. The target stays on frame 1 because the
    // slots are not complete.
    go("img9");
    EXPECT_FALSE(shown("side5/st1"));
    EXPECT_TRUE(shown("side5/st2"));
    EXPECT_EQ(frameOf("side5/st2"), 2);
    EXPECT_EQ(frameOf("side5"), 1);
}

TEST_F(Targets, TheLastSlotPlaysTheTargetLockedAndItsRestFrameOffersTheItem) {
    giveIcon("obj1");
    giveIcon("obj2");
    go("img9");
    drag("obj1", "side5");
    EXPECT_TRUE(shown("side5/st1"));
    EXPECT_EQ(frameOf("side5"), 1);
    drag("obj2", "side5");
    // The flag for the full target is set in the same release as the last fill, before its
    // animation has run.
    EXPECT_EQ(flag("hit11"), 1);
    EXPECT_TRUE(ctx->inputLocked());
    EXPECT_FALSE(shown("obj2"));
    frames(4);
    EXPECT_EQ(frameOf("side5"), 6);
    EXPECT_FALSE(ctx->inputLocked());
    tap("side5/firewood");
    EXPECT_TRUE(shown("obj7"));
}

TEST_F(Targets, ASelfJumpingSlotTargetCreatedSolvedRestsOnRWithTheRoomLive) {
    set("hit11");
    set("hit9");
    set("hit10");
    // hit11 marks the target as complete, so it goes directly to 6 without playing or locking. The
    // two slot flags alone are not what this test is about.
    go("img9");
    EXPECT_EQ(frameOf("side5"), 6);
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_TRUE(shown("side5/firewood"));
    set("itmtaken6");
    go("img2");
    go("img9");
    EXPECT_FALSE(shown("side5/firewood"));
}

TEST_F(Targets, AClickTargetOpensOnceAndATapAfterwardsChangesNothing) {
    go("img10");
    tap("side3");
    EXPECT_EQ(flag("hit13"), 1);
    frames(1);
    EXPECT_EQ(frameOf("side3"), 3);
    tap("side3/paper1");
    EXPECT_TRUE(shown("obj8"));
    // Moving the clip back by hand separates its frame from its flag. hit13 is still 1, so the tap
    // must leave it on frame 1.
    at("side3")->stopAt(1);  // were it moved, a tap must still not start it again
    tap("side3");
    EXPECT_EQ(frameOf("side3"), 1);
    EXPECT_TRUE(at("side3")->handCursor);
}

TEST_F(Targets, AClickTargetIsRestoredByItsGuardOnEntryAndAMarkClickStops) {
    set("hit13");
    set("hit14");
    go("img10");
    EXPECT_EQ(frameOf("side3"), 3);
    EXPECT_TRUE(shown("side3/paper1"));
    EXPECT_EQ(frameOf("side9"), 2);
    set("hit14", 0);
    // With hit14 back at 0, this entry shows side9 unmarked again, so the tap below has something
    // to change.
    go("img2");
    go("img10");
    tap("side9");
    EXPECT_EQ(frameOf("side9"), 2);
    EXPECT_FALSE(at("side9")->isPlaying());
}

TEST_F(Targets, APlainClickTargetComesToRestOnItsRestFrame) {
    go("img10");
    tap("leaf1");
    // Five frames are more than the way to 4 needs, so finding the leaf there shows that it stops
    // and does not run on.
    frames(5);
    EXPECT_EQ(frameOf("leaf1"), 4);
    EXPECT_FALSE(at("leaf1")->isPlaying());
}

TEST_F(Targets, TheSetsPickUpIsArmedOnceAndGivesItsItemOnce) {
    go("img10");
    tap("leaf1");
    // One leaf is not enough: naturee is armed only when both have been tapped.
    EXPECT_FALSE(at("naturee")->handCursor);
    tap("leaf2");
    EXPECT_TRUE(at("naturee")->handCursor);
    // Tapping both leaves again repeats the test on a set already complete, which must not arm the
    // pick-up a second time.
    tap("leaf1");
    tap("leaf2");
    tap("naturee");
    EXPECT_TRUE(shown("obj9"));
    EXPECT_EQ(flag("itmtaken8"), 1);
    EXPECT_FALSE(shown("naturee"));
    EXPECT_EQ(at("naturee")->onClick, nullptr);
    tap("leaf1");  // the test again: the taken item stays hidden, no second handler
    EXPECT_FALSE(shown("naturee"));
    EXPECT_EQ(at("naturee")->onClick, nullptr);
    // The leaves are restored to their rest frame on entry, and the complete set must not bring
    // the taken item back.
    go("img2");
    go("img10");
    EXPECT_EQ(frameOf("leaf1"), 4);
    EXPECT_FALSE(shown("naturee"));
    go("img1");
    EXPECT_EQ(frameOf("leaf1"), 4);  // the hub's copy
}

TEST_F(Targets, AStateMirrorJumpsByItselfAndHidesTheTakenItemButTakesNoTap) {
    go("img11");
    EXPECT_EQ(frameOf("holder/mirror"), 1);
    set("hit13");
    go("img2");
    // hit13 is the flag that opening side3 sets in img10, so the mirror in this view follows a
    // target in another one.
    go("img11");
    EXPECT_EQ(frameOf("holder/mirror"), 3);
    EXPECT_TRUE(shown("holder/mirror/pp"));
    // Its item can be seen but not taken here, since the mirror is closed to the mouse.
    EXPECT_FALSE(at("holder/mirror")->mouseEnabled);
    set("itmtaken7");
    go("img2");
    go("img11");
    EXPECT_FALSE(shown("holder/mirror/pp"));
}

TEST_F(PatchedRoom, AStateMirrorWithoutSelfJumpWaitsForTheRoom) {
    // The patch turns selfJump off and names the mirror in a view's restore list instead, so
    // reaching frame 3 depends on the room's restore and not on the clip.
    build([](nlohmann::json& j) {
        mk::test::instanceOf(j, "holder/mirror")["selfJump"] = false;
        j["views"][11]["restore"] = {{{"restore", "holder/mirror"}}};
    });
    set("hit13");
    go("img11");
    EXPECT_EQ(frameOf("holder/mirror"), 3);
}

}  // namespace
