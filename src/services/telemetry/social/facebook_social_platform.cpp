/*
 * Signs the player in to Facebook through the social SDK and keeps the profile, the picture and
 * the friends that its graph requests bring back. Initialise creates the local user and starts the
 * SDK; a login or a finished start then leads to RequestUserDetails, which fills in that user's id
 * and name. Answers arrive in callbacks, which hold handles and test them before touching the
 * object that asked. Results pass ValidateResult before their content is used. The tracking choice
 * lives in a stored preference, which is read again whenever it is passed to the SDK.
 */
#include "services/telemetry/social/facebook_social_platform.h"

#include "base/errors.h"
#include "base/json.h"
#include "engine/core/services.h"
#include "framework/utilities/helpers/player_prefs_helper.h"

namespace Quorbit::Social {
namespace {

Platform::ISocialSdk& GetSdk() {
    return Engine::Service<Platform::ISocialSdk>();
}

/// The answer comes from outside: anything but a JSON object counts as none.
std::optional<Base::Json> ReadAnswer(const Platform::SocialResult& result) {
    // Text that does not parse and text that parses to something else, such as "[1]", both end at
    // the nullopt below.
    try {
        Base::Json json = Base::Json::Parse(result.json);
        if (json.IsObject()) return json;
    } catch (const Base::FormatError&) {
    }
    return std::nullopt;
}

// A missing or null value gives an empty string. A string comes back without its quotes, and
// another type as its JSON text, so an id sent as the number 42 becomes "42".
std::string TextOf(const Base::Json& object, std::string_view key) {
    const Base::Json* value = object.Find(key);
    if (!value || value->IsNull()) return {};
    return value->IsString() ? value->AsString() : value->Dump();
}

// Being noreturn lets the members with a return type end in this call without a return statement.
[[noreturn]] void RefuseScores() {
    throw Base::NotSupportedError("Facebook keeps no scores or achievements for this game");
}

}  // namespace

void FacebookUserProfile::FetchImage(SuccessCallback complete) {
    const Base::Handle<FacebookUserProfile> self(this);
    GetSdk().GraphGet("/" + GetId() + "/picture", [self, complete](const Platform::SocialResult& result) {
        // The handle is tested first, since the profile may be gone when the answer comes. An
        // answer without a texture counts as not fetched, even when it carries no error.
        const bool fetched = self && FacebookSocialPlatform::ValidateResult(result) && result.texture;
        if (fetched) self->cachedImage = result.texture;
        if (complete) complete(fetched);
    });
}

void FacebookUserProfile::Invite() {
    throw Base::NotImplementedError("Inviting a Facebook friend is not implemented");
}

FacebookLocalUser::FacebookLocalUser(FacebookSocialPlatform& platform) : FacebookUserProfile(&platform) {}

bool FacebookLocalUser::IsAuthenticated() const {
    return GetSdk().IsLoggedIn();
}

bool FacebookLocalUser::IsUnderage() const {
    throw Base::NotImplementedError("Facebook does not tell whether the player is under age");
}

Scores::List<Scores::IUserProfile> FacebookLocalUser::GetFriendProfiles() const {
    return {cachedFriends.begin(), cachedFriends.end()};
}

void FacebookLocalUser::Authenticate(SuccessCallback callback) {
    GetSocialPlatform()->Authenticate(*this, std::move(callback));
}

void FacebookLocalUser::Authenticate(Scores::ExplainedCallback callback) {
    Authenticate([callback](bool success) {
        if (callback) callback(success, "");
    });
}

void FacebookLocalUser::LoadFriends(SuccessCallback callback) {
    const Base::Handle<FacebookLocalUser> self(this);
    GetSdk().GraphGet("/me/friends", [self, callback](const Platform::SocialResult& result) {
        // A failed or cancelled result is not parsed at all; it takes the same way out as an
        // unreadable one.
        const std::optional<Base::Json> answer =
            FacebookSocialPlatform::ValidateResult(result) ? ReadAnswer(result) : std::nullopt;
        const Base::Json* data = answer ? answer->Find("data") : nullptr;
        // A missing "data" or one that is no array is a failure, while an empty array is a success
        // that leaves the player with no friends.
        if (!self || !data || !data->IsArray()) {
            if (callback) callback(false);
            return;
        }
        // The new list is built aside and moved in at the end, so the old one stays whole until
        // then.
        Profiles friends;
        for (const Base::Json& element : data->AsArray()) {
            if (!element.IsObject()) continue;
            auto profile = std::make_shared<FacebookUserProfile>(self->GetSocialPlatform());
            profile->SetId(TextOf(element, "id"));
            profile->SetUserName(TextOf(element, "name"));
            profile->SetAsFriend();
            friends.push_back(std::move(profile));
        }
        self->cachedFriends = std::move(friends);
        if (callback) callback(true);
    });
}

void FacebookSocialPlatform::Initialise(bool forceEnableTracking, std::function<void()> onComplete) {
    Platform::ISocialSdk& sdk = GetSdk();
    // The user is made before the SDK is ready, so that RequestUserDetails has somewhere to put
    // its answer. If the SDK is already running, the details are asked for here, because
    // RunAfterInitialisation is not reached on that path.
    if (!GetLocalUser()) {
        SetLocalUser(std::make_unique<FacebookLocalUser>(*this));
        if (sdk.IsInitialised() && sdk.IsLoggedIn()) RequestUserDetails();
    }
    if (sdk.IsInitialised()) {
        if (onComplete) onComplete();
        return;
    }
    const Base::Handle<FacebookSocialPlatform> self(this);
    sdk.Initialise([self, forceEnableTracking, onComplete] {
        // When the platform has gone by now, onComplete is not called either.
        if (!self) return;
        // Must be stored before RunAfterInitialisation, which reads the preference and hands it to
        // the SDK.
        if (forceEnableTracking) SetAdvertiserTrackingEnabled(true);
        self->RunAfterInitialisation();
        if (onComplete) onComplete();
    });
}

void FacebookSocialPlatform::RunAfterInitialisation() {
    Platform::ISocialSdk& sdk = GetSdk();
    if (sdk.IsLoggedIn()) RequestUserDetails();
    sdk.SetAdvertiserTrackingEnabled(GetAdvertiserTrackingEnabled());
    sdk.FetchDeferredAppLinkData(nullptr);
}

// The user is looked up when the answer arrives, not when the request is sent. A failed or
// unreadable answer leaves the id and name as they were.
void FacebookSocialPlatform::RequestUserDetails() {
    const Base::Handle<FacebookSocialPlatform> self(this);
    GetSdk().GraphGet("/me", [self](const Platform::SocialResult& result) {
        const std::optional<Base::Json> answer = ValidateResult(result) ? ReadAnswer(result) : std::nullopt;
        const Base::Handle<FacebookLocalUser> user = self ? self->GetFacebookLocalUser() : nullptr;
        if (!answer || !user) return;
        user->SetId(TextOf(*answer, "id"));
        user->SetUserName(TextOf(*answer, "name"));
    });
}

void FacebookSocialPlatform::UpdateGdpr(bool allowTracking) {
    // Stored as well as passed on, so that RunAfterInitialisation applies the same choice at a
    // later start.
    SetAdvertiserTrackingEnabled(allowTracking);
    GetSdk().SetAdvertiserTrackingEnabled(GetAdvertiserTrackingEnabled());
}

void FacebookSocialPlatform::UpdateCcpa(bool doNotSell) {
    // Nothing is stored here, unlike in UpdateGdpr: the choice goes to the SDK alone. Allowing the
    // sale passes an empty option list and no region.
    if (doNotSell) {
        GetSdk().SetDataProcessingOptions({"LDU"}, Platform::ISocialSdk::Region{.country = 0, .state = 0});
    } else {
        GetSdk().SetDataProcessingOptions({}, std::nullopt);
    }
}

// The user passed in is ignored; the details go to the platform's own local user.
void FacebookSocialPlatform::Authenticate(IQuorbitLocalUser&, SuccessCallback callback) {
    Platform::ISocialSdk& sdk = GetSdk();
    if (!sdk.IsInitialised()) {
        if (callback) callback(false);
        return;
    }
    const Base::Handle<FacebookSocialPlatform> self(this);
    sdk.LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                 [self, callback](const Platform::SocialResult& result) {
                                     const bool success = self && ValidateResult(result);
                                     // This only sends the request, so the callback below may run
                                     // before the id and name are filled in.
                                     if (success) self->RequestUserDetails();
                                     if (callback) callback(success);
                                 });
}

// The work is done by the user, who asks the SDK and keeps the list.
void FacebookSocialPlatform::LoadFriends(IQuorbitLocalUser& user, SuccessCallback callback) {
    user.LoadFriends(std::move(callback));
}

void FacebookSocialPlatform::LoadUsers(const std::vector<std::string>&, Scores::ListCallback<IQuorbitUserProfile>) {
    RefuseScores();
}

std::shared_ptr<Scores::Achievement> FacebookSocialPlatform::CreateAchievement() {
    RefuseScores();
}

void FacebookSocialPlatform::LoadAchievementDescriptions(Scores::ListCallback<Scores::AchievementDescription>) {
    RefuseScores();
}

void FacebookSocialPlatform::LoadAchievements(Scores::ListCallback<Scores::Achievement>) {
    RefuseScores();
}

void FacebookSocialPlatform::ReportProgress(const std::string&, double, SuccessCallback) {
    RefuseScores();
}

void FacebookSocialPlatform::ShowAchievementsUI() {
    RefuseScores();
}

std::shared_ptr<Scores::Leaderboard> FacebookSocialPlatform::CreateLeaderboard() {
    RefuseScores();
}

bool FacebookSocialPlatform::GetLoading(const Scores::Leaderboard&) {
    RefuseScores();
}

void FacebookSocialPlatform::LoadScores(std::shared_ptr<Scores::Leaderboard>, SuccessCallback) {
    RefuseScores();
}

void FacebookSocialPlatform::LoadScores(const std::string&, Scores::ListCallback<Scores::Score>) {
    RefuseScores();
}

void FacebookSocialPlatform::ReportScore(std::int64_t, const std::string&, SuccessCallback) {
    RefuseScores();
}

void FacebookSocialPlatform::ShowLeaderboardUI() {
    RefuseScores();
}

std::string FacebookSocialPlatform::GetAccessToken() const {
    return GetSdk().GetAccessToken();
}

bool FacebookSocialPlatform::ValidateResult(const Platform::SocialResult& result) {
    return result.error.empty() && !result.cancelled;
}

// Tracking counts as enabled until a choice has been stored.
bool FacebookSocialPlatform::GetAdvertiserTrackingEnabled() {
    return Helper::PlayerPrefsHelper::GetBoolean(AdvertiserTrackingEnabledKey, true);
}

void FacebookSocialPlatform::SetAdvertiserTrackingEnabled(bool value) {
    Helper::PlayerPrefsHelper::SetBoolean(AdvertiserTrackingEnabledKey, value);
}

}  // namespace Quorbit::Social
