#include "platform/display/Stage.h"

#include <functional>

namespace mk {

Stage::Stage() {
    auto s = makeSymbol("stage");
    root_ = Clip::create(s, "stage");
    root_->markAsStageRoot();
}

namespace {

// Whether anything `c` draws (its own shape or a visible descendant's) lies under `p`, given in
// c's parent's coordinates. Input switches do not matter here: this is the shape of a clip that
// keeps its children from input and takes their hits itself.
bool shapeContains(const Clip& c, Point p) {
    if (!c.visible) return false;
    Point local = c.transform.matrix().inverted().apply(p);
    if (c.hitsOwnShape(local)) return true;
    for (auto& ch : c.children())
        if (shapeContains(*ch, local)) return true;
    return false;
}

}  // namespace

// Topmost first: children from the last drawn to the first, then the clip's own art. A clip
// whose input switch is off is never the target, but its children may be; a clip that keeps
// its children from input takes their hits itself.
Clip* Stage::hitTestIn(Clip& c, Point p) const {
    if (!c.visible) return nullptr;
    Point local = c.transform.matrix().inverted().apply(p);
    if (!c.mouseChildren) {
        if (!c.mouseEnabled) return nullptr;
        for (auto& ch : c.children())
            if (shapeContains(*ch, local)) return &c;
        return c.hitsOwnShape(local) ? &c : nullptr;
    }
    for (int i = c.numChildren() - 1; i >= 0; --i)
        if (Clip* hit = hitTestIn(*c.children()[i], local)) return hit;
    return c.mouseEnabled && c.hitsOwnShape(local) ? &c : nullptr;
}

Clip* Stage::hitTest(Point p) const {
    Clip* hit = hitTestIn(*root_, p);
    return hit == root_.get() ? nullptr : hit;
}

bool Stage::handCursorAt(Point p) const {
    for (Clip* c = hitTest(p); c; c = c->parent())
        if (c->handCursor && c->hasPointerHandlers()) return true;
    return false;
}

void Stage::expectSoon(const std::string& name, SymbolPtr symbol, const Matrix& at) {
    if (symbol)
        expected_[name] = {std::move(symbol), at};
    else
        expected_.erase(name);
}

void Stage::noteExpectedMade(const std::string& name) {
    if (auto it = expected_.find(name); it != expected_.end()) it->second.made = true;
}

bool Stage::expectedMade(const std::string& name) const {
    auto it = expected_.find(name);
    return it != expected_.end() && it->second.made;
}

void Stage::bubble(Clip* target, PointerHandler Clip::*which, PointerEvent& ev) {
    // Handlers may remove clips from the tree: hold the whole chain while it runs.
    std::vector<ClipPtr> chain;
    for (Clip* c = target; c; c = c->parent()) chain.push_back(c->shared_from_this());
    for (auto& c : chain) {
        PointerHandler h = (*c).*which;  // copied: a handler may replace itself
        if (h) h(*c, ev);
        if (ev.stopped) break;
    }
}

void Stage::pointerDown(Point p, int pointerId) {
    if (activePointer_ >= 0) return;  // a second finger while one is down is ignored
    activePointer_ = pointerId;
    pointer_ = p;
    Clip* target = hitTest(p);
    pressed_ = target ? target->weak_from_this() : ClipWeak{};
    if (!target) return;
    PointerEvent ev{p};
    bubble(target, &Clip::onPress, ev);
}

void Stage::pointerMove(Point p, int pointerId) {
    if (activePointer_ >= 0 && pointerId != activePointer_) return;
    pointer_ = p;
    if (ClipPtr d = dragged_.lock()) {
        if (Clip* parent = d->parent()) {
            Point local = parent->stageToLocal(p);
            d->setPosition(local.x + dragOffset_.x, local.y + dragOffset_.y);
        }
    }
}

void Stage::pointerUp(Point p, int pointerId) {
    if (activePointer_ < 0 || pointerId != activePointer_) return;
    pointerMove(p, pointerId);
    activePointer_ = -1;
    ClipPtr pressed = pressed_.lock();
    pressed_.reset();
    PointerEvent ev{p};
    // The dragged clip always hears the release, wherever the pointer is.
    if (ClipPtr d = dragged_.lock()) {
        if (d->onRelease) {
            PointerHandler h = d->onRelease;
            h(*d, ev);
        }
        return;
    }
    Clip* target = hitTest(p);
    if (!target) return;
    ClipPtr hold = target->shared_from_this();
    bubble(target, &Clip::onRelease, ev);
    // A click is a press and a release on the same clip (or inside it).
    if (!pressed || !target->onStage()) return;
    for (Clip* c = target; c; c = c->parent())
        if (c == pressed.get()) {
            PointerEvent click{p};
            bubble(pressed.get(), &Clip::onClick, click);
            return;
        }
}

void Stage::pointerCancel() {
    if (activePointer_ < 0) return;
    activePointer_ = -1;
    pressed_.reset();
    if (ClipPtr d = dragged_.lock()) {
        PointerEvent ev{pointer_};
        ev.cancelled = true;
        if (d->onRelease) {
            PointerHandler h = d->onRelease;
            h(*d, ev);
        }
        dragged_.reset();
    }
}

void Stage::startDrag(Clip& clip) {
    dragged_ = clip.weak_from_this();
    Point local = clip.parent() ? clip.parent()->stageToLocal(pointer_) : pointer_;
    dragOffset_ = {clip.transform.x - local.x, clip.transform.y - local.y};
}

void Stage::stopDrag() { dragged_.reset(); }

void Stage::advanceTimelines() {
    // Collect first: scripts run by the steps change the tree. A clip is stepped only while it
    // is still on the display when its turn comes.
    std::vector<ClipWeak> playing;
    std::function<void(Clip&)> collect = [&](Clip& c) {
        if (c.isPlaying()) playing.push_back(c.weak_from_this());
        for (auto& ch : c.children()) collect(*ch);
    };
    collect(*root_);
    for (auto& w : playing)
        if (ClipPtr c = w.lock(); c && c->onStage()) c->advanceTimeline();
}

namespace {
bool anyClip(const Clip& c, const std::function<bool(const Clip&)>& test) {
    if (test(c)) return true;
    for (auto& ch : c.children())
        if (anyClip(*ch, test)) return true;
    return false;
}
}  // namespace

bool Stage::anyClipPlaying() const {
    return anyClip(*root_, [](const Clip& c) { return c.isPlaying() && !c.hasLooped() && c.totalFrames() > 1; });
}

bool Stage::anyClipSteps() const {
    return anyClip(*root_, [](const Clip& c) { return c.isPlaying() && c.totalFrames() > 1; });
}

}  // namespace mk
