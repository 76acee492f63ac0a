/*
 * Puts a category filter in front of the engine's logger and offers free functions that work
 * through it. The logging and switching functions call RegisterHandler first, which returns the
 * installed filter or builds one from the registered types, so callers have no set-up order to
 * keep. A message goes from Write to the engine's logger and on to Handler::LogFormat, which
 * passes it to the wrapped handler only if the flags for its category include its type.
 */
#include "framework/runtime/diagnostics/debug_logging.h"

#include "base/type_registry.h"
#include "engine/core/services.h"
#include "framework/runtime/diagnostics/unhandled_exception_handler.h"
#include "framework/runtime/operations/error.h"

namespace Quorbit::DebugLogging {
namespace {

using Engine::LogType;

// Relies on Exception having the highest number of the log types, because the count sizes the bit
// mask.
constexpr unsigned logTypeCount = static_cast<unsigned>(LogType::Exception) + 1;

/// 0 for a number that is no log type.
unsigned BitOf(LogType logType) {
    // As an unsigned number a negative value becomes very large, so the one comparison below
    // rejects both ends. Shifting by the width of the type or more would be undefined.
    const auto index = static_cast<unsigned>(logType);
    return index < logTypeCount ? 1U << index : 0;
}

Engine::Logger& GetLogger() {
    return Engine::Service<Engine::Logger>();
}

bool IsReserved(std::string_view category) {
    return category == defaultCategory || category == internalCategory;
}

CategorySet CollectCategories() {
    CategorySet categories;
    for (const auto category :
         {defaultCategory, internalCategory, OperationLog::category, UnhandledExceptionHandler::logCategory}) {
        categories.emplace(category);
    }
    for (const Base::TypeInfo* type : Base::GetTypes().GetAll()) {
        if (!type->FindMarker<CategoryAttribute>() && !type->IsA(Base::TypeOf<IDebugLogType>())) continue;
        const std::string category = GetLogCategory(*type);
        if (IsReserved(category)) {
            // Goes straight to the engine's logger. Write would call RegisterHandler, which is
            // still waiting for these categories and has installed nothing yet, and the calls
            // would recurse without end.
            GetLogger().Log(LogType::Error, internalCategory, "Cannot use " + category + " as a category name");
        }
        categories.insert(category);
    }
    return categories;
}

void Write(LogType logType, std::string_view category, std::string_view message, const Engine::Object* context) {
    // Makes sure that the filter is in place before the message is sent, or the first one would go
    // past it.
    RegisterHandler();
    GetLogger().Log(logType, category, message, context);
}

}  // namespace

// Sets one bit for each log type: with a count of 5, for example, (1 << 5) - 1 is 31, which is
// five set bits.
LogTypeFlags::LogTypeFlags(bool all) : bits(all ? (1U << logTypeCount) - 1 : 0) {}

bool LogTypeFlags::Get(LogType logType) const {
    return (bits & BitOf(logType)) != 0;
}

void LogTypeFlags::Set(LogType logType, bool enabled) {
    bits = enabled ? bits | BitOf(logType) : bits & ~BitOf(logType);
}

LogTypeFlags Handler::GetFlags(std::string_view category) const {
    const auto entry = enabledCategoryMap.find(category);
    // No entry means that every type is off, which is why EnableCategory can erase an entry whose
    // flags are empty.
    return entry == enabledCategoryMap.end() ? LogTypeFlags() : entry->second;
}

bool Handler::CategoryEnabled(std::string_view category, LogType logType) const {
    // The set of known categories decides here, not the flag map, so flags stored under an unknown
    // name are not consulted.
    return GetFlags(categorySet.contains(category) ? category : defaultCategory).Get(logType);
}

void Handler::EnableCategory(std::string_view category, LogType logType, bool enabled) {
    LogTypeFlags flags = GetFlags(category);
    flags.Set(logType, enabled);
    // Has to replace the stored flags. Adding to them would bring back a bit that was just
    // cleared.
    EnableCategory(category, flags, false);
}

void Handler::EnableCategory(std::string_view category, LogTypeFlags flags, bool additive) {
    // Merges what is stored into the new flags: a category that lets warnings through and is given
    // errors ends up with both.
    if (additive) flags.Add(GetFlags(category));
    if (flags.IsEmpty()) {
        enabledCategoryMap.erase(std::string(category));
    } else {
        enabledCategoryMap.insert_or_assign(std::string(category), flags);
    }
}

std::shared_ptr<Engine::ILogHandler> Handler::Embed(std::shared_ptr<Engine::ILogHandler> handler) {
    return std::exchange(defaultHandler, std::move(handler));
}

void Handler::LogFormat(LogType logType, const Engine::Object* context, std::string_view format,
                        std::span<const std::string> arguments) {
    // With two or more arguments the first is taken as the category. A message with fewer is
    // judged under the default category.
    const bool isTagged = arguments.size() >= 2;
    if (CategoryEnabled(isTagged ? arguments.front() : defaultCategory, logType)) {
        defaultHandler->LogFormat(logType, context, format, arguments);
    }
}

void Handler::LogException(const std::exception_ptr& exception, const Engine::Object* context) {
    defaultHandler->LogException(exception, context);
}

Handler& RegisterHandler() {
    Engine::Logger& logger = GetLogger();
    // Handlers embedded later sit behind the filter, so the logger's own handler is the only one
    // to look at.
    if (auto* installed = dynamic_cast<Handler*>(logger.GetHandler().get())) return *installed;

    const auto handler = std::make_shared<Handler>(logger.GetHandler(), CollectCategories());
    // A new filter has an empty flag map and would drop the announcement below.
    handler->EnableCategory(internalCategory, LogTypeFlags(true), false);
    logger.SetHandler(handler);
    logger.Log(LogType::Log, internalCategory, "Registered handler");

    LogTypeFlags problems(true);
    problems.Set(LogType::Log, false);
    // Replaces the flags of the internal category too, so its plain messages stop once the
    // announcement is out.
    for (const std::string& category : handler->GetCategories()) handler->EnableCategory(category, problems, false);
    handler->EnableCategory(defaultCategory, LogType::Log, true);
    return *handler;
}

const CategorySet& GetCategories() {
    return RegisterHandler().GetCategories();
}

std::string GetLogCategory(const Base::TypeInfo& type) {
    if (const auto* declared = type.FindMarker<CategoryAttribute>()) return declared->category;
    return type.GetName().empty() ? std::string(defaultCategory) : type.GetName();
}

std::string GetLogCategory(const Engine::Object& logObject) {
    return GetLogCategory(logObject.GetType());
}

void Log(std::string_view category, std::string_view message, const Engine::Object* context) {
    Write(LogType::Log, category, message, context);
}

void LogWarning(std::string_view category, std::string_view message, const Engine::Object* context) {
    Write(LogType::Warning, category, message, context);
}

void LogError(std::string_view category, std::string_view message, const Engine::Object* context) {
    Write(LogType::Error, category, message, context);
}

void LogException(const std::exception_ptr& exception, const Engine::Object* context) {
    RegisterHandler();
    GetLogger().LogException(exception, context);
}

void EnableCategory(std::string_view category, LogType logType, bool enabled) {
    RegisterHandler().EnableCategory(category, logType, enabled);
}

void EnableCategory(std::string_view category, LogTypeFlags flags, bool additive) {
    RegisterHandler().EnableCategory(category, flags, additive);
}

void EnableCategorySet(const CategorySet& categories, LogType logType, bool enabled) {
    for (const std::string& category : categories) EnableCategory(category, logType, enabled);
}

void EnableCategorySet(const CategorySet& categories, LogTypeFlags flags, bool additive) {
    for (const std::string& category : categories) EnableCategory(category, flags, additive);
}

std::shared_ptr<Engine::ILogHandler> EmbedHandler(std::shared_ptr<Engine::ILogHandler> handler) {
    return RegisterHandler().Embed(std::move(handler));
}

}  // namespace Quorbit::DebugLogging
