#include "platform/package/OffLoopTask.h"

#include <system_error>
#include <utility>

#include "platform/display/Engine.h"

namespace mk {

std::shared_ptr<OffLoopTask> OffLoopTask::start(Engine& engine, std::function<void()> work,
                                                std::function<void()> done) {
    std::shared_ptr<OffLoopTask> task(new OffLoopTask);
    task->done_ = std::move(done);
    // The thread holds no share of the task: the task's last owner waits for the thread.
    OffLoopTask* raw = task.get();
    // Shared, not copied: what the work holds (a package's bytes) is not copied on the loop
    // thread, and is still here to run on it should no thread be had.
    auto job = std::make_shared<std::function<void()>>(std::move(work));
    try {
        task->thread_ = std::thread([raw, job, &engine] {
            (*job)();
            raw->finished_ = true;
            engine.wake();
        });
    } catch (const std::system_error&) {
        (*job)();
        task->finished_ = true;
    }
    engine.addPoller([task] { return task->poll(); });
    return task;
}

OffLoopTask::~OffLoopTask() {
    if (thread_.joinable()) thread_.join();
}

bool OffLoopTask::poll() {
    if (!finished_) return true;
    if (thread_.joinable()) thread_.join();
    // Moved out first: the callee may drop its own share of the task.
    if (auto done = std::exchange(done_, nullptr)) done();
    return false;
}

}  // namespace mk
