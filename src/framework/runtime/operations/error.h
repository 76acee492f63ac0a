#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "engine/core/fwd.h"

namespace Quorbit {

/// Why an asynchronous operation failed.
class IError {
public:
    virtual ~IError() = default;

    /// Called for a failure that nobody listens to. The framework's own errors stay silent.
    virtual void Log() const {}
    virtual std::string GetMessage() const = 0;
    virtual std::exception_ptr ToException() const { return std::make_exception_ptr(Base::Error(GetMessage())); }
};

/// The log category of asynchronous operations.
struct OperationLog {
    static constexpr std::string_view category = "Quorbit.AsynchronousOperation";
};

namespace Error {

class ExceptionError final : public IError {
public:
    // Holds a caught exception, which is not to be thrown here.
    // NOLINTNEXTLINE(bugprone-throw-keyword-missing)
    explicit ExceptionError(std::exception_ptr caught) : exception(std::move(caught)) {}

    std::string GetMessage() const override { return Base::GetMessage(exception); }
    std::exception_ptr ToException() const override { return exception; }

private:
    std::exception_ptr exception;
};

class LogError final : public IError {
public:
    LogError(std::string_view category, std::string text) : logCategory(category), message(std::move(text)) {}
    /// Under the category of the object's class.
    LogError(const Engine::Object& logObject, std::string text);

    const std::string& GetLogCategory() const { return logCategory; }
    std::string GetMessage() const override { return message; }

private:
    std::string logCategory;
    std::string message;
};

}  // namespace Error

using Error::ExceptionError;
using Error::LogError;

}  // namespace Quorbit
