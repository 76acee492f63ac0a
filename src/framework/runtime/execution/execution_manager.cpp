#include "framework/runtime/execution/execution_manager.h"

namespace Quorbit::Execution {

void ExecutionManager::EnqueueExecution(std::function<void()> action) {
    if (action) EnqueueExecution(std::make_shared<ExecutableAction>(std::move(action)));
}

void ExecutionManager::OnShutdown() {
    executionQueue->Shutdown();
    Manager::OnShutdown();
}

void ExecutionManager::OnDestroy() {
    Manager::OnDestroy();
    // Workers may keep the queue, and its items may keep it in turn.
    executionQueue->Shutdown();
}

}  // namespace Quorbit::Execution
