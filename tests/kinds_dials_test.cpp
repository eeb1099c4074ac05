// Dial groups (handled by the room) and dial-lock clips (dials of their own).
#include "support/KindRoom.h"

using namespace mk;
using mk::test::KindRoom;
using mk::test::PatchedRoom;

namespace {

struct Dials : KindRoom {
    void turn(const std::string& dial, int times) {
        for (int i = 0; i < times; ++i) tap(dial);
    }
    void setGroupAa() { turn("aa1", 2); }  // aa1 on 3, aa2 stays on its target 1
};

TEST_F(Dials, ADialStepsForwardAndStaysOnItsLastFrame) {
    go("img4");
    turn("aa1", 7);
    EXPECT_EQ(frameOf("aa1"), 5);
}

TEST_F(Dials, AGroupSetRightBeforeItsArmingFlagsDoesNotSolve) {
    set("hit1");  // hit3 still 0
    go("img4");
    setGroupAa();
    EXPECT_EQ(flag("hit5"), 0);
    EXPECT_EQ(frameOf("bl1"), 1);
    set("hit3");
    tap("aa2");  // any further click steps a dial: aa2 leaves its target
    EXPECT_EQ(flag("hit5"), 0);
    go("img2");
    go("img4");
    EXPECT_EQ(frameOf("aa1"), 1);  // created anew
    setGroupAa();
    EXPECT_EQ(flag("hit5"), 1);
    EXPECT_EQ(frameOf("bl1"), 2);
}

TEST_F(Dials, ASolvedFrozenGroupNoLongerMovesAndIsRestoredOnEntryAndOnTheHub) {
    set("hit1");
    set("hit3");
    go("img4");
    setGroupAa();
    ASSERT_EQ(flag("hit5"), 1);
    turn("aa1", 1);
    turn("aa2", 1);
    EXPECT_EQ(frameOf("aa1"), 3);
    EXPECT_EQ(frameOf("aa2"), 1);
    go("img2");
    go("img4");
    EXPECT_EQ(frameOf("aa1"), 3);
    EXPECT_EQ(frameOf("bl1"), 2);
    turn("aa1", 1);
    EXPECT_EQ(frameOf("aa1"), 3);
    go("img1");
    EXPECT_EQ(frameOf("aa1"), 3);
    EXPECT_EQ(frameOf("bl1"), 2);
    EXPECT_EQ(at("aa1")->onClick, nullptr);  // the hub's copies are not armed
}

TEST_F(PatchedRoom, WithoutFreezeASolvedGroupsDialsStillStepButItSolvesOnce) {
    build([](nlohmann::json& j) {
        auto& g = mk::test::instanceOf(j, "aa");
        g["freeze"] = false;
        g["effect"] = {{{"count", "countNum"}}, {{"set", "hit5"}}};
        j["counters"] = {{{"name", "countNum"}, {"text", {{"name", "txt"}, {"symbol", "icon"}, {"x", 0}, {"y", 0}}}}};
        j["symbols"]["icon"]["text"] = {{"size", 10}};
    });
    set("hit1");
    set("hit3");
    go("img4");
    tap("aa1");
    tap("aa1");
    EXPECT_EQ(flag("countNum"), 1);
    tap("aa1");
    EXPECT_EQ(frameOf("aa1"), 4);
    go("img2");
    go("img4");
    tap("aa1");
    EXPECT_EQ(flag("countNum"), 1);  // the solved term keeps the effect to one run
}

TEST_F(Dials, ASolveThatLeavesTheViewRunsTheHubsEntryInsideTheClick) {
    set("hit5");
    set("hit6", 0);
    go("img5");
    tap("bb1");
    EXPECT_EQ(view(), "img1");
    EXPECT_EQ(flag("hit6"), 1);
    EXPECT_EQ(frameOf("door"), 2);  // started by the hub's restore
    EXPECT_TRUE(ctx->inputLocked());
}

// --- dial-lock clips ------------------------------------------------------------------------

struct Lock : KindRoom {
    void solve() {
        tap("lock1/d1");
        tap("lock1/d2");
        tap("lock1/d2");
    }
};

TEST_F(Lock, OpensOnlyWithItsArmingFlagAndLocksTheRoomWhileItPlays) {
    giveIcon("obj5");
    go("img6");
    solve();
    EXPECT_EQ(frameOf("lock1"), 1);
    go("img12");  // the clue sets hit16
    go("img6");
    solve();
    EXPECT_EQ(flag("hit17"), 1);
    EXPECT_EQ(frameOf("lock1"), 2);
    EXPECT_TRUE(ctx->inputLocked());
    EXPECT_FALSE(shown("obj5"));  // solve extras
    frames(13);
    EXPECT_EQ(frameOf("lock1"), 15);
    EXPECT_FALSE(ctx->inputLocked());
    tap("lock1/key2");
    EXPECT_TRUE(shown("obj4"));
}

TEST_F(Lock, CreatedSolvedItGoesStraightToFifteenWithItsDialsOnTarget) {
    set("hit17");
    go("img6");
    EXPECT_EQ(frameOf("lock1"), 15);
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_EQ(frameOf("lock1/d1"), 2);
    EXPECT_EQ(frameOf("lock1/d2"), 3);
    EXPECT_TRUE(at("lock1/key2")->handCursor);
}

struct LockVariant {
    const char* name;
    bool freeze, notYetSolved, restoreDials;
    int d1OnEntry;      // dial 1 when created solved
    int d1AfterClick;   // dial 1 after a click on it, solved
    bool reopens;       // a click leaving both dials on target plays it again
};

class LockOptions : public PatchedRoom, public ::testing::WithParamInterface<LockVariant> {};

TEST_P(LockOptions, EveryOptionOfTheTable) {
    LockVariant v = GetParam();
    build([&](nlohmann::json& j) {
        auto& l = mk::test::instanceOf(j, "lock1");
        l["freeze"] = v.freeze;
        l["notYetSolved"] = v.notYetSolved;
        l["restoreDials"] = v.restoreDials;
        l["targets"] = {2, 5};  // d2 on its last frame cannot be stepped off target
    });
    set("hit16");
    set("hit17");
    go("img6");
    ASSERT_EQ(frameOf("lock1"), 15);
    EXPECT_EQ(frameOf("lock1/d1"), v.d1OnEntry);
    if (!v.restoreDials) {
        // Put the dials on target by hand (frame 15 keeps them clickable).
        at("lock1/d1")->stopAt(1);
        at("lock1/d2")->stopAt(5);
    } else {
        at("lock1/d1")->stopAt(1);
    }
    tap("lock1/d1");
    EXPECT_EQ(frameOf("lock1/d1"), v.d1AfterClick);
    EXPECT_EQ(frameOf("lock1") == 2, v.reopens);
    EXPECT_EQ(ctx->inputLocked(), v.reopens);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LockOptions,
    ::testing::Values(LockVariant{"game2", true, true, true, 2, 1, false},
                      LockVariant{"game4", false, true, false, 1, 2, false},
                      LockVariant{"reopening", false, false, false, 1, 2, true},
                      LockVariant{"frozenNoTerm", true, false, true, 2, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
