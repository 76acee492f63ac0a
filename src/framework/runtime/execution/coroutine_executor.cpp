/*
 * Wraps a routine so that its end, failure or cancellation raises one of the base class's events.
 * BeginExecution hands the wrapped routine to the host, Run awaits it there and reports the
 * outcome, and EndExecution takes it off the host again.
 */
#include "framework/runtime/execution/coroutine_executor.h"

#include "framework/runtime/execution/vantle_async_execution.h"

namespace Quorbit::Execution {

std::shared_ptr<CoroutineExecutor> CoroutineExecutor::Create(Engine::Routine routine) {
    return std::make_shared<CoroutineExecutor>(CreationKey(), std::move(routine));
}

bool CoroutineExecutor::Cancel() {
    if (!IsExecuting()) throw Base::InvalidOperationError("Cannot cancel a coroutine that isn't currently executing.");
    OnCancel();
    return true;
}

std::string CoroutineExecutor::GetDebugInfo() const {
    return IsExecuting() ? "Running routine" : "Idle routine";
}

void CoroutineExecutor::BeginExecution(Engine::Handle<VantleAsyncExecution> handler) {
    if (!initialRoutine) throw Base::InvalidOperationError("The routine has already been started.");
    BaseExecutor::BeginExecution(handler);
    const auto self = std::static_pointer_cast<CoroutineExecutor>(shared_from_this());
    Engine::Routine run = Run(self, std::move(*initialRoutine));
    // A moved-from optional still holds a value, so without the reset IsExecuting would stay false
    // and Cancel would throw.
    initialRoutine.reset();

    // Run reads this flag, so that a failure in the first step is reported but not rethrown into
    // this call.
    starting = true;
    handler->CreateCoroutineForExecutor(std::move(run), self);
    starting = false;
    // Its first step has run, and may have been its last.
    if (HasEnded()) handler->CancelCoroutineExecutor(self);
}

void CoroutineExecutor::EndExecution() {
    if (const auto handler = GetExecutionHandler()) {
        handler->CancelCoroutineExecutor(std::static_pointer_cast<CoroutineExecutor>(shared_from_this()));
    }
    // Last, because it clears the handler used above.
    BaseExecutor::EndExecution();
}

Engine::Routine CoroutineExecutor::Run(std::shared_ptr<CoroutineExecutor> executor, Engine::Routine routine) {
    try {
        co_await routine;
    } catch (...) {
        executor->OnException(std::current_exception());
        if (!executor->starting) throw;
    }
    // Does nothing after a caught exception, since End has already run once.
    executor->OnComplete();
}

}  // namespace Quorbit::Execution
