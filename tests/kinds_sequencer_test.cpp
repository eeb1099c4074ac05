// Sequencer dials: ten positions that wrap, a child animation started on every position but the
// first, in a room dial group and inside a dial-lock clip.
#include "support/ThreeHubRoom.h"

using namespace mk;
using mk::test::ThreeHubRoom;

namespace {

struct Sequencer : ThreeHubRoom {
    void SetUp() override {
        ThreeHubRoom::SetUp();
        go("img8");
    }
    int child(int k) { return frameOf("ff1/m" + std::to_string(k)); }
};

TEST_F(Sequencer, CountsOneToTenAndWrapsToOneNeverShowingEleven) {
    EXPECT_EQ(frameOf("ff1"), 1);
    taps("ff1", 9);
    EXPECT_EQ(frameOf("ff1"), 10);
    tap("ff1");
    EXPECT_EQ(frameOf("ff1"), 1);
    EXPECT_FALSE(at("ff1")->isPlaying());
    taps("ff1", 10);
    EXPECT_EQ(frameOf("ff1"), 1);
}

TEST_F(Sequencer, EachPositionButTheFirstStartsItsChildOnce) {
    tap("ff1");  // position 2 starts m1
    EXPECT_EQ(child(1), 2);
    EXPECT_TRUE(at("ff1/m1")->isPlaying());
    for (int k = 2; k <= 9; ++k) EXPECT_EQ(child(k), 1) << k;
    frames(3);
    EXPECT_EQ(child(1), 3);  // played once, holding its last picture
    EXPECT_FALSE(at("ff1/m1")->isPlaying());
    taps("ff1", 9);  // through 10 back to 1: position 1 starts nothing new
    EXPECT_EQ(child(9), 2);
    EXPECT_EQ(child(1), 3);
}

TEST_F(Sequencer, AGroupNeedingTenIsSolvedByNineClicksAndMissedByTen) {
    taps("ff1", 10);  // on 1 again
    tap("ff2");       // ff2 on its target 2: the test reads 1 on ff1
    EXPECT_EQ(flag("hit26"), 0);
    taps("ff1", 9);
    EXPECT_EQ(frameOf("ff1"), 10);
    EXPECT_EQ(flag("hit26"), 1);
    tap("ff1");  // frozen once solved
    EXPECT_EQ(frameOf("ff1"), 10);
}

TEST_F(Sequencer, StopAtAPositionStartsItsChildAndPlayingRunsThroughToRestOnOne) {
    at("ff1")->stopAt(5);
    EXPECT_EQ(child(4), 2);
    at("ff1")->stopAt(1);
    EXPECT_EQ(child(4), 2);  // stopAt 1 starts nothing
    at("ff1")->playFrom(2);
    frames(10);
    EXPECT_EQ(frameOf("ff1"), 1);
    EXPECT_FALSE(at("ff1")->isPlaying());
    EXPECT_GE(child(9), 2);
}

TEST_F(Sequencer, ASequencerInsideADialLockClipWrapsToo) {
    go("img6");
    taps("lock/bb1", 10);
    EXPECT_EQ(frameOf("lock/bb1"), 1);
    EXPECT_EQ(frameOf("lock"), 1);
}

}  // namespace
