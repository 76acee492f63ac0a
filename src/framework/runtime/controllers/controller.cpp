/*
 * Moves a controller's progress through three states and announces the last one from a deferred
 * call. SetInitialised(true) queues Complete, which runs the callback, while Reset and Dispose
 * withdraw a completion that is still queued.
 */
#include "framework/runtime/controllers/controller.h"

namespace Quorbit::Pattern {

void ControllerInitialisationWrapper::SetInitialised(bool value) {
    if (!value) return Reset();
    if (state != State::Uninitialised) return;
    // The wrapper may be gone by the time the deferred call runs, so it is reached through a
    // handle that is tested first.
    completionHandle = asyncExecutors->DeferExecution([self = Base::Handle(this)] {
        if (self) self->Complete();
    });
    state = State::Initialising;
}

void ControllerInitialisationWrapper::Complete() {
    state = State::Initialised;
    completionHandle = nullptr;
    // A copy, since the callback may dispose the controller.
    if (const auto callback = onInitialised) callback();
}

void ControllerInitialisationWrapper::Reset() {
    const auto pending = std::exchange(completionHandle, nullptr);
    if (pending && pending->IsExecuting()) pending->Cancel();
    state = State::Uninitialised;
}

void ControllerInitialisationWrapper::Dispose() {
    Reset();
    asyncExecutors = nullptr;
    onInitialised = nullptr;
}

}  // namespace Quorbit::Pattern
