#pragma once
// Work that would hold the loop longer than a frame (checking and parsing a level package's
// bytes), run on a thread of its own and handed back on the loop thread by an engine poller.
// The loop keeps drawing meanwhile, and whoever waits for the engine's pollers (a headless
// script's settle) waits for it as for a download, so a script sees one order of events
// however long the work takes.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace mk {

class Engine;

class OffLoopTask {
public:
    // Runs `work` now on a thread of its own (on this one when no thread can be had), then
    // `done` on the loop thread, unless cancelled first. `work` must not throw and must touch
    // nothing the loop thread uses meanwhile.
    static std::shared_ptr<OffLoopTask> start(Engine& engine, std::function<void()> work, std::function<void()> done);
    // Waits for the work: nothing it writes to outlives it unfinished.
    ~OffLoopTask();
    OffLoopTask(const OffLoopTask&) = delete;
    OffLoopTask& operator=(const OffLoopTask&) = delete;

    // Loop thread only: `done` will not run. The work still finishes, unseen.
    void cancel() { done_ = nullptr; }

private:
    OffLoopTask() = default;
    // The poller's step: false once the work is over and handed back.
    bool poll();

    std::thread thread_;
    std::atomic<bool> finished_{false};
    std::function<void()> done_;
};

}  // namespace mk
