/*
 * Exercises the execution queue, both alone and as the execution manager drives it once a frame.
 * Work is queued as executables or plain functions, and a call to Process runs what was waiting as
 * one batch on the calling thread. The single-threaded tests pin down what belongs to which batch
 * and what happens after shutdown. The threaded ones let several workers queue while the test's
 * thread processes.
 */
#include <atomic>
#include <numeric>
#include <thread>

#include "framework/runtime/execution/execution_manager.h"
#include "support/framework/framework_test.h"

namespace Quorbit::Execution {
namespace {

using testing::ElementsAre;
using Testing::ThrowsWith;

class QueuedWork : public Testing::FrameworkTest {
protected:
    std::shared_ptr<IExecutable> Note(int number) {
        return std::make_shared<ExecutableAction>([this, number] { log.push_back(number); });
    }

    ExecutionQueue queue;
    std::vector<int> log;
};

TEST_F(QueuedWork, TheManagerRunsABatchAFrameAndDropsExceptions) {
    const auto manager = StartManagers<>()->GetExecutionManager();
    // Arguments given ahead of the function are passed to it when it runs. What it queues from
    // inside the batch waits for the next one, so 4 appears after the second step.
    manager->EnqueueExecution(1, [&](int value) {
        log.push_back(value);
        manager->EnqueueExecution(Note(4));
    });
    manager->EnqueueExecution([] { throw Base::Error("dropped"); });
    // An empty function is accepted here. Neither it nor the exception before it keeps the sum 1 +
    // 2 = 3 from being logged in the same batch.
    manager->EnqueueExecution(std::function<void()>());
    manager->EnqueueExecution(1, 2, [&](int first, int second) { log.push_back(first + second); });
    Step();
    EXPECT_THAT(log, ElementsAre(1, 3));
    Step();
    EXPECT_THAT(log, ElementsAre(1, 3, 4));
}

TEST_F(QueuedWork, ARemovalMarkWaitsForTheNextBatchAndEndsWithIt) {
    const auto marked = Note(1);
    queue.Remove(marked);
    // An empty batch does not use up the mark, so the item queued afterwards is still skipped and
    // only 2 is logged.
    queue.Process();
    queue.Enqueue(marked);
    queue.Enqueue(Note(2));
    queue.Process();
    EXPECT_THAT(log, ElementsAre(2));

    // This removal happens while its batch is already running, so it does not reach the marked
    // item in that same batch, and 1 is logged. It also shows that the earlier mark ended with the
    // batch it applied to.
    queue.TryEnqueue([&] { queue.Remove(marked); });
    queue.Enqueue(marked);
    queue.Process();
    EXPECT_THAT(log, ElementsAre(2, 1));
}

TEST_F(QueuedWork, NothingIsAcceptedOrRunOnceTheManagerHasGone) {
    const auto manager = StartManagers<>()->GetExecutionManager();
    const auto kept = manager->GetQueue();
    EXPECT_THAT([&] { kept->Enqueue(nullptr); }, ThrowsWith<Base::NullReferenceError>("Executable cannot be null"));
    // Still waiting when the manager is destroyed, so the empty log at the end shows that shutdown
    // discards pending work as well as refusing new work.
    kept->Enqueue(Note(1));
    Engine::DestroyImmediate(manager);

    EXPECT_THAT([&] { kept->Enqueue(Note(2)); }, ThrowsWith<Base::InvalidOperationError>("has been shutdown"));
    EXPECT_FALSE(kept->TryEnqueue(Note(3)));
    kept->Process();
    EXPECT_THAT(log, ElementsAre());
}

constexpr int workerCount = 4;

TEST(ExecutionQueueThreads, EveryItemRunsOnceInItsOwnThreadsOrder) {
    constexpr int itemCount = 2000;
    ExecutionQueue queue;
    std::array<std::vector<int>, workerCount> ran;
    std::atomic<int> working = workerCount;

    std::vector<std::jthread> workers;
    workers.reserve(workerCount);
    for (auto& order : ran) {
        workers.emplace_back([&] {
            for (int i = 0; i < itemCount; ++i) {
                // The vector needs no lock: the item runs inside Process, which only the test's
                // thread calls, and the worker itself never touches it.
                queue.TryEnqueue([&order, i] { order.push_back(i); });
                // Marks an item that was never queued, so that removals compete with the other
                // calls without changing the expected result.
                queue.Remove(std::make_shared<ExecutableAction>([] {}));
            }
            // Counted down after the worker's last item is queued, so at zero nothing more can
            // arrive.
            --working;
        });
    }
    while (working > 0) queue.Process();
    // The loop can end with items queued after its last batch was taken; this call runs them.
    queue.Process();

    std::vector<int> expected(itemCount);
    std::iota(expected.begin(), expected.end(), 0);
    for (const auto& order : ran) EXPECT_EQ(order, expected);
}

TEST(ExecutionQueueThreads, ShuttingDownUnderWorkersTurnsThemAwayAndKeepsNothing) {
    ExecutionQueue queue;
    const auto runs = std::make_shared<int>();
    std::vector<std::jthread> workers;
    workers.reserve(workerCount);
    for (int i = 0; i < workerCount; ++i) {
        workers.emplace_back([&] {
            while (queue.TryEnqueue([runs] { ++*runs; })) std::this_thread::yield();
        });
    }
    while (*runs < 100) queue.Process();
    // Must come before the workers are joined: their loops end only when TryEnqueue returns false,
    // so joining first would wait for ever.
    queue.Shutdown();
    const int runsAtShutdown = *runs;
    // Destroying the threads joins them, so no worker is still holding a function when the
    // references are counted.
    workers.clear();

    queue.Process();
    EXPECT_EQ(*runs, runsAtShutdown);
    // Each queued function holds its own copy of the pointer, while the workers refer to the local
    // one. A count of 1 therefore means the queue has let go of every function, run or not.
    EXPECT_EQ(runs.use_count(), 1);
}

}  // namespace
}  // namespace Quorbit::Execution
