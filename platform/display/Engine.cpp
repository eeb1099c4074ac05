#include "platform/display/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Clip.h"

namespace mk {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(Services services) : services_(std::move(services)) {
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    if (g_current == this) g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

// A clip does not know its engine, and is measured from anywhere in the game's code: it is
// measured with the art of the engine running.
Rect artBounds(const std::string& artId) {
    const ArtPicture* p = g_current ? g_current->art().find(artId) : nullptr;
    return p ? Rect{0, 0, p->width, p->height} : Rect{};
}

void Engine::post(std::function<void()> event) { events_.push_back(std::move(event)); }

void Engine::addPoller(std::function<bool()> poller) { pollers_.push_back(std::move(poller)); }

void Engine::runPlatformEvents() {
    // Pollers may post events and add pollers; both are handled in this phase or the next.
    std::vector<std::function<bool()>> pollers;
    pollers.swap(pollers_);
    for (auto& p : pollers)
        if (p()) pollers_.push_back(std::move(p));
    std::deque<std::function<void()>> events;
    events.swap(events_);
    for (auto& e : events) e();
}

int Engine::tick(double dtMs) {
    timeMs_ += std::max(0.0, dtMs);
    runPlatformEvents();
    scheduler_.advanceTimers(timeMs_);
    scheduler_.advanceTweens(timeMs_);
    frameDebtMs_ += std::max(0.0, dtMs);
    if (restClock_) frameDebtMs_ = 0;
    restClock_ = false;
    int steps = 0;
    // A long stall is not caught up frame by frame: at most a few steps per tick.
    while (frameDebtMs_ + 1e-6 >= kFrameMs && steps < 4) {
        frameDebtMs_ -= kFrameMs;
        stage_.advanceTimelines();
        ++steps;
        ++frames_;
    }
    if (frameDebtMs_ > kFrameMs) frameDebtMs_ = 0;
    return steps;
}

double Engine::msUntilWork() const {
    if (!events_.empty() || scheduler_.pendingTweens() > 0) return 0;
    double wait = std::numeric_limits<double>::infinity();
    if (!pollers_.empty() || stage_.anyClipSteps()) wait = std::max(0.0, kFrameMs - frameDebtMs_);
    if (auto due = scheduler_.nextCallDueMs()) wait = std::min(wait, std::max(0.0, *due - timeMs_));
    return wait;
}

}  // namespace mk
