#pragma once

#include "base/ordered_set.h"
#include "framework/runtime/execution/base_executor.h"
#include "framework/runtime/execution/update_type.h"

namespace Quorbit::Execution {

/// The executors that one object has started, so that they can all end with it.
class AsyncExecutorCollection final : public Base::Tracked, public IDisposable {
public:
    AsyncExecutorCollection();
    /// Whatever still runs is dropped without an event.
    ~AsyncExecutorCollection() override;

    void StartExecutor(const std::shared_ptr<BaseExecutor>& executor);
    /// Runs the action once, in the next pass of the phase that begins after this call.
    std::shared_ptr<IAsyncExecutor> DeferExecution(std::function<void()> action,
                                                   UpdateType updateType = UpdateType::Update);
    void CancelExecutor(IAsyncExecutor& executor) { executor.Cancel(); }
    int GetCount() const { return static_cast<int>(executors.size()); }

    /// Cancels every executor, in the order they were started.
    void Reset();
    /// The same, after which nothing more can be started.
    void Dispose() override;

private:
    Engine::Handle<VantleAsyncExecution> executionHandler;
    Base::OrderedSet<std::shared_ptr<BaseExecutor>> executors;
};

}  // namespace Quorbit::Execution
