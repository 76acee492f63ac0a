/*
 * Applies the category lists of a configuration asset to the log filter and, if asked, puts a
 * handler that writes to a file behind it. Activate starts the file first and then adjusts the
 * flags. A message that passes the filter reaches LogFileHandler, which appends it to the file and
 * hands it to the handler that was there before.
 */
#include "framework/runtime/diagnostics/debug_logging_configuration.h"

#include <fstream>

#include "engine/core/machine/application.h"
#include "framework/runtime/diagnostics/debug_logging.h"

namespace Quorbit {
namespace {

using Engine::LogType;

/// Appends each message to a file and passes it on. It stays in the chain even if its configuration is unloaded.
class LogFileHandler final : public Engine::ILogHandler {
public:
    explicit LogFileHandler(std::filesystem::path file) : path(std::move(file)) {}

    void LogFormat(LogType logType, const Engine::Object* context, std::string_view format,
                   std::span<const std::string> arguments) override {
        // A message with an empty format or no arguments is left out of the file but still passed
        // on.
        if (!format.empty() && !arguments.empty()) Append(logType, Engine::FormatLogMessage(format, arguments));
        defaultLogHandler->LogFormat(logType, context, format, arguments);
    }

    void LogException(const std::exception_ptr& exception, const Engine::Object* context) override {
        Append(LogType::Exception, Base::GetMessage(exception));
        defaultLogHandler->LogException(exception, context);
    }

    // StartLogFile fills this in only after embedding, since EmbedHandler is what returns it. Both
    // log methods use it unchecked, so nothing may be logged between the two steps.
    std::shared_ptr<Engine::ILogHandler> defaultLogHandler;

private:
    void Append(LogType logType, std::string_view text) const {
        // The temporary stream closes at the end of the statement, so each line is written out
        // before the message travels on.
        std::ofstream(path, std::ios::app) << Base::NameOf(logType) << ": " << text << '\n';
    }

    std::filesystem::path path;
};

void Rotate(const std::filesystem::path& file) {
    const std::filesystem::path previous = file.string() + ".old";
    try {
        std::filesystem::create_directories(file.parent_path());
        // Removing a file that does not exist is no error, so a first run gets through here as
        // well.
        std::filesystem::remove(previous);
        if (std::filesystem::exists(file)) std::filesystem::rename(file, previous);
    } catch (const std::filesystem::filesystem_error& error) {
        throw Base::IoError(error.what());
    }
}

}  // namespace

void DebugLoggingConfiguration::Describe(Base::TypeBuilder<DebugLoggingConfiguration>& type) {
    type.Extends<Engine::Asset>()
        .Field("logEnabledCategoryList", &DebugLoggingConfiguration::logEnabledCategoryList)
        .Field("warningDisabledCategoryList", &DebugLoggingConfiguration::warningDisabledCategoryList)
        .Field("errorDisabledCategoryList", &DebugLoggingConfiguration::errorDisabledCategoryList)
        .Field("logToFile", &DebugLoggingConfiguration::logToFile);
}

void DebugLoggingConfiguration::Activate() {
    // A path that is set means the file handler is already in the chain. Starting again would
    // rotate the live log away and embed a second handler.
    if (logToFile && logFilePath.empty()) StartLogFile();

    DebugLogging::Handler& filter = DebugLogging::RegisterHandler();
    // Comes before the loop, so that a list naming the default category can switch its plain
    // messages back on.
    filter.EnableCategory(DebugLogging::defaultCategory, LogType::Log, false);
    for (const auto& category : logEnabledCategoryList) filter.EnableCategory(category, LogType::Log, true);
    for (const auto& category : warningDisabledCategoryList) filter.EnableCategory(category, LogType::Warning, false);
    for (const auto& category : errorDisabledCategoryList) filter.EnableCategory(category, LogType::Error, false);
}

void DebugLoggingConfiguration::StartLogFile() {
    const auto file = Engine::Service<Engine::Application>().GetDataFolder() / "Quorbit" / "DebugLogging.log";
    Rotate(file);
    const auto handler = std::make_shared<LogFileHandler>(file);
    handler->defaultLogHandler = DebugLogging::EmbedHandler(handler);
    // Set last: if Rotate throws, the path stays empty and the next Activate tries again.
    logFilePath = file;
}

}  // namespace Quorbit
