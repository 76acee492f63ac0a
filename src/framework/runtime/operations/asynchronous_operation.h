#pragma once

#include <concepts>
#include <memory>

#include "framework/runtime/operations/callback_list.h"
#include "framework/runtime/operations/error.h"
#include "framework/runtime/operations/handle.h"

namespace Quorbit {

/// Hears that an operation succeeded, with its result if it has one.
template <class... Data>
class IAsynchronousOperationOf {
public:
    virtual ~IAsynchronousOperationOf() = default;

    virtual void OnComplete(const Data&... data) = 0;
};

using IAsynchronousOperation = IAsynchronousOperationOf<>;

/// Hears that an operation ended in any other way.
class IAsynchronousOperationFailure {
public:
    virtual ~IAsynchronousOperationFailure() = default;

    virtual void OnFailed(const IError& error) = 0;
    virtual void OnException(const std::exception_ptr& exception) = 0;
    virtual void OnCancel() = 0;
};

/// The callbacks that a caller hands to an asynchronous service, which takes them by value. A bare lambda converts to
/// one; to hear of failures as well:
///
///     files.Read(path, DefaultAsynchronousOperationOf<std::string>(onRead).WhenFailed(onFailed));
template <class... Data>
class DefaultAsynchronousOperationOf {
public:
    using Completion = std::function<void(const Data&...)>;

    DefaultAsynchronousOperationOf() = default;

    template <std::invocable<const Data&...> Function>
    DefaultAsynchronousOperationOf(Function completion) {
        completionAction.Add(std::move(completion));
    }

    /// Forwards everything to an object that implements both interfaces, and keeps it.
    template <std::derived_from<IAsynchronousOperationOf<Data...>> Target>
    DefaultAsynchronousOperationOf(std::shared_ptr<Target> target)
        : DefaultAsynchronousOperationOf([target](const Data&... data) { target->OnComplete(data...); }, target) {}

    /// Forwards every ending but success to `failure`, and keeps it.
    DefaultAsynchronousOperationOf(Completion completion, std::shared_ptr<IAsynchronousOperationFailure> failure) {
        completionAction.Add(std::move(completion));
        failedAction.Add([failure](const IError& error) { failure->OnFailed(error); });
        exceptionAction.Add([failure](const std::exception_ptr& exception) { failure->OnException(exception); });
        cancelAction.Add([failure] { failure->OnCancel(); });
    }

    /// One step of a longer operation, which hears every ending but success.
    template <class... Other>
    DefaultAsynchronousOperationOf(Completion completion, const DefaultAsynchronousOperationOf<Other...>& whole)
        : failedAction(whole.failedAction), exceptionAction(whole.exceptionAction), cancelAction(whole.cancelAction) {
        completionAction.Add(std::move(completion));
    }

    DefaultAsynchronousOperationOf WhenFailed(std::function<void(const IError&)> callback) && {
        failedAction.Add(std::move(callback));
        return std::move(*this);
    }
    DefaultAsynchronousOperationOf WhenException(std::function<void(const std::exception_ptr&)> callback) && {
        exceptionAction.Add(std::move(callback));
        return std::move(*this);
    }
    DefaultAsynchronousOperationOf WhenCancelled(std::function<void()> callback) && {
        cancelAction.Add(std::move(callback));
        return std::move(*this);
    }

    void OnComplete(const Data&... data) const { completionAction.Call(data...); }
    void OnFailed(const IError& error) const { failedAction.IsEmpty() ? error.Log() : failedAction.Call(error); }
    void OnException(const std::exception_ptr& exception) const { exceptionAction.Call(exception); }
    void OnCancel() const { cancelAction.Call(); }

    CallbackList<const Data&...> completionAction;
    CallbackList<const IError&> failedAction;
    CallbackList<const std::exception_ptr&> exceptionAction;
    CallbackList<> cancelAction;
};

using DefaultAsynchronousOperation = DefaultAsynchronousOperationOf<>;

}  // namespace Quorbit
