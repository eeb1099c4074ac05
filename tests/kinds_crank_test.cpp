// The crank (an item placed, then turned by clicks round 2..5, frame 5 setting its flag) and
// the lock-less dial-lock clip that its flag arms.
#include "support/ThreeHubRoom.h"

using namespace mk;
using mk::test::PatchedThreeHubRoom;
using mk::test::ThreeHubRoom;

namespace {

struct CrankRoom : ThreeHubRoom {
    void placeItem() {
        go("img4");
        giveIcon("obj4");
        drag("obj4", "side3");
    }
};

TEST_F(CrankRoom, AClickBeforeTheItemIsPlacedDoesNothing) {
    go("img4");
    EXPECT_TRUE(at("side3")->handCursor);
    taps("side3", 3);
    EXPECT_EQ(frameOf("side3"), 1);
    EXPECT_EQ(flag("hit7"), 0);
}

TEST_F(CrankRoom, TheThirdClickReachesFiveAndSetsTheFlagTheFourthComesBackToTwo) {
    placeItem();
    ASSERT_EQ(flag("hit6"), 1);
    EXPECT_EQ(frameOf("side3"), 2);
    EXPECT_FALSE(shown("obj4"));
    taps("side3", 2);
    EXPECT_EQ(frameOf("side3"), 4);
    EXPECT_EQ(flag("hit7"), 0);
    tap("side3");
    EXPECT_EQ(frameOf("side3"), 5);
    EXPECT_EQ(flag("hit7"), 1);
    tap("side3");
    EXPECT_EQ(frameOf("side3"), 2);  // never rests on 6
    taps("side3", 4);
    EXPECT_EQ(frameOf("side3"), 2);
    EXPECT_EQ(flag("hit7"), 1);
}

TEST_F(CrankRoom, EnteringAgainShowsTheCrankOnTwoWhateverItsLastPosition) {
    placeItem();
    taps("side3", 2);
    ASSERT_EQ(frameOf("side3"), 4);
    go("img1");
    go("img4");
    EXPECT_EQ(frameOf("side3"), 2);
    tap("side3");
    EXPECT_EQ(frameOf("side3"), 3);
}

TEST_F(CrankRoom, TheHubCopyShowsTwoOnceTheItemIsPlacedAndIgnoresClicks) {
    go("img3");
    EXPECT_EQ(frameOf("side3"), 1);
    placeItem();
    go("img3");
    EXPECT_EQ(frameOf("side3"), 2);
    tap("side3");
    EXPECT_EQ(frameOf("side3"), 2);
    EXPECT_EQ(view(), "img3");
}

// --- the lock-less dial lock (dials bb1, a sequencer, on 10 and bb2 on 3; armed by hit7) ---

struct LocklessLock : ThreeHubRoom {
    void openSequence() {
        taps("lock/bb1", 9);
        taps("lock/bb2", 2);  // bb2 on 3: the click that completes the code
    }
};

TEST_F(LocklessLock, TheCodeSetWhileUnarmedOpensNothingAndLaterNeedsAFreshEntry) {
    go("img6");
    openSequence();
    EXPECT_EQ(frameOf("lock"), 1);
    set("hit7");
    tap("lock/bb2");  // the next click moves bb2 off its target
    EXPECT_EQ(frameOf("lock"), 1);
    go("img3");
    go("img6");
    EXPECT_EQ(frameOf("lock/bb1"), 1);
    openSequence();
    EXPECT_EQ(flag("hit8"), 1);
}

TEST_F(LocklessLock, TheRevealPlaysWithTheRoomLiveAndLeavingMidwayKeepsTheSolve) {
    set("hit7");
    go("img3");
    go("img6");
    openSequence();
    EXPECT_EQ(frameOf("lock"), 2);
    EXPECT_FALSE(ctx->inputLocked());
    frames(5);
    tap("closebtn");  // the room stays live during the reveal
    EXPECT_EQ(view(), "img3");
    EXPECT_EQ(flag("hit8"), 1);
    go("img6");
    EXPECT_EQ(frameOf("lock"), 15);
    EXPECT_TRUE(shown("lock/aani1"));
}

TEST_F(LocklessLock, EnteredSolvedItRestsOnFifteenWithLiveDialsOnOneAndReopens) {
    set("hit7");
    set("hit8");
    set("itmtaken21");
    go("img6");
    EXPECT_EQ(frameOf("lock"), 15);
    EXPECT_EQ(frameOf("lock/bb1"), 1);
    EXPECT_FALSE(shown("lock/aani1"));  // taken before
    EXPECT_TRUE(shown("lock/aani2"));
    openSequence();
    EXPECT_EQ(frameOf("lock"), 2);  // no not-yet-solved term: it plays again
    EXPECT_FALSE(ctx->inputLocked());
    frames(13);
    EXPECT_EQ(frameOf("lock"), 15);
    EXPECT_FALSE(shown("lock/aani1"));
}

TEST_F(PatchedThreeHubRoom, AClickThatLeavesEveryDialOnTargetReopensASolvedLock) {
    buildThreeHubs([](nlohmann::json& j) { mk::test::instanceOf(j, "lock")["targets"] = {10, 5}; });
    set("hit7");
    set("hit8");
    go("img6");
    taps("lock/bb2", 4);
    taps("lock/bb1", 9);
    EXPECT_EQ(frameOf("lock"), 2);
    frames(13);
    ASSERT_EQ(frameOf("lock"), 15);
    tap("lock/bb2");  // stays on its last frame, its target
    EXPECT_EQ(frameOf("lock/bb2"), 5);
    EXPECT_EQ(frameOf("lock"), 2);
}

}  // namespace
