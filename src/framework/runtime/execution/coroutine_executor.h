#pragma once

#include <optional>

#include "engine/core/routine.h"
#include "framework/runtime/execution/base_executor.h"

namespace Quorbit::Execution {

/// Runs a routine on the framework's host, where it outlasts scene changes and its owner being switched off.
class CoroutineExecutor final : public BaseExecutor {
public:
    static std::shared_ptr<CoroutineExecutor> Create(Engine::Routine routine);
    CoroutineExecutor(CreationKey, Engine::Routine routine) : initialRoutine(std::move(routine)) {}

    bool IsExecuting() const override { return !initialRoutine && !HasEnded(); }
    bool Cancel() override;
    std::string GetDebugInfo() const override;

private:
    void BeginExecution(Engine::Handle<VantleAsyncExecution> handler) override;
    void EndExecution() override;
    static Engine::Routine Run(std::shared_ptr<CoroutineExecutor> executor, Engine::Routine routine);

    std::optional<Engine::Routine> initialRoutine;
    bool starting = false;
};

}  // namespace Quorbit::Execution
