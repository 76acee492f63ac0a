#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace Quorbit::Execution {

/// A piece of work for the main thread.
class IExecutable {
public:
    virtual ~IExecutable() = default;

    virtual void Execute() = 0;
};

class ExecutableAction final : public IExecutable {
public:
    explicit ExecutableAction(std::function<void()> work) : action(std::move(work)) {}

    void Execute() override { action(); }

private:
    std::function<void()> action;
};

/// Work that any thread hands in and the main thread runs, a batch at a time.
class ExecutionQueue {
public:
    /// Throws InvalidOperationError after Shutdown.
    void Enqueue(std::shared_ptr<IExecutable> executable);
    /// For workers, which may outlive the game: false after Shutdown.
    bool TryEnqueue(std::shared_ptr<IExecutable> executable);
    bool TryEnqueue(std::function<void()> action);
    /// Has the item skipped in the next batch that is not empty, even if it is only enqueued after this call.
    void Remove(std::shared_ptr<IExecutable> executable);

    /// Runs what was queued before the call, in order. An item's exception is dropped. For the main thread.
    void Process();
    /// What is still queued never runs. For the main thread.
    void Shutdown();

private:
    struct Batch {
        std::vector<std::shared_ptr<IExecutable>> items;
        /// Holds its items, so that a mark cannot pass to a new object at the same address.
        std::unordered_set<std::shared_ptr<IExecutable>> removedSet;
    };

    std::mutex mutex;
    Batch pending;
    bool isShutDown = false;
};

}  // namespace Quorbit::Execution
