#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace Base {

/// The root of every error that this code raises. Takes a finished message, or a {fmt} pattern and its values.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest)
        : Error(fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...)) {}

    /// The name of the error's class, for reports.
    virtual const char* GetKind() const { return "Error"; }
};

#define DECLARE_ERROR(Name, Parent)                            \
    class Name : public Parent {                               \
    public:                                                    \
        using Parent::Parent;                                  \
        const char* GetKind() const override { return #Name; } \
    }

DECLARE_ERROR(InvalidOperationError, Error);
DECLARE_ERROR(ArgumentError, Error);
DECLARE_ERROR(ArgumentOutOfRangeError, ArgumentError);
DECLARE_ERROR(KeyNotFoundError, Error);
DECLARE_ERROR(NullReferenceError, Error);
DECLARE_ERROR(InvalidCastError, Error);
DECLARE_ERROR(NotSupportedError, Error);
DECLARE_ERROR(NotImplementedError, Error);
/// Text or data that does not have the expected form.
DECLARE_ERROR(FormatError, Error);
DECLARE_ERROR(IoError, Error);
/// A file that is there but is no file to read whole: a folder, a pipe or a device, or one larger than the reader
/// takes.
DECLARE_ERROR(InvalidFileError, IoError);
/// A mistake in a content file. The message names the file, the object and the field.
DECLARE_ERROR(ContentError, Error);

/// The message of any exception; empty for none.
std::string GetMessage(const std::exception_ptr& error);
/// The kind and the message of any exception: "KeyNotFoundError: ...".
std::string DescribeError(const std::exception_ptr& error);

}  // namespace Base
