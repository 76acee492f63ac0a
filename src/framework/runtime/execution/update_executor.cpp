/*
 * Runs a callback through the host until it answers Finished or the executor is cancelled.
 * BeginExecution registers a delegate that calls HandleUpdate, and EndExecution removes it.
 */
#include "framework/runtime/execution/update_executor.h"

#include "framework/runtime/execution/vantle_async_execution.h"

namespace Quorbit::Execution {

std::shared_ptr<UpdateExecutor> UpdateExecutor::Create(UpdateDelegate onUpdate, UpdateType updateType) {
    return std::make_shared<UpdateExecutor>(CreationKey(), std::move(onUpdate), updateType);
}

UpdateExecutor::UpdateExecutor(CreationKey, UpdateDelegate callback, UpdateType phase)
    : onUpdate(std::move(callback)), updateType(phase) {}

bool UpdateExecutor::Cancel() {
    // IsExecuting is true even before the start, so an executor that has not begun can be
    // cancelled; EndExecution then finds no handler.
    if (!IsExecuting()) {
        throw Base::InvalidOperationError("Cannot cancel an update-executor that isn't currently executing.");
    }
    OnCancel();
    return true;
}

std::string UpdateExecutor::GetDebugInfo() const {
    return Base::NameOf(updateType) + " callback";
}

void UpdateExecutor::BeginExecution(Engine::Handle<VantleAsyncExecution> handler) {
    BaseExecutor::BeginExecution(handler);
    const auto self = std::static_pointer_cast<UpdateExecutor>(shared_from_this());
    // The delegate holds the executor strongly, so the executor keeps only a weak pointer to it.
    // Two strong ones would keep each other alive.
    const auto callback = std::make_shared<const UpdateDelegate>([self] { return self->HandleUpdate(); });
    handler->AddUpdateDelegate(callback, updateType);
    registration = callback;
}

void UpdateExecutor::EndExecution() {
    if (const auto handler = GetExecutionHandler()) handler->RemoveUpdateDelegate(registration.lock(), updateType);
    BaseExecutor::EndExecution();
}

UpdateState UpdateExecutor::HandleUpdate() {
    const UpdateState state = onUpdate();
    // If the callback cancelled this executor and then answers Finished, OnComplete does nothing,
    // because End runs once.
    if (state == UpdateState::Finished) OnComplete();
    return state;
}

}  // namespace Quorbit::Execution
