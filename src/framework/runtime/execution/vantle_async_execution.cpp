/*
 * Hosts the executors' work: update callbacks are sorted into a collection for each phase, and
 * coroutines are started on this component and listed by executor so that they can be stopped. A
 * phase's collection appears with its first callback and then stays, so a pass or a removal before
 * that does nothing.
 */
#include "framework/runtime/execution/vantle_async_execution.h"

#include <algorithm>

namespace Quorbit::Execution {
namespace {

[[noreturn]] void RefuseRoutines() {
    throw Base::NotSupportedError("Method is not supported in the Quorbit engine.");
}

}  // namespace

void VantleAsyncExecution::AddUpdateDelegate(const UpdateCollection::Delegate& callback, UpdateType updateType) {
    auto& collection = collectionsByType[IndexOf(updateType)];
    if (!collection) collection.emplace();
    collection->AddDelegate(callback);
}

void VantleAsyncExecution::RemoveUpdateDelegate(const UpdateCollection::Delegate& callback, UpdateType updateType) {
    if (auto& collection = collectionsByType[IndexOf(updateType)]) collection->RemoveDelegate(callback);
}

void VantleAsyncExecution::RunPass(UpdateType updateType) {
    if (auto& collection = collectionsByType[IndexOf(updateType)]) collection->Update();
}

Engine::RoutineHandle VantleAsyncExecution::CreateCoroutineForExecutor(Engine::Routine routine,
                                                                       const Executor& executor) {
    // The qualified name reaches the engine's method, which this class's refusing StartRoutine
    // hides. The routine's first step runs in this call, before the executor is listed.
    const Engine::RoutineHandle started = Component::StartRoutine(std::move(routine));
    coroutinesByExecutor.Add(executor, started);
    maxConcurrentCoroutines = std::max(maxConcurrentCoroutines, static_cast<int>(coroutinesByExecutor.size()));
    ++totalSpawnedCoroutines;
    return started;
}

void VantleAsyncExecution::CancelCoroutineExecutor(const Executor& executor) {
    // Finds nothing when an executor ends in its first step; BeginExecution calls again once it is
    // listed. Stop comes before Remove, which may take away the handle this points to.
    if (const Engine::RoutineHandle* routine = coroutinesByExecutor.Find(executor)) routine->Stop();
    coroutinesByExecutor.Remove(executor);
}

void VantleAsyncExecution::StartRoutine(Engine::Routine) {
    RefuseRoutines();
}

void VantleAsyncExecution::StopAllRoutines() {
    RefuseRoutines();
}

std::optional<UpdateCollection::DebugInfo> VantleAsyncExecution::TryGetDebugInfoForUpdateType(
    UpdateType updateType) const {
    const auto& collection = collectionsByType[IndexOf(updateType)];
    return collection ? std::optional(collection->GetDebugInfo()) : std::nullopt;
}

}  // namespace Quorbit::Execution
