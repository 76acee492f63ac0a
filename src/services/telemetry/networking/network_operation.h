#pragma once

#include <exception>

#include "framework/runtime/operations/callback_list.h"
#include "framework/runtime/operations/error.h"

namespace Quorbit::Networking {

/// Hears every way in which a network call may end short of success.
template <class TStatus>
class INetworkOperationCommon {
public:
    virtual ~INetworkOperationCommon() = default;

    virtual void OnIncomplete(const TStatus& status) = 0;
    virtual void OnTimeout() = 0;
    virtual void OnFailed(const IError& error) = 0;
    virtual void OnException(const std::exception_ptr& exception) = 0;
    virtual void OnCancel() = 0;
};

/// Also hears success, with the call's data if it has any.
template <class TStatus, class... TData>
class INetworkOperation : public INetworkOperationCommon<TStatus> {
public:
    virtual void OnComplete(const TStatus& status, const TData&... data) = 0;
};

/// The callbacks of one network call, as a value. An ending that nobody subscribed to does nothing.
template <class TStatus, class... TData>
class DefaultNetworkOperation final : public INetworkOperation<TStatus, TData...> {
public:
    void OnComplete(const TStatus& status, const TData&... data) override { completeAction.Call(status, data...); }
    void OnIncomplete(const TStatus& status) override { incompleteAction.Call(status); }
    void OnTimeout() override { timeoutAction.Call(); }
    void OnFailed(const IError& error) override { failedAction.Call(error); }
    void OnException(const std::exception_ptr& exception) override { exceptionAction.Call(exception); }
    void OnCancel() override { cancelAction.Call(); }

    CallbackList<const TStatus&, const TData&...> completeAction;
    CallbackList<const TStatus&> incompleteAction;
    CallbackList<> timeoutAction;
    CallbackList<const IError&> failedAction;
    CallbackList<const std::exception_ptr&> exceptionAction;
    CallbackList<> cancelAction;
};

}  // namespace Quorbit::Networking
