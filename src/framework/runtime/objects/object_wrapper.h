#pragma once

#include <array>
#include <memory>

#include "framework/runtime/execution/async_executor_collection.h"

namespace Quorbit::VantleWrapper {

/// What the framework adds to its components, assets and managed objects alike: per-frame callbacks that are switched
/// on and off at run time, and executors that end with the object. Starting either while the wrapper is closed (before
/// a component wakes, after it is destroyed) throws NullReferenceError.
class ObjectWrapper {
public:
    using UpdateState = Execution::UpdateState;
    using UpdateType = Execution::UpdateType;

    virtual ~ObjectWrapper() = default;

    AsyncExecutorCollection& GetAsynchronousExecutors();

    /// Has the phase's hook called every frame, until it answers Finished. Throws ArgumentError if already registered.
    void RegisterForUpdate(UpdateType updateType);
    bool IsRegisteredForUpdate(UpdateType updateType) const;
    /// Throws KeyNotFoundError if not registered.
    virtual void UnregisterForUpdate(UpdateType updateType);

    /// Cancels every executor and registration.
    virtual void Reset();

protected:
    // Override the hook of each phase that you register for, and do not call these.
    virtual UpdateState OnUpdate();
    virtual UpdateState OnLateUpdate();
    virtual UpdateState OnFixedUpdate();

    void OpenWrapper() { isOpen = true; }
    void CloseWrapper();

private:
    std::shared_ptr<AsyncExecutorCollection> asynchronousExecutors;
    std::array<std::weak_ptr<IAsyncExecutor>, Execution::updateTypeCount> updateExecutorsByUpdateType;
    bool isOpen = false;
};

}  // namespace Quorbit::VantleWrapper
