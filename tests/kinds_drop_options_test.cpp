// Drop rules: a finish delayed by 500 ms, twin targets that take either of two icons, a slot
// target whose slots show only once it was opened, and a mark that restores itself.
#include "support/AdditionsRoom.h"

using namespace mk;

namespace {

// Each test gives icons, goes to a view, drags icons onto targets, then moves time on with waitMs
// or frames and reads flags, frames and visibility. The result of a drop is kept in flags, while
// the clip on show belongs to the current view. Several tests therefore leave and come back to
// check that the state is rebuilt from the flags. Delayed finishes run on the scheduler, so they
// can come due after the view or even the level has gone.
struct DropOptions : mk::test::AdditionsRoom {};

TEST_F(DropOptions, EitherOrderOfTheTwoItemsFinishes500msAfterTheSecond) {
    // Both orders must end alike. Each pass builds its own room, because hit6 ends a pass at 1 and
    // the next pass first expects 0.
    for (bool wormFirst : {true, false}) {
        buildAdditions();
        giveIcon("obj1");
        giveIcon("obj2");
        go("img2");
        drag(wormFirst ? "obj1" : "obj2", "owl");
        waitMs(1000);  // one item alone schedules nothing
        EXPECT_EQ(flag("hit6"), 0);
        drag(wormFirst ? "obj2" : "obj1", "owl");
        // 450 ms is short of the delay and the next 100 ms make 550, so the finish has to fall
        // between the two checks, counted from the second drop.
        waitMs(450);
        EXPECT_EQ(flag("hit6"), 0) << wormFirst;
        waitMs(100);
        EXPECT_EQ(flag("hit6"), 1) << wormFirst;
        frames(4);
        EXPECT_EQ(frameOf("owl"), 8);
        EXPECT_FALSE(at("owl")->isPlaying());
        EXPECT_FALSE(shown("obj1"));
        EXPECT_FALSE(shown("obj2"));
        // Takes this pass's level off the stage before the next buildAdditions puts up another.
        stage.root().removeChild(level.get());
    }
}

TEST_F(DropOptions, LaterDropsAfterTheFinishScheduleNothing) {
    giveIcon("obj1");
    giveIcon("obj2");
    go("img2");
    drag("obj1", "owl");
    drag("obj2", "owl");
    waitMs(600);
    frames(4);
    // The count is taken as a baseline once the finish is over, not assumed to be zero, so only
    // calls added by the later drop and press can change it.
    size_t pending = engine.scheduler().pendingCalls();
    giveIcon("obj1");
    drag("obj1", "owl");
    press("obj3");
    waitMs(600);
    EXPECT_EQ(engine.scheduler().pendingCalls(), pending);
    EXPECT_EQ(frameOf("owl"), 8);
}

TEST_F(DropOptions, LeavingWithinTheDelayStillFinishesAndTheHubsOwnOwlPlaysIt) {
    giveIcon("obj1");
    giveIcon("obj2");
    go("img2");
    drag("obj1", "owl");
    drag("obj2", "owl");
    // The view changes with the whole delay still to run, so the finish comes due in img1 and has
    // to act on the owl found there.
    go("img1");
    waitMs(600);
    EXPECT_EQ(flag("hit6"), 1);
    frames(4);
    EXPECT_EQ(frameOf("owl"), 8);  // the hub's owl, resting on its last frame
    EXPECT_FALSE(at("owl")->isPlaying());
    go("img2");
    // No frames run between entering and this check, so the close-up's owl must be placed on 8
    // directly, not played up to it.
    EXPECT_EQ(frameOf("owl"), 8);
    tap("owl/key");
    EXPECT_TRUE(shown("obj3"));
}

TEST_F(DropOptions, AViewWithoutTheTargetOnlyGetsTheFlag) {
    giveIcon("obj1");
    giveIcon("obj2");
    go("img2");
    drag("obj1", "owl");
    drag("obj2", "owl");
    // img9 has no owl. The finish must still record hit6 there and must not pull the player back
    // to img2.
    go("img9");
    waitMs(600);
    EXPECT_EQ(flag("hit6"), 1);
    EXPECT_EQ(view(), "img9");
}

TEST_F(DropOptions, TheFinishIsSkippedWhenTheLevelIsGone) {
    giveIcon("obj1");
    giveIcon("obj2");
    go("img2");
    drag("obj1", "owl");
    drag("obj2", "owl");
    // This pointer keeps the room alive past level.reset(), so the finish is tested against a room
    // that exists but has lost its level. The level leaves the stage first, since level.get() is
    // null after the reset.
    ClipPtr keepRoom = room->shared_from_this();
    stage.root().removeChild(level.get());
    level.reset();
    waitMs(600);
    EXPECT_EQ(ctx->flag("hit6"), 0);
}

TEST_F(DropOptions, EitherTwinIconFillsEitherTwinTargetAndTheOtherTargetTakesTheOther) {
    for (const char* first : {"obj9", "obj10"}) {
        buildAdditions();
        // Going through std::string compares the text; comparing two const char* would compare
        // addresses.
        const char* second = std::string(first) == "obj9" ? "obj10" : "obj9";
        giveIcon("obj9");
        giveIcon("obj10");
        go("img4");
        drag(first, "t2");
        EXPECT_EQ(frameOf("t2"), 2);
        EXPECT_FALSE(shown(first));
        EXPECT_TRUE(shown(second));
        drag(second, "t2");  // the filled twin takes nothing more
        // The refused icon stays in view, which is what lets the next drag offer it to t1.
        EXPECT_TRUE(shown(second));
        drag(second, "t1");
        EXPECT_EQ(frameOf("t1"), 2);
        EXPECT_FALSE(shown("obj9"));
        EXPECT_FALSE(shown("obj10"));
        // Which flag belongs to which target does not matter here: with both at 1 the sum is 2 for
        // either order.
        EXPECT_EQ(flag("hit15") + flag("hit16"), 2);
        stage.root().removeChild(level.get());
    }
}

TEST_F(DropOptions, ASlotItemBeforeTheOpenerDoesNothingAndAfterItShowsAtOnceAndStays) {
    giveIcon("obj5");
    giveIcon("obj4");
    go("img3");
    EXPECT_EQ(frameOf("chest"), 1);
    EXPECT_FALSE(shown("chest/m1"));  // closed: no mark, though the art has them on frame 1
    EXPECT_FALSE(shown("chest/m2"));
    // obj4 is the opener, so obj5 dropped on the closed chest is refused: it stays on show and its
    // flag stays 0.
    drag("obj5", "chest");
    EXPECT_TRUE(shown("obj5"));
    EXPECT_EQ(flag("hit11"), 0);
    drag("obj4", "chest");
    EXPECT_EQ(frameOf("chest"), 2);
    // The chest is open now, yet m1 is still hidden: the refused drop was not remembered and obj5
    // has to be dropped again.
    EXPECT_FALSE(shown("chest/m1"));
    drag("obj5", "chest");
    EXPECT_TRUE(shown("chest/m1"));
    EXPECT_FALSE(shown("obj5"));
    // Leaving and returning makes the chest show its state from the flags: open on frame 2, with
    // m1 filled and m2, never filled, hidden.
    go("img1");
    go("img3");
    EXPECT_EQ(frameOf("chest"), 2);
    EXPECT_TRUE(shown("chest/m1"));
    EXPECT_FALSE(shown("chest/m2"));
}

TEST_F(DropOptions, TheFinalItemBeforeEverySlotDoesNothingAndAfterTheLastCompletes) {
    for (auto* i : {"obj4", "obj5", "obj6", "obj7"}) giveIcon(i);
    go("img3");
    drag("obj4", "chest");
    drag("obj5", "chest");
    // obj6 has not been dropped yet, so one slot is empty and the final item is refused. The same
    // drag works once obj6 is in.
    drag("obj7", "chest");
    EXPECT_EQ(frameOf("chest"), 2);
    EXPECT_EQ(flag("hit13"), 0);
    drag("obj6", "chest");
    drag("obj7", "chest");
    // The flag is set in the release itself, before a frame has run. The lock follows one frame
    // later on 3, and three more frames bring the chest to 6 with input back on.
    EXPECT_EQ(flag("hit13"), 1);
    frames(1);
    EXPECT_TRUE(ctx->inputLocked());  // from frame 3
    frames(3);
    EXPECT_EQ(frameOf("chest"), 6);
    EXPECT_FALSE(ctx->inputLocked());
    go("img1");
    go("img3");
    EXPECT_EQ(frameOf("chest"), 6);
    EXPECT_FALSE(ctx->inputLocked());
}

TEST_F(DropOptions, ASelfRestoringMarkMarkedOnceShowsItOnEveryLaterEntry) {
    giveIcon("obj8");
    go("img4");
    EXPECT_EQ(frameOf("ghost"), 1);
    drag("obj8", "ghost");
    EXPECT_EQ(frameOf("ghost"), 2);
    // Two rounds, so that the mark is seen to restore itself on each entry and not just on the
    // first one after the drop.
    for (int i = 0; i < 2; ++i) {
        go("img1");
        go("img4");
        EXPECT_EQ(frameOf("ghost"), 2);
        EXPECT_FALSE(at("ghost")->isPlaying());
    }
}

}  // namespace
