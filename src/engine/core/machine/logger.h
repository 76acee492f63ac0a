#pragma once

#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "engine/core/fwd.h"

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };
DESCRIBE_ENUM(LogType, Error, Assert, Warning, Log, Exception)

/// Where log messages end up. The context is the object that a message is about, or null.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;

    /// A plain message comes as the format "{0}"; a tagged one as "{0}: {1}", with the tag first.
    virtual void LogFormat(LogType type, const Object* context, std::string_view format,
                           std::span<const std::string> arguments) = 0;
    virtual void LogException(const std::exception_ptr& exception, const Object* context) = 0;
};

/// Puts the arguments in the places {0}, {1}, ... of a handler's format.
std::string FormatLogMessage(std::string_view format, std::span<const std::string> arguments);

/// The game's log, which goes to standard error until its handler is replaced. A service, for the main thread.
/// Exceptions that the engine catches do not pass through here: they are always printed.
class Logger {
public:
    Logger();

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    const std::shared_ptr<ILogHandler>& GetHandler() const { return handler; }
    void SetHandler(std::shared_ptr<ILogHandler> value);

    void Log(LogType type, std::string_view message, const Object* context = nullptr) const;
    void Log(LogType type, std::string_view tag, std::string_view message, const Object* context = nullptr) const;
    void LogException(const std::exception_ptr& exception, const Object* context = nullptr) const;

private:
    std::shared_ptr<ILogHandler> handler;
    bool enabled = true;
};

/// Short forms, for the run's logger.
void Log(std::string_view message, const Object* context = nullptr);
void LogWarning(std::string_view message, const Object* context = nullptr);
void LogError(std::string_view message, const Object* context = nullptr);
void LogException(const std::exception_ptr& exception, const Object* context = nullptr);

}  // namespace Engine
