#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"

namespace Engine {
class Texture;
}

namespace Platform {

/// The answer to a sign-in or to a request of the social graph.
struct SocialResult {
    /// Empty unless the call failed.
    std::string error;
    bool cancelled = false;
    /// The answer as JSON text. It comes from outside, and may have any form.
    std::string json;
    /// Set when the answer is a picture.
    Base::Handle<Engine::Texture> texture;
};

/// The social network. Its callbacks arrive on the main thread, possibly inside the call.
class ISocialSdk {
public:
    using Callback = std::function<void(const SocialResult&)>;

    struct Region {
        int country = 0;
        int state = 0;
    };

    virtual ~ISocialSdk() = default;

    virtual void Initialise(std::function<void()> onComplete) = 0;
    virtual bool IsInitialised() const = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Empty while nobody is signed in. Never log it.
    virtual std::string GetAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback) = 0;
    virtual void GraphGet(const std::string& path, Callback callback) = 0;
    virtual void FetchDeferredAppLinkData(Callback callback) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, std::optional<Region> region) = 0;
};

}  // namespace Platform
