#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

/// A request for another application: a settings screen to show, or something to share.
struct Intent {
    using Extra = std::variant<std::string, std::vector<std::string>>;

    static constexpr const char* ActionSendMultiple = "android.intent.action.SEND_MULTIPLE";
    static constexpr const char* ExtraSubject = "android.intent.extra.SUBJECT";
    static constexpr const char* ExtraText = "android.intent.extra.TEXT";
    /// A URL, or a list of them.
    static constexpr const char* ExtraStream = "android.intent.extra.STREAM";

    std::string action;
    std::string dataUrl;
    std::string mimeType;
    std::vector<std::string> categories;
    int flags = 0;
    std::map<std::string, Extra> extras;
    /// When set, the player picks the application from a list with this title.
    std::optional<std::string> chooserTitle;

    bool operator==(const Intent&) const = default;
};

class IIntents {
public:
    virtual ~IIntents() = default;

    /// Throws NotSupportedError when no application takes the intent.
    virtual void StartActivity(const Intent& intent) = 0;
};

}  // namespace Platform
