// Reveal clips, doors, overview copies, marks and the hub's picture copies.
#include "support/KindRoom.h"

using namespace mk;
using mk::test::KindRoom;

namespace {

// A reveal or door reaches its open frame in two ways, and these tests hold them apart. Played, it
// locks input and sets flags on the frames it passes; restored on entry from flags already set, it
// jumps to rest and does neither. The hub, img1, shows copies of clips from other views that share
// only the flags with them. A flag set by a test shows in a view on the next entry, hence the many
// trips out and back.
struct Reveals : KindRoom {};

TEST_F(Reveals, ALockedRevealIgnoresEveryInputUntilItsLastFrame) {
    giveIcon("obj2");
    go("img2");
    // Plays the clip directly, without the drop that would normally open it.
    at("side1")->playFrom(2);
    EXPECT_TRUE(ctx->inputLocked());  // frame 2 ran inside the call
    // The loop checks frames 3, 4 and 5, one step each; the single frame after it reaches 6, where
    // the lock goes.
    for (int f = 3; f < 6; ++f) {
        frames(1);
        ASSERT_EQ(frameOf("side1"), f);
        tap("closebtn");
        EXPECT_EQ(view(), "img2") << "frame " << f;
        EXPECT_TRUE(ctx->inputLocked());
    }
    frames(1);
    EXPECT_EQ(frameOf("side1"), 6);
    EXPECT_FALSE(at("side1")->isPlaying());
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_EQ(flag("hit2"), 1);  // its frame-F flag, passed on the way
    tap("side1/key1");
    EXPECT_TRUE(shown("obj1"));
    EXPECT_EQ(flag("itmtaken"), 1);
    // The same button was ignored during the reveal, so it was the lock that held it back.
    tap("closebtn");
    EXPECT_EQ(view(), "img1");
}

TEST_F(Reveals, ARestoreNeverLocksAndNeverSetsTheFrameFlag) {
    set("hit1");
    // The jump to 6 skips the frame that sets hit2, so the flag stays 0; the played reveal above
    // ends with it at 1.
    go("img2");
    EXPECT_EQ(frameOf("side1"), 6);
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_EQ(flag("hit2"), 0);
    EXPECT_TRUE(shown("side1/key1"));
    EXPECT_TRUE(at("side1/key1")->handCursor);
}

TEST_F(Reveals, ARestoredRevealHidesAnItemAlreadyTaken) {
    set("hit1");
    set("itmtaken");
    // Two flags work together: hit1 opens the clip and itmtaken hides the key inside it.
    go("img2");
    EXPECT_FALSE(shown("side1/key1"));
}

TEST_F(Reveals, TheHubsPictureCopyShowsTheOpenFrameWithoutTouchingTheLock) {
    set("hit1");
    go("img2");
    // The hub's copy is restored on this entry, after hit1 was set.
    go("img1");
    EXPECT_EQ(frameOf("side1"), 6);
    EXPECT_TRUE(shown("side1/key1"));
    EXPECT_EQ(at("side1/key1")->onClick, nullptr);  // a copy offers nothing
    set("itmtaken");
    go("img2");
    go("img1");
    EXPECT_FALSE(shown("side1/key1"));
}

TEST_F(Reveals, AHubStartsAnOrderedDoorAndCopiesRestoredAfterItKeepTheLock) {
    set("hit6");
    set("hit1");  // the picture copy of side1 is restored after the door starts
    go("img2");
    // With hit6 set and hit7 still 0, entering the hub is enough to start the door.
    go("img1");
    EXPECT_EQ(frameOf("door"), 2);
    EXPECT_TRUE(at("door")->isPlaying());
    EXPECT_TRUE(ctx->inputLocked());
    // Three frames take the door from 2 to 5, where hit7 is set but input is still locked. The
    // fourth reaches 6 and frees it.
    frames(3);
    EXPECT_EQ(flag("hit7"), 1);  // frame 5
    EXPECT_TRUE(ctx->inputLocked());
    frames(1);
    EXPECT_EQ(frameOf("door"), 6);
    EXPECT_FALSE(ctx->inputLocked());
    tap("door/keyclick");
    EXPECT_EQ(view(), "img3");
}

TEST_F(Reveals, AnOpenedDoorIsShownOpenAndItsHotspotHidesOnceTheItemIsTaken) {
    set("hit6");
    set("hit7");
    go("img2");
    // hit7 marks the door as already opened, so this entry rests on 6 at once instead of playing
    // from 2 as in the test before.
    go("img1");
    EXPECT_EQ(frameOf("door"), 6);
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_TRUE(shown("door/keyclick"));
    set("itmtaken1");
    go("img2");
    go("img1");
    EXPECT_EQ(frameOf("door"), 6);
    EXPECT_FALSE(shown("door/keyclick"));
}

TEST_F(Reveals, TakingTheItemFromTheOverviewCopyLeavesTheCloseUpOpenAndEmpty) {
    set("hit11");
    go("img2");
    go("img1");
    EXPECT_EQ(frameOf("side7"), 5);
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_TRUE(shown("side7/swardclick"));
    // The clip has two separate children: sward gives the item, while swardclick leads to the
    // close-up.
    tap("side7/sward");
    EXPECT_TRUE(shown("obj3"));
    EXPECT_EQ(flag("itmtaken2"), 1);
    // Its hotspot goes on the next arming, as on the next entry.
    go("img2");
    go("img1");
    EXPECT_FALSE(shown("side7/swardclick"));
    EXPECT_FALSE(shown("side7/sward"));
    // The close-up's side7 was never touched; it is empty because it reads the same taken flag as
    // the hub's copy.
    go("img3");
    EXPECT_EQ(frameOf("side7"), 5);
    EXPECT_FALSE(shown("side7/sward"));
}

TEST_F(Reveals, TheOverviewCopysHotspotLeadsToTheCloseUp) {
    set("hit11");
    go("img2");
    go("img1");
    tap("side7/swardclick");
    EXPECT_EQ(view(), "img3");
}

TEST_F(Reveals, AMarkRestsOnItsFirstStateUntilItsFlagMovesIt) {
    go("img4");
    EXPECT_EQ(frameOf("bl1"), 1);
    set("hit5");
    // bl1 is rebuilt on entry, so the new flag needs a trip away before it shows.
    go("img2");
    go("img4");
    EXPECT_EQ(frameOf("bl1"), 2);
    go("img1");
    EXPECT_EQ(frameOf("bl1"), 2);  // the hub's copy
}

using mk::test::PatchedRoom;

TEST_F(PatchedRoom, AMarkWithSelfRestoresItselfWhenCreated) {
    // The patch edits the room's JSON before it is built. It turns on self and leaves a restore
    // list that names aa but not bl1, so frame 2 can only come from the mark itself.
    build([](nlohmann::json& j) {
        mk::test::instanceOf(j, "bl1")["self"] = true;
        j["views"][4]["restore"] = nlohmann::json::array({nlohmann::json{{"restore", "aa"}}});
    });
    set("hit5");
    go("img4");
    EXPECT_EQ(frameOf("bl1"), 2);
}

}  // namespace
