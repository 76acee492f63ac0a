/*
 * Passes messages to a replaceable handler as a format and its arguments, and drops them before
 * that while the logger is disabled. The handler in place from the start joins the two with
 * FormatLogMessage and prints to standard error. The free functions do the same through the shared
 * Logger.
 */
#include "engine/core/machine/logger.h"

#include <array>
#include <iostream>

#include <fmt/args.h>

#include "base/errors.h"
#include "engine/core/services.h"

namespace Engine {
namespace {

class StandardErrorHandler final : public ILogHandler {
public:
    void LogFormat(LogType type, const Object*, std::string_view format,
                   std::span<const std::string> arguments) override {
        std::cerr << fmt::format("{}: {}\n", Base::NameOf(type), FormatLogMessage(format, arguments));
    }

    void LogException(const std::exception_ptr& exception, const Object*) override {
        std::cerr << fmt::format("Exception: {}\n", Base::DescribeError(exception));
    }
};

}  // namespace

std::string FormatLogMessage(std::string_view format, std::span<const std::string> arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments) store.push_back(argument);
    try {
        return fmt::vformat(format, store);
    } catch (const fmt::format_error&) {
        // A format with a stray brace, or with more places than arguments, comes back unfilled, so
        // that a bad format does not throw out of a log call.
        return std::string(format);
    }
}

Logger::Logger() : handler(std::make_shared<StandardErrorHandler>()) {}

void Logger::SetHandler(std::shared_ptr<ILogHandler> value) {
    // Log calls use the handler without checking it, so null is refused here and the old handler
    // stays.
    if (!value) throw Base::ArgumentError("The logger needs a handler");
    handler = std::move(value);
}

void Logger::Log(LogType type, std::string_view message, const Object* context) const {
    // The message travels as an argument and not as the format, so braces in it, such as "{x}",
    // are printed as they stand. The array lasts only for this call: a handler that keeps the
    // arguments has to copy them.
    if (enabled) handler->LogFormat(type, context, "{0}", std::array{std::string(message)});
}

void Logger::Log(LogType type, std::string_view tag, std::string_view message, const Object* context) const {
    if (enabled) handler->LogFormat(type, context, "{0}: {1}", std::array{std::string(tag), std::string(message)});
}

void Logger::LogException(const std::exception_ptr& exception, const Object* context) const {
    if (enabled) handler->LogException(exception, context);
}

void Log(std::string_view message, const Object* context) {
    Shared<Logger>().Log(LogType::Log, message, context);
}

void LogWarning(std::string_view message, const Object* context) {
    Shared<Logger>().Log(LogType::Warning, message, context);
}

void LogError(std::string_view message, const Object* context) {
    Shared<Logger>().Log(LogType::Error, message, context);
}

void LogException(const std::exception_ptr& exception, const Object* context) {
    Shared<Logger>().LogException(exception, context);
}

}  // namespace Engine
