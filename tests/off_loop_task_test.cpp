// Work handed to a thread of its own and its end handed back on the loop thread.
#include "platform/package/OffLoopTask.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "platform/display/Engine.h"
#include "tests/support/LoopPump.h"

using namespace mk;

namespace {

// Counts the copies made of it: the work of a package check holds the package's bytes.
struct CountedWork {
    std::shared_ptr<std::atomic<int>> copies;
    std::shared_ptr<std::atomic<bool>> ran;
    CountedWork(std::shared_ptr<std::atomic<int>> c, std::shared_ptr<std::atomic<bool>> r)
        : copies(std::move(c)), ran(std::move(r)) {}
    CountedWork(const CountedWork& o) : copies(o.copies), ran(o.ran) { ++*copies; }
    CountedWork(CountedWork&&) = default;
    void operator()() const { *ran = true; }
};

}  // namespace

TEST(OffLoopTask, TheWorkIsRunOnItsThreadWithoutBeingCopiedOnTheLoop) {
    Engine engine{Services{}};
    auto copies = std::make_shared<std::atomic<int>>(0);
    auto ran = std::make_shared<std::atomic<bool>>(false);
    std::function<void()> work(CountedWork{copies, ran});
    const int before = *copies;
    int done = 0;
    auto task = OffLoopTask::start(engine, std::move(work), [&] { ++done; });
    EXPECT_EQ(*copies, before) << "the work was copied";
    ASSERT_TRUE(mk::test::pumpUntil(engine, [&] { return done == 1; }));
    EXPECT_TRUE(*ran);
    EXPECT_FALSE(engine.hasPollers());
}
