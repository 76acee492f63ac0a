/*
 * Starts executors on a host object below the Quorbit root and lists each one until it ends.
 * DeferExecution wraps an action in an update executor that finishes after a single run. Reset
 * disposes the executors still listed, and Dispose also lets go of the host, after which
 * StartExecutor throws.
 */
#include "framework/runtime/execution/async_executor_collection.h"

#include "framework/runtime/execution/update_executor.h"
#include "framework/runtime/execution/vantle_async_execution.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"

namespace Quorbit::Execution {

AsyncExecutorCollection::AsyncExecutorCollection()
    : executionHandler(HierarchyHelper::GetChildOfQuorbitRoot<VantleAsyncExecution>()) {}

AsyncExecutorCollection::~AsyncExecutorCollection() {
    for (const auto& executor : executors) executor->End([] {});
}

void AsyncExecutorCollection::StartExecutor(const std::shared_ptr<BaseExecutor>& executor) {
    if (!executionHandler) throw Base::NullReferenceError("The executors' owner has been disposed");

    const auto forget = [this](BaseExecutor& ended, const auto&...) { executors.Remove(ended.shared_from_this()); };
    executor->onCancel.Add(this, forget);
    executor->onComplete.Add(this, forget);
    executor->onFailed.Add(this, forget);
    executor->onException.Add(this, forget);
    // Listed and subscribed to before it begins: an executor that ended during BeginExecution
    // would otherwise be removed too early and then stay listed.
    executors.Add(executor);
    executor->BeginExecution(executionHandler);
}

std::shared_ptr<IAsyncExecutor> AsyncExecutorCollection::DeferExecution(std::function<void()> action,
                                                                        UpdateType updateType) {
    // The action is used up before it runs: one that throws must not be tried again in every later pass.
    auto runOnce = [action = std::move(action)]() mutable {
        if (const auto pending = std::exchange(action, nullptr)) pending();
        return UpdateState::Finished;
    };
    const auto executor = UpdateExecutor::Create(std::move(runOnce), updateType);
    StartExecutor(executor);
    return executor;
}

void AsyncExecutorCollection::Reset() {
    // Walks a copy, because the ending events remove entries from the list itself.
    for (const auto& executor : executors.ToVector()) executor->Dispose();
}

void AsyncExecutorCollection::Dispose() {
    // Cleared before Reset, so that nothing called during the disposal can start another executor.
    executionHandler = nullptr;
    Reset();
}

}  // namespace Quorbit::Execution
