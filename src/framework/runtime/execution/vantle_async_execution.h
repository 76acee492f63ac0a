/*
 * Connects executors to the engine's frame. The engine's three update calls each run one phase's
 * collection, while coroutines are kept in a map from executor to routine handle. UpdateExecutor
 * and CoroutineExecutor add their work when they begin and take it away when they end.
 */
#pragma once

#include <array>
#include <optional>

#include "base/ordered_map.h"
#include "engine/core/component.h"
#include "framework/runtime/execution/update_collection.h"

namespace Quorbit::Execution {

class CoroutineExecutor;

/// The one component, under the framework root, that runs every executor.
class VantleAsyncExecution final : public Engine::Component {
public:
    using Executor = std::shared_ptr<CoroutineExecutor>;

    void AddUpdateDelegate(const UpdateCollection::Delegate& callback, UpdateType updateType);
    void RemoveUpdateDelegate(const UpdateCollection::Delegate& callback, UpdateType updateType);

    Engine::RoutineHandle CreateCoroutineForExecutor(Engine::Routine routine, const Executor& executor);
    void CancelCoroutineExecutor(const Executor& executor);

    // Routines come here through a CoroutineExecutor only: these throw NotSupportedError.
    [[noreturn]] void StartRoutine(Engine::Routine routine);
    [[noreturn]] void StopAllRoutines();

    /// None for a phase that has never had a callback.
    std::optional<UpdateCollection::DebugInfo> TryGetDebugInfoForUpdateType(UpdateType updateType) const;
    int GetMaxConcurrentCoroutines() const { return maxConcurrentCoroutines; }
    int GetTotalSpawnedCoroutines() const { return totalSpawnedCoroutines; }
    std::vector<Executor> GetCoroutineExecutors() const { return coroutinesByExecutor.GetKeys(); }

protected:
    void FixedUpdate() override { RunPass(UpdateType::FixedUpdate); }
    void Update() override { RunPass(UpdateType::Update); }
    void LateUpdate() override { RunPass(UpdateType::LateUpdate); }

private:
    void RunPass(UpdateType updateType);

    // Indexed by IndexOf, so its size must keep up with the phases of UpdateType.
    std::array<std::optional<UpdateCollection>, updateTypeCount> collectionsByType;
    // The shared keys keep an executor alive while it is listed, even if its starter lets go.
    Base::OrderedMap<Executor, Engine::RoutineHandle> coroutinesByExecutor;
    // The most entries the map has held right after an add; the end of a routine does not lower
    // it.
    int maxConcurrentCoroutines = 0;
    int totalSpawnedCoroutines = 0;
};

}  // namespace Quorbit::Execution
