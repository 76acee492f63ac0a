#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "framework/runtime/managers/manager.h"
#include "services/telemetry/social/social_platform.h"

namespace Quorbit::Social {

class NotificationAuthenticatedSocialPlatform : public BaseNotification {
public:
    NotificationAuthenticatedSocialPlatform(Engine::Handle<SocialPlatform> platform, bool success)
        : socialPlatform(platform), authenticationSuccess(success) {}

    const Engine::Handle<SocialPlatform> socialPlatform;
    const bool authenticationSuccess;
};

/// Acts on every social network together: sign-in, friends and the player's privacy choices.
class SocialManager : public Manager {
public:
    using Predicate = std::function<bool(const SocialPlatform&)>;

    static void Describe(Base::TypeBuilder<SocialManager>& type);

    /// Replaces the platforms with new ones, and initialises them. Nobody is signed in by this.
    void Initialise(bool forceEnableTracking);
    void UpdateGdpr(bool allowTracking);
    void UpdateCcpa(bool doNotSell);
    /// Signs the platform's player in, and announces the outcome as a NotificationAuthenticatedSocialPlatform.
    void Authenticate(SocialPlatform& platform);

    /// Hears whether every platform succeeded. One on which nobody is signed in counts as a success.
    void LoadAllFriends(SuccessCallback callback);
    bool AreAllFriendsLoaded() const { return allFriendsLoaded; }
    /// Throws InvalidOperationError until LoadAllFriends has completed once.
    Profiles GetAllFriends() const;

    std::vector<Engine::Handle<SocialPlatform>> GetMatchingSocialPlatforms(const Predicate& predicate) const;
    Engine::Handle<SocialPlatform> GetFirstMatchingSocialPlatform(const Predicate& predicate) const;
    /// Of exactly that class: a derived one does not match.
    Engine::Handle<SocialPlatform> GetMatchingSocialPlatform(std::type_index type) const;

protected:
    using Platforms = std::vector<std::unique_ptr<SocialPlatform>>;

    virtual Platforms CreatePlatforms() const;

private:
    Platforms socialPlatforms;
    bool allFriendsLoaded = false;
};

}  // namespace Quorbit::Social
