#pragma once

#include <optional>
#include <string>

namespace Platform {

struct RatePromptSettings {
    std::string storeUrl;

    std::string title;
    std::string message;
    std::string rateButton;
    std::string postponeButton;
    std::optional<std::string> rejectButton;

    int minimumCustomEvents = 0;
    int minimumSessions = 0;
    float secondsAfterInstall = 0.0f;
    float secondsAfterLaunch = 0.0f;
    float postponeCoolDownSeconds = 0.0f;
    bool requiresInternet = false;

    bool debugMode = false;
    bool useNativeReview = false;
};

/// The prompt that asks the player to rate the game in its store.
class IRatePrompt {
public:
    virtual ~IRatePrompt() = default;

    /// The address of the package's store page; empty where there is no store.
    virtual std::string GetStoreUrl(const std::string& packageIdentifier) const = 0;
    virtual void Configure(const RatePromptSettings& settings) = 0;
    /// Shows the prompt whatever its conditions say. False when it cannot be shown here.
    virtual bool ForceShow() = 0;
};

}  // namespace Platform
