#pragma once

#include <exception>
#include <memory>
#include <string>

#include "base/event.h"
#include "framework/runtime/operations/disposable.h"
#include "framework/runtime/operations/handle.h"

namespace Quorbit::Execution {

/// Work that runs over frames. Cancelling it once it has ended throws InvalidOperationError.
class IAsyncExecutor : public IHandle {
public:
    virtual bool IsExecuting() const = 0;
};

/// An executor raises exactly one of its four events, and is then over. An AsyncExecutorCollection starts it.
class BaseExecutor : public IAsyncExecutor, public IDisposable, public std::enable_shared_from_this<BaseExecutor> {
public:
    /// Cancels it if it is still executing.
    void Dispose() override;
    virtual std::string GetDebugInfo() const = 0;

    Base::Event<BaseExecutor&> onCancel;
    Base::Event<BaseExecutor&> onComplete;
    Base::Event<BaseExecutor&, const IError&> onFailed;
    Base::Event<BaseExecutor&, const std::exception_ptr&> onException;

protected:
    /// Only a derived class's Create can make one of these, and with it an executor.
    struct CreationKey {
        explicit CreationKey() = default;
    };

    bool HasEnded() const { return ended; }
    Engine::Handle<VantleAsyncExecution> GetExecutionHandler() const { return executionHandler; }

    virtual void BeginExecution(Engine::Handle<VantleAsyncExecution> handler) { executionHandler = handler; }
    virtual void EndExecution() { executionHandler = nullptr; }

    void OnComplete();
    void OnFailed(const IError& error);
    void OnException(const std::exception_ptr& exception);
    void OnCancel();

private:
    friend class AsyncExecutorCollection;

    void End(const std::function<void()>& announce);

    Engine::Handle<VantleAsyncExecution> executionHandler;
    bool ended = false;
};

}  // namespace Quorbit::Execution
