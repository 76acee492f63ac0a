#pragma once

#include <map>
#include <set>

#include "engine/core/machine/logger.h"
#include "engine/core/object.h"
#include "framework/runtime/diagnostics/debug_log_type.h"

/// Logging by category, through a filter in front of the engine's log. At first everything passes except plain messages
/// of a known category. An initialiser switches the engine's log off altogether.
namespace Quorbit::DebugLogging {

using CategoryAttribute = Quorbit::CategoryAttribute;
using CategorySet = std::set<std::string, std::less<>>;

/// Also stands for every category that is not a known one.
inline constexpr std::string_view defaultCategory = "<Uncategorised>";
inline constexpr std::string_view internalCategory = "Quorbit.DebugLogging";

/// Which types of message pass.
class LogTypeFlags {
public:
    explicit LogTypeFlags(bool all = false);

    bool Get(Engine::LogType logType) const;
    void Set(Engine::LogType logType, bool enabled);
    void Add(LogTypeFlags other) { bits |= other.bits; }
    bool IsEmpty() const { return bits == 0; }

private:
    unsigned bits;
};

/// The filter. Exceptions always pass.
class Handler final : public Engine::ILogHandler {
public:
    Handler(std::shared_ptr<Engine::ILogHandler> destination, CategorySet categories)
        : defaultHandler(std::move(destination)), categorySet(std::move(categories)) {}

    const CategorySet& GetCategories() const { return categorySet; }
    bool CategoryEnabled(std::string_view category, Engine::LogType logType) const;
    void EnableCategory(std::string_view category, Engine::LogType logType, bool enabled);
    void EnableCategory(std::string_view category, LogTypeFlags flags, bool additive);
    /// Sends what passes to `handler`, and answers where it went before.
    std::shared_ptr<Engine::ILogHandler> Embed(std::shared_ptr<Engine::ILogHandler> handler);

    void LogFormat(Engine::LogType logType, const Engine::Object* context, std::string_view format,
                   std::span<const std::string> arguments) override;
    void LogException(const std::exception_ptr& exception, const Engine::Object* context) override;

private:
    LogTypeFlags GetFlags(std::string_view category) const;

    std::shared_ptr<Engine::ILogHandler> defaultHandler;
    CategorySet categorySet;
    std::map<std::string, LogTypeFlags, std::less<>> enabledCategoryMap;
};

/// Installs the filter on first use, as do the functions below.
Handler& RegisterHandler();
const CategorySet& GetCategories();

/// The default category for a class that is not registered.
std::string GetLogCategory(const Base::TypeInfo& type);
std::string GetLogCategory(const Engine::Object& logObject);
template <class T>
std::string GetLogCategory() {
    return GetLogCategory(Base::TypeOf<T>());
}

void Log(std::string_view category, std::string_view message, const Engine::Object* context = nullptr);
void LogWarning(std::string_view category, std::string_view message, const Engine::Object* context = nullptr);
void LogError(std::string_view category, std::string_view message, const Engine::Object* context = nullptr);
void LogException(const std::exception_ptr& exception, const Engine::Object* context = nullptr);

// Under the category of the object's class: `DebugLogging::LogWarning(*this, "...")`.

template <std::derived_from<IDebugLogType> T>
void Log(const T&, std::string_view message, const Engine::Object* context = nullptr) {
    Log(GetLogCategory<T>(), message, context);
}
template <std::derived_from<IDebugLogType> T>
void LogWarning(const T&, std::string_view message, const Engine::Object* context = nullptr) {
    LogWarning(GetLogCategory<T>(), message, context);
}
template <std::derived_from<IDebugLogType> T>
void LogError(const T&, std::string_view message, const Engine::Object* context = nullptr) {
    LogError(GetLogCategory<T>(), message, context);
}

void EnableCategory(std::string_view category, Engine::LogType logType, bool enabled);
void EnableCategory(std::string_view category, LogTypeFlags flags, bool additive);
void EnableCategorySet(const CategorySet& categories, Engine::LogType logType, bool enabled);
void EnableCategorySet(const CategorySet& categories, LogTypeFlags flags, bool additive);
/// Puts a handler behind the filter, and answers the one that it is to pass messages on to.
std::shared_ptr<Engine::ILogHandler> EmbedHandler(std::shared_ptr<Engine::ILogHandler> handler);

}  // namespace Quorbit::DebugLogging
