#include "framework/runtime/execution/base_executor.h"

namespace Quorbit::Execution {

void BaseExecutor::Dispose() {
    if (IsExecuting()) Cancel();
}

void BaseExecutor::OnComplete() {
    End([this] { onComplete.Raise(*this); });
}

void BaseExecutor::OnFailed(const IError& error) {
    End([&] { onFailed.Raise(*this, error); });
}

void BaseExecutor::OnException(const std::exception_ptr& exception) {
    End([&] { onException.Raise(*this, exception); });
}

void BaseExecutor::OnCancel() {
    End([this] { onCancel.Raise(*this); });
}

void BaseExecutor::End(const std::function<void()>& announce) {
    if (std::exchange(ended, true)) return;
    // Its owners let go of it on the way. It leaves the host first, so that a handler that throws cannot strand it.
    const auto self = shared_from_this();
    EndExecution();
    announce();
}

}  // namespace Quorbit::Execution
