/*
 * Collects work from several threads and hands it to the main thread in batches. New items and
 * removal marks go into pending under the mutex. Process swaps pending out and runs it without the
 * lock, so an item may itself enqueue work, which then waits for the next Process.
 */
#include "framework/runtime/execution/execution_queue.h"

#include <utility>

#include "base/errors.h"

namespace Quorbit::Execution {
namespace {

void Require(const std::shared_ptr<IExecutable>& executable) {
    if (!executable) throw Base::NullReferenceError("Executable cannot be null");
}

}  // namespace

void ExecutionQueue::Enqueue(std::shared_ptr<IExecutable> executable) {
    if (!TryEnqueue(std::move(executable))) {
        throw Base::InvalidOperationError("Execution Queue has been shutdown and will no longer process the queue");
    }
}

bool ExecutionQueue::TryEnqueue(std::shared_ptr<IExecutable> executable) {
    Require(executable);
    const std::lock_guard lock(mutex);
    if (!isShutDown) pending.items.push_back(std::move(executable));
    return !isShutDown;
}

bool ExecutionQueue::TryEnqueue(std::function<void()> action) {
    return TryEnqueue(std::make_shared<ExecutableAction>(std::move(action)));
}

void ExecutionQueue::Remove(std::shared_ptr<IExecutable> executable) {
    Require(executable);
    const std::lock_guard lock(mutex);
    if (!isShutDown) pending.removedSet.insert(std::move(executable));
}

void ExecutionQueue::Process() {
    Batch batch;
    {
        const std::lock_guard lock(mutex);
        // Returning before the swap keeps the removal marks for a later batch that has items.
        if (pending.items.empty()) return;
        std::swap(batch, pending);
    }
    for (const auto& item : batch.items) {
        // Marks go by pointer, so an item queued twice is skipped both times.
        if (batch.removedSet.contains(item)) continue;
        try {
            item->Execute();
        } catch (...) {
            // Nobody is waiting for the result, and the items behind it must still run.
        }
    }
}

void ExecutionQueue::Shutdown() {
    // Declared before the lock and so destroyed after its release: an item's destructor that
    // called the queue would otherwise lock a mutex this thread already holds.
    Batch dropped;  // Freed outside the lock.
    const std::lock_guard lock(mutex);
    isShutDown = true;
    std::swap(dropped, pending);
}

}  // namespace Quorbit::Execution
