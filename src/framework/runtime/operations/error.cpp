/*
 * Takes a log category from an engine object and hands it to the other LogError constructor, which
 * copies it.
 */
#include "framework/runtime/operations/error.h"

#include "framework/runtime/diagnostics/debug_logging.h"

namespace Quorbit::Error {

LogError::LogError(const Engine::Object& logObject, std::string text)
    : LogError(DebugLogging::GetLogCategory(logObject), std::move(text)) {}

}  // namespace Quorbit::Error
