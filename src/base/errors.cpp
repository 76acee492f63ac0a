#include "base/errors.h"

namespace Base {
namespace {

struct ErrorText {
    const char* kind = "Exception";
    std::string message;
};

ErrorText Inspect(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
        return {};
    } catch (const Error& known) {
        return {known.GetKind(), known.what()};
    } catch (const std::exception& standard) {
        return {.message = standard.what()};
    } catch (...) {
        return {.message = "Unknown error"};
    }
}

}  // namespace

std::string GetMessage(const std::exception_ptr& error) {
    return Inspect(error).message;
}

std::string DescribeError(const std::exception_ptr& error) {
    const ErrorText text = Inspect(error);
    return fmt::format("{}: {}", text.kind, text.message);
}

}  // namespace Base
