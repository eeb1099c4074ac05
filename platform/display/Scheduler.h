#pragma once
// Tweens and delayed calls, run by the loop under its (possibly virtual) time. Both hold their
// clip weakly: when the clip has left the display by the time they fire, they do nothing, so
// a board that is gone is never touched.
#include <functional>
#include <optional>
#include <vector>

#include "platform/display/Clip.h"

namespace mk {

struct TweenTargets {
    std::optional<double> x, y, scaleX, scaleY;
};

class Scheduler {
public:
    // Moves or scales `clip` to the given end values over `durationSec`, with the one default
    // easing (ease-out); `onComplete` runs after the last step.
    void tween(const ClipPtr& clip, double durationSec, TweenTargets to,
               std::function<void()> onComplete = {});
    // Calls `fn` once after `delayMs`. With an owner, the call is skipped if the owner has left
    // the display by then. Delayed calls are never cancelled.
    void after(double delayMs, std::function<void()> fn, const ClipPtr& owner = nullptr);

    // Advances time: delayed calls that are due run first, then tweens step.
    void advanceTimers(double nowMs);
    void advanceTweens(double nowMs);
    double nowMs() const { return now_; }

    bool idle() const { return tweens_.empty() && calls_.empty(); }
    // When the earliest delayed call is due, if any waits.
    std::optional<double> nextCallDueMs() const;
    // Whether a running tween changes the scale of `clip` (the renderer draws such a clip from
    // a raster it already has, until the tween ends).
    bool scales(const Clip& clip) const;
    size_t pendingTweens() const { return tweens_.size(); }
    size_t pendingCalls() const { return calls_.size(); }

    static double ease(double t);  // the default easing, t in [0, 1]

private:
    struct Tween {
        ClipWeak clip;
        double startMs, durationMs;
        TweenTargets from, to;
        std::function<void()> onComplete;
    };
    struct Call {
        double dueMs;
        uint64_t order;
        std::function<void()> fn;
        ClipWeak owner;
        bool owned;
    };
    double now_ = 0;
    uint64_t nextOrder_ = 0;
    std::vector<Tween> tweens_;
    std::vector<Call> calls_;
};

}  // namespace mk
