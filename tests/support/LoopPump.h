#pragma once
// Runs an engine's loop in real time until a condition holds, for tests of work that waits on
// the outside world (downloads). Each turn is one tick of a frame's length.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/display/Engine.h"

namespace mk::test {

// True if `done` held before `timeoutMs` of real time passed.
inline bool pumpUntil(Engine& engine, const std::function<bool()>& done, int timeoutMs = 20'000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        engine.tick(Engine::kFrameMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Ticks for `ms` of real time whatever happens (to show that nothing more arrives).
inline void pumpFor(Engine& engine, int ms) {
    pumpUntil(engine, [] { return false; }, ms);
}

}  // namespace mk::test
