#pragma once

#include "framework/runtime/execution/execution_queue.h"
#include "framework/runtime/managers/manager.h"

namespace Quorbit::Execution {

/// Runs queued work in its next update. Handles belong to the main thread, so give a worker GetQueue(), which also
/// outlives the manager.
class ExecutionManager : public Manager {
public:
    const std::shared_ptr<ExecutionQueue>& GetQueue() const { return executionQueue; }

    void EnqueueExecution(std::shared_ptr<IExecutable> executable) { executionQueue->Enqueue(std::move(executable)); }
    /// An empty action is ignored, here and in the forms that bind values.
    void EnqueueExecution(std::function<void()> action);

    template <class T>
    void EnqueueExecution(T value, std::type_identity_t<std::function<void(T)>> action) {
        if (action) EnqueueExecution(std::bind_front(std::move(action), std::move(value)));
    }

    template <class First, class Second>
    void EnqueueExecution(First first, Second second, std::type_identity_t<std::function<void(First, Second)>> action) {
        if (action) EnqueueExecution(std::bind_front(std::move(action), std::move(first), std::move(second)));
    }

    void RemoveExecution(std::shared_ptr<IExecutable> executable) { executionQueue->Remove(std::move(executable)); }

protected:
    void Update() override { executionQueue->Process(); }
    void OnShutdown() override;
    void OnDestroy() override;

private:
    const std::shared_ptr<ExecutionQueue> executionQueue = std::make_shared<ExecutionQueue>();
};

}  // namespace Quorbit::Execution
