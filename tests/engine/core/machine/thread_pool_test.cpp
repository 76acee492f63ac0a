/*
 * Tests the thread pool in two forms. The one the fixture supplies as a service holds its jobs
 * until the next Step and runs them in order, while one built with three threads runs them at the
 * same time. In both, an exception thrown by a job ends up in TakeErrors.
 */
#include "engine/core/machine/thread_pool.h"

#include <atomic>
#include <latch>

#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ThreadPoolThreads = Testing::EngineTest;

TEST_F(ThreadPoolThreads, ADeterministicPoolRunsItsJobsInOrderBeforeTheNextFrame) {
    ThreadPool& pool = Service<ThreadPool>();
    std::vector<int> order;
    pool.Submit([&] {
        order.push_back(1);
        // Submitted from inside a running job, this one queues behind the job that adds 2, and
        // still runs in the same Step.
        pool.Submit([&] { order.push_back(3); });
        throw Base::IoError("disk on fire");
    });
    pool.Submit([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());

    Step();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("disk on fire")));
}

TEST_F(ThreadPoolThreads, JobsRunSideBySideAndNoneIsLostWhenThePoolGoes) {
    std::atomic<int> done = 0;
    std::latch allRunning(3);
    {
        ThreadPool pool(3);
        // The latch opens only once three jobs wait on it together, so a pool that ran them one by
        // one would hang here.
        for (int i = 0; i < 3; ++i) pool.Submit([&] { allRunning.arrive_and_wait(); });
        // The outer jobs may still be submitting when the pool's destructor begins, so reaching
        // 200 needs it to finish nested jobs too.
        for (int i = 0; i < 200; ++i) pool.Submit([&] { pool.Submit([&] { ++done; }); });
        pool.Submit([] { throw Base::IoError("disk on fire"); });
    }
    EXPECT_EQ(done, 200);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("disk on fire")));
}

}  // namespace
}  // namespace Engine
