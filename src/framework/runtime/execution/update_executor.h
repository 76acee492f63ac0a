#pragma once

#include "framework/runtime/execution/base_executor.h"
#include "framework/runtime/execution/update_type.h"

namespace Quorbit::Execution {

/// Calls a callback in every pass of one phase, until it answers Finished.
class UpdateExecutor final : public BaseExecutor {
public:
    static std::shared_ptr<UpdateExecutor> Create(UpdateDelegate onUpdate, UpdateType updateType);
    UpdateExecutor(CreationKey, UpdateDelegate callback, UpdateType phase);

    bool IsExecuting() const override { return !HasEnded(); }
    bool Cancel() override;
    std::string GetDebugInfo() const override;

private:
    void BeginExecution(Engine::Handle<VantleAsyncExecution> handler) override;
    void EndExecution() override;
    UpdateState HandleUpdate();

    UpdateDelegate onUpdate;
    UpdateType updateType;
    /// The host owns this, and through it the executor.
    std::weak_ptr<const UpdateDelegate> registration;
};

}  // namespace Quorbit::Execution
