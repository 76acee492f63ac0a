/*
 * Holds one adapter for each concrete SocialPlatform type that the type handler returns, and
 * passes requests on to them. Initialise fills the list; the privacy, friend and lookup methods
 * loop over it, so before that they find no platform. Answers can arrive after a call has
 * returned, so the callbacks hold handles to the manager and test them first. LoadAllFriends has
 * to complete before GetAllFriends can gather the lists that the platforms' players hold.
 */
#include "services/telemetry/social/social_manager.h"

#include "base/errors.h"
#include "framework/utilities/types/type_implementation_handler.h"

namespace Quorbit::Social {

void SocialManager::Describe(Base::TypeBuilder<SocialManager>& type) {
    type.Extends<Manager>();
}

SocialManager::Platforms SocialManager::CreatePlatforms() const {
    Platforms platforms;
    const auto adapters =
        Helper::TypeImplementationHandler::CreateForConcreteImplementations(Base::TypeOf<SocialPlatform>(), false);
    for (const Base::TypeInfo* type : adapters.GetAllTypes()) {
        const Base::Instance instance = type->Create();
        platforms.emplace_back(instance.As<SocialPlatform>());
    }
    return platforms;
}

void SocialManager::Initialise(bool forceEnableTracking) {
    // The new adapters are all built before the assignment destroys the previous ones, which the
    // vector owns.
    socialPlatforms = CreatePlatforms();
    // An adapter may complete during the call. Nothing waits for them all: none of this game's keeps scores.
    for (const auto& platform : socialPlatforms) platform->Initialise(forceEnableTracking, nullptr);
}

void SocialManager::UpdateGdpr(bool allowTracking) {
    for (const auto& platform : socialPlatforms) platform->UpdateGdpr(allowTracking);
}

// The flag runs opposite to that of UpdateGdpr: true restricts here and permits there. Neither
// choice is stored in the manager, so adapters created by a later Initialise do not receive an
// earlier one from here.
void SocialManager::UpdateCcpa(bool doNotSell) {
    for (const auto& platform : socialPlatforms) platform->UpdateCcpa(doNotSell);
}

void SocialManager::Authenticate(SocialPlatform& platform) {
    const Base::Handle<IQuorbitLocalUser> user = platform.GetLocalUser();
    if (!user) throw Base::InvalidOperationError("The social platform has no player to sign in");
    const Engine::Handle<SocialManager> self(this);
    const Engine::Handle<SocialPlatform> signingIn(&platform);
    platform.Authenticate(*user, [self, signingIn](bool success) {
        if (self) self->Trigger(NotificationAuthenticatedSocialPlatform(signingIn, success));
    });
}

void SocialManager::LoadAllFriends(SuccessCallback callback) {
    struct Progress {
        std::size_t completed = 0;
        bool allSucceeded = true;
    };
    const auto progress = std::make_shared<Progress>();
    // Fixed before the loop, because a platform may answer inside its call. With three platforms
    // and one player signed in, two count at once and the third brings the count to 3 whenever it
    // answers.
    const std::size_t total = socialPlatforms.size();
    const Engine::Handle<SocialManager> self(this);
    const auto onLoaded = [self, progress, total, callback](bool success) {
        progress->allSucceeded &= success;
        if (++progress->completed != total || !self) return;
        // Set even if a platform failed: GetAllFriends then returns whatever the players hold, and
        // only the callback learns of the failure.
        self->allFriendsLoaded = true;
        if (callback) callback(progress->allSucceeded);
    };
    for (const auto& platform : socialPlatforms) {
        const Base::Handle<IQuorbitLocalUser> user = platform->GetLocalUser();
        if (user && user->IsAuthenticated()) {
            user->LoadFriends(onLoaded);
        } else {
            // A platform with nobody signed in still has to be counted, or the total would never
            // be reached.
            onLoaded(true);
        }
    }
}

Profiles SocialManager::GetAllFriends() const {
    if (!allFriendsLoaded) throw Base::InvalidOperationError("You must LoadAllFriends before calling this");
    Profiles friends;
    for (const auto& platform : socialPlatforms) {
        if (const Base::Handle<IQuorbitLocalUser> user = platform->GetLocalUser()) {
            const Profiles& loaded = user->GetFriends();
            // Appended in platform order without merging, so a person known on two networks
            // appears twice.
            friends.insert(friends.end(), loaded.begin(), loaded.end());
        }
    }
    return friends;
}

std::vector<Engine::Handle<SocialPlatform>> SocialManager::GetMatchingSocialPlatforms(
    const Predicate& predicate) const {
    std::vector<Engine::Handle<SocialPlatform>> matching;
    for (const auto& platform : socialPlatforms) {
        if (predicate(*platform)) matching.emplace_back(platform.get());
    }
    return matching;
}

Engine::Handle<SocialPlatform> SocialManager::GetFirstMatchingSocialPlatform(const Predicate& predicate) const {
    for (const auto& platform : socialPlatforms) {
        if (predicate(*platform)) return platform.get();
    }
    return nullptr;
}

Engine::Handle<SocialPlatform> SocialManager::GetMatchingSocialPlatform(std::type_index type) const {
    // On a reference to a polymorphic class, typeid gives the class of the actual object, not
    // SocialPlatform.
    return GetFirstMatchingSocialPlatform([type](const SocialPlatform& platform) { return typeid(platform) == type; });
}

}  // namespace Quorbit::Social
