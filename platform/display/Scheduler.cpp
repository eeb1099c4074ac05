/*
 * Keeps delayed calls and tweens in two lists and works them off as the loop hands in the current
 * time. Both are stamped with the time of the latest advance, so a tween started by a delayed call
 * in the same tick takes its first step at progress 0. Due or active entries leave their list
 * before callbacks run, so callbacks may add new ones.
 */
#include "platform/display/Scheduler.h"

#include <algorithm>

namespace mk {

double Scheduler::ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Halfway through the time, 1 - 0.5 * 0.5 gives 0.75 of the distance.
    return 1 - (1 - t) * (1 - t);  // ease-out: quick start, soft landing
}

void Scheduler::tween(const ClipPtr& clip, double durationSec, TweenTargets to, std::function<void()> onComplete) {
    if (!clip) return;
    TweenTargets from{clip->transform.x, clip->transform.y, clip->transform.scaleX, clip->transform.scaleY};
    tweens_.push_back({clip, now_, std::max(0.0, durationSec * 1000.0), from, to, std::move(onComplete)});
}

void Scheduler::after(double delayMs, std::function<void()> fn, const ClipPtr& owner) {
    // The flag tells a call made without an owner, which runs regardless, from one whose owner has
    // since died; the weak pointer is empty in both cases.
    calls_.push_back({now_ + std::max(0.0, delayMs), nextOrder_++, std::move(fn), owner, owner != nullptr});
}

std::optional<double> Scheduler::nextCallDueMs() const {
    std::optional<double> due;
    for (const Call& c : calls_)
        if (!due || c.dueMs < *due) due = c.dueMs;
    return due;
}

void Scheduler::advanceTimers(double nowMs) {
    now_ = std::max(now_, nowMs);
    // Due calls in the order they were asked for; calls made by them wait for the next tick.
    std::vector<Call> due;
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (it->dueMs <= now_) {
            due.push_back(std::move(*it));
            it = calls_.erase(it);
        } else {
            ++it;
        }
    }
    // Calls due at 40, 30 and 40 run as 30 first, then the two 40s in the order they were added.
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.order < b.order;
    });
    for (auto& c : due) {
        if (c.owned) {
            ClipPtr o = c.owner.lock();
            // The call has already left the list, so an owner put back on the stage later does not
            // revive it.
            if (!o || !o->onStage()) continue;
        }
        c.fn();
    }
}

bool Scheduler::scales(const Clip& clip) const {
    for (const Tween& t : tweens_)
        if ((t.to.scaleX || t.to.scaleY) && t.clip.lock().get() == &clip) return true;
    return false;
}

void Scheduler::advanceTweens(double nowMs) {
    now_ = std::max(now_, nowMs);
    std::vector<Tween> active;
    active.swap(tweens_);
    std::vector<std::function<void()>> completions;
    for (auto& t : active) {
        ClipPtr c = t.clip.lock();
        if (!c || !c->onStage()) continue;  // the clip is gone: nothing moves, nothing completes
        double p = t.durationMs <= 0 ? 1.0 : (now_ - t.startMs) / t.durationMs;
        double e = ease(p);
        auto lerp = [e](std::optional<double> a, std::optional<double> b, Watched<double>& out) {
            // Only targeted properties are written; tween() fills every start value, so reading
            // the start is valid here.
            if (b) out = *a + (*b - *a) * e;
        };
        lerp(t.from.x, t.to.x, c->transform.x);
        lerp(t.from.y, t.to.y, c->transform.y);
        lerp(t.from.scaleX, t.to.scaleX, c->transform.scaleX);
        lerp(t.from.scaleY, t.to.scaleY, c->transform.scaleY);
        if (p >= 1.0) {
            c->noteChange();  // no longer scaled by a tween: drawn from its exact raster
            if (t.onComplete) completions.push_back(std::move(t.onComplete));
        } else {
            tweens_.push_back(std::move(t));
        }
    }
    // Run last, once unfinished tweens are back in the list and every clip has moved; a tween
    // started here first steps on the next advance.
    for (auto& f : completions) f();
}

}  // namespace mk
