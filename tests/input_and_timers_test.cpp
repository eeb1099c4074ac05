// Pointer routing, dragging, tweens and delayed calls under virtual time.
#include <gtest/gtest.h>

#include "platform/display/Engine.h"

using namespace mk;

namespace {

// The hit area starts at the clip's own origin, so a 100 by 100 box placed at (50, 50) takes hits
// from 50 to 150 on both axes.
std::shared_ptr<Symbol> box(double w, double h, int n = 1) {
    auto s = makeSymbol("box", n);
    s->hitArea = Rect{0, 0, w, h};
    return s;
}

// The engine stands before the stage because members are built in declaration order and the
// reference is bound to a stage the engine hands out.
struct Input : ::testing::Test {
    Engine engine{Services{}};
    Stage& stage = engine.stage();
    std::vector<std::string> log;

    // The position is relative to the parent. Each clip that hears a click appends its own name,
    // so the log shows bubbling as well as the target, in the order the handlers ran.
    ClipPtr add(Clip& parent, const std::string& name, double x, double y, double w = 100, double h = 100) {
        auto c = Clip::create(box(w, h), name);
        c->setPosition(x, y);
        c->onClick = [this, name](Clip&, PointerEvent&) { log.push_back(name); };
        parent.addChild(c);
        return c;
    }
    void tap(double x, double y) {
        stage.pointerDown({x, y});
        stage.pointerUp({x, y});
    }
};

}  // namespace

// (60, 60) lies in both boxes and only the one added later logs it; (10, 10) lies in the lower box
// alone. Siblings do not share a click.
TEST_F(Input, TopmostClipTakesTheClick) {
    add(stage.root(), "under", 0, 0);
    add(stage.root(), "over", 50, 50);
    tap(60, 60);
    tap(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"over", "under"}));
}

TEST_F(Input, InputSwitchesBlockAClipAndItsChildren) {
    auto room = add(stage.root(), "room", 0, 0, 400, 400);
    add(*room, "hotspot", 10, 10, 50, 50);
    add(stage.root(), "menu", 500, 0);
    room->mouseEnabled = false;
    room->mouseChildren = false;  // the room's own lock
    tap(20, 20);
    tap(510, 10);  // controls outside the room stay live
    EXPECT_EQ(log, (std::vector<std::string>{"menu"}));
    // Only the children's switch is turned back on. The room still has mouseEnabled false, yet it
    // logs the bubbled click, so that switch keeps a clip from being the target but not from
    // hearing its children's clicks.
    room->mouseChildren = true;
    tap(20, 20);  // the click bubbles from the hotspot to the room
    EXPECT_EQ(log, (std::vector<std::string>{"menu", "hotspot", "room"}));
}

TEST_F(Input, ParentThatKeepsItsChildrenTakesTheirHits) {
    auto button = add(stage.root(), "button", 0, 0, 10, 10);
    // The label covers 100 to 150, well outside the button's own 10 by 10 area, so the button can
    // only be hit at (120, 120) through its child.
    add(*button, "label", 100, 100, 50, 50);
    button->mouseChildren = false;
    tap(120, 120);
    EXPECT_EQ(log, (std::vector<std::string>{"button"}));
}

TEST_F(Input, AButtonsShapeIncludesEveryVisibleDescendantWhateverTheirSwitches) {
    auto button = add(stage.root(), "button", 0, 0, 10, 10);
    auto face = add(*button, "face", 100, 0, 10, 10);
    // The offsets add up to (100, 100) on the stage, so the glyph alone covers (120, 120); the
    // point is outside the areas of both the face and the button.
    add(*face, "glyph", 0, 100, 50, 50);
    button->mouseChildren = false;
    face->mouseChildren = false;
    face->mouseEnabled = false;
    tap(120, 120);
    EXPECT_EQ(log, (std::vector<std::string>{"button"}));
}

TEST_F(Input, HiddenClipsTakeNoInputAndClickNeedsPressAndReleaseOnTheSameClip) {
    auto a = add(stage.root(), "a", 0, 0);
    add(stage.root(), "b", 200, 0);
    a->visible = false;
    tap(10, 10);
    stage.pointerDown({210, 10});
    // The press was on "b" and the release is over no clip, as "a" ends at y 100, so neither half
    // makes a click.
    stage.pointerUp({10, 300});
    EXPECT_TRUE(log.empty());
}

TEST_F(Input, DragFollowsThePointerWithThePressOffsetAndAlwaysHearsTheRelease) {
    auto icon = add(stage.root(), "obj1", 100, 100, 40, 40);
    // No pointer position in this test is negative, so a release handler that did not run would
    // leave -1 and fail the last check.
    Point released{-1, -1};
    icon->onPress = [this](Clip& c, PointerEvent&) { stage.startDrag(c); };
    icon->onRelease = [&](Clip& c, PointerEvent& e) {
        released = e.stage;
        stage.stopDrag();
        EXPECT_FALSE(e.cancelled);
        (void)c;
    };
    // The press is 10 right of and 20 below the icon's corner at (100, 100). Keeping that offset,
    // a move to (310, 220) puts the corner at (300, 200).
    stage.pointerDown({110, 120});
    stage.pointerMove({310, 220});
    EXPECT_DOUBLE_EQ(icon->transform.x, 300);
    EXPECT_DOUBLE_EQ(icon->transform.y, 200);
    stage.pointerUp({700, 470});  // far from the icon's old place
    EXPECT_DOUBLE_EQ(released.x, 700);
}

TEST_F(Input, SecondFingerIsIgnoredWhileOneDrags) {
    auto icon = add(stage.root(), "obj1", 100, 100, 40, 40);
    add(stage.root(), "other", 500, 300);
    icon->onPress = [this](Clip& c, PointerEvent&) { stage.startDrag(c); };
    stage.pointerDown({110, 110}, 1);
    // Pointer 2 presses and releases on "other", which would log a click if it were heard, and its
    // move would shift the icon if it could take over the drag of pointer 1.
    stage.pointerDown({510, 310}, 2);
    stage.pointerMove({600, 0}, 2);
    stage.pointerUp({510, 310}, 2);
    EXPECT_DOUBLE_EQ(icon->transform.x, 100);
    EXPECT_TRUE(log.empty());
}

TEST_F(Input, CancelledPointerEndsTheDragWithACancelledRelease) {
    auto icon = add(stage.root(), "obj1", 100, 100, 40, 40);
    bool cancelled = false;
    icon->onPress = [this](Clip& c, PointerEvent&) { stage.startDrag(c); };
    // This handler does not call stopDrag, so the null drag below shows that the cancel itself
    // ends the drag.
    icon->onRelease = [&](Clip&, PointerEvent& e) { cancelled = e.cancelled; };
    stage.pointerDown({110, 110});
    stage.pointerCancel();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(stage.dragged(), nullptr);
    EXPECT_FALSE(stage.pointerIsDown());
}

TEST_F(Input, OverlapsIsABoundingBoxTest) {
    auto a = add(stage.root(), "a", 0, 0, 50, 50);
    auto b = add(stage.root(), "b", 49, 49, 10, 10);
    // This box starts at x 50, exactly where "a" ends; a shared edge is no overlap, while "b" at
    // 49 reaches one unit inside.
    auto c = add(stage.root(), "c", 50, 0, 10, 10);
    EXPECT_TRUE(a->overlaps(*b));
    EXPECT_FALSE(a->overlaps(*c));
}

TEST_F(Input, HandCursorShowsOverClipsWithHandlersThatAskForIt) {
    auto a = add(stage.root(), "a", 0, 0);
    EXPECT_FALSE(stage.handCursorAt({10, 10}));
    a->handCursor = true;
    EXPECT_TRUE(stage.handCursorAt({10, 10}));
}

TEST_F(Input, TweenMovesOverItsDurationThenCompletes) {
    auto c = add(stage.root(), "tile", 0, 0);
    int done = 0;
    // The duration is in seconds but tick counts milliseconds, so two ticks of 250 make up the
    // whole 0.5.
    engine.scheduler().tween(c, 0.5, {.x = 100.0, .y = 50.0}, [&] { ++done; });
    engine.tick(250);
    EXPECT_GT(c->transform.x, 50);  // eased out: past the half way at half time
    EXPECT_LT(c->transform.x, 100);
    EXPECT_EQ(done, 0);
    engine.tick(250);
    EXPECT_DOUBLE_EQ(c->transform.x, 100);
    EXPECT_DOUBLE_EQ(c->transform.y, 50);
    EXPECT_EQ(done, 1);
    engine.tick(500);
    EXPECT_EQ(done, 1);
}

TEST_F(Input, TweenAndDelayedCallOfAClipThatIsGoneDoNothing) {
    auto c = add(stage.root(), "board", 0, 0);
    int calls = 0;
    engine.scheduler().tween(c, 0.5, {.x = 100.0}, [&] { ++calls; });
    engine.scheduler().after(300, [&] { ++calls; }, c);
    // The local pointer still keeps the clip alive. Gone here means taken off the stage, and that
    // is enough to drop both the tween and the call tied to the clip.
    stage.root().removeChild(c.get());
    engine.tick(1000);
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ(c->transform.x, 0);
    EXPECT_TRUE(engine.scheduler().idle());
}

TEST_F(Input, DelayedCallsFireOnceInOrderAtTheirTime) {
    std::vector<int> order;
    // The later call is scheduled first, so the order seen comes from the due times. Ticks of 99
    // and 1 pin the first call to exactly 100, and the last tick would catch a repeat.
    engine.scheduler().after(300, [&] { order.push_back(300); });
    engine.scheduler().after(100, [&] { order.push_back(100); });
    engine.tick(99);
    EXPECT_TRUE(order.empty());
    engine.tick(1);
    EXPECT_EQ(order, std::vector<int>{100});
    engine.tick(500);
    engine.tick(500);
    EXPECT_EQ(order, (std::vector<int>{100, 300}));
}
