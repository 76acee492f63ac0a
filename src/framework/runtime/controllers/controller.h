#pragma once

#include <functional>

#include "framework/runtime/execution/async_executor_collection.h"

namespace Quorbit::Pattern {

/// Something that takes frames to initialise, and says when it has.
class IController : public virtual IDisposable {
public:
    virtual bool IsInitialised() const = 0;
    virtual void Reset() = 0;

    Base::Event<IController&> onInitialisationComplete;
};

/// A controller's progress. Completion is announced in the next update pass, never inside the call that brings it on.
class ControllerInitialisationWrapper final : public Base::Tracked, public IDisposable {
public:
    enum class State { Uninitialised, Initialising, Initialised };

    ControllerInitialisationWrapper(AsyncExecutorCollection& executors, std::function<void()> completion)
        : asyncExecutors(&executors), onInitialised(std::move(completion)) {}

    bool IsInitialised() const { return state == State::Initialised; }
    /// False is the same as Reset.
    void SetInitialised(bool value);
    /// Also cancels a completion that is still pending.
    void Reset();
    void Dispose() override;

private:
    void Complete();

    Base::Handle<AsyncExecutorCollection> asyncExecutors;
    std::function<void()> onInitialised;
    std::shared_ptr<IAsyncExecutor> completionHandle;
    State state = State::Uninitialised;
};

}  // namespace Quorbit::Pattern
