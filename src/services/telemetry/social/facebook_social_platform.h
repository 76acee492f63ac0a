#pragma once

#include <string>

#include "platform/sdk/social_sdk.h"
#include "services/telemetry/social/social_platform.h"

namespace Quorbit::Social {

class FacebookSocialPlatform;

/// Someone on Facebook, as far as the game has been told.
class FacebookUserProfile : public QuorbitUserProfile {
public:
    static constexpr const char* LogCategory = "Social/Facebook";

    explicit FacebookUserProfile(Base::Handle<SocialPlatform> platform) : QuorbitUserProfile(platform) {}

    std::string GetId() const override { return cachedId; }
    std::string GetUserName() const override { return cachedUserName; }
    bool IsFriend() const override { return cachedIsFriend; }
    Scores::UserState GetState() const override { return Scores::UserState::Offline; }
    Base::Handle<Engine::Texture> GetImage() const override { return cachedImage; }
    bool HasImage() const override { return !!cachedImage; }
    /// Hears whether a picture came; a failed request keeps the one there was.
    void FetchImage(SuccessCallback complete) override;
    /// Throws NotImplementedError.
    void Invite() override;

    void SetId(std::string id) { cachedId = std::move(id); }
    void SetUserName(std::string name) { cachedUserName = std::move(name); }
    void SetAsFriend() { cachedIsFriend = true; }

private:
    std::string cachedId;
    Base::Handle<Engine::Texture> cachedImage;
    bool cachedIsFriend = false;
    std::string cachedUserName;
};

/// The player of this device on Facebook.
class FacebookLocalUser : public FacebookUserProfile, public IQuorbitLocalUser {
public:
    explicit FacebookLocalUser(FacebookSocialPlatform& platform);

    bool IsAuthenticated() const override;
    /// Throws NotImplementedError: Facebook does not say.
    bool IsUnderage() const override;
    const Profiles& GetFriends() const override { return cachedFriends; }
    Scores::List<Scores::IUserProfile> GetFriendProfiles() const override;
    void Authenticate(SuccessCallback callback) override;
    /// The text is always empty.
    void Authenticate(Scores::ExplainedCallback callback) override;
    /// A request that fails or is cancelled keeps the friends there were, and hears false.
    void LoadFriends(SuccessCallback callback) override;

private:
    Profiles cachedFriends;
};

/// The social network of this game. It signs the player in with read permissions only, and passes the player's
/// privacy choices on to the SDK. Leaderboards and achievements throw NotSupportedError.
class FacebookSocialPlatform : public SocialPlatform {
public:
    /// A preference of its own, outside the save game.
    static constexpr const char* AdvertiserTrackingEnabledKey = "FacebookSocialPlatform_AdvertiserTrackingEnabled";

    /// Only the first call creates the player and initialises the SDK; a later one completes at once.
    void Initialise(bool forceEnableTracking, std::function<void()> onComplete) override;
    bool HasScoreImplementation() const override { return false; }
    bool CanPubliclyPost() const override { return true; }
    void UpdateGdpr(bool allowTracking) override;
    void UpdateCcpa(bool doNotSell) override;

    /// Fails at once while the SDK is not initialised.
    void Authenticate(IQuorbitLocalUser& user, SuccessCallback callback) override;
    void LoadFriends(IQuorbitLocalUser& user, SuccessCallback callback) override;
    void LoadUsers(const std::vector<std::string>& userIds,
                   Scores::ListCallback<IQuorbitUserProfile> callback) override;

    std::shared_ptr<Scores::Achievement> CreateAchievement() override;
    void LoadAchievementDescriptions(Scores::ListCallback<Scores::AchievementDescription> callback) override;
    void LoadAchievements(Scores::ListCallback<Scores::Achievement> callback) override;
    void ReportProgress(const std::string& achievementId, double progress, SuccessCallback callback) override;
    void ShowAchievementsUI() override;

    std::shared_ptr<Scores::Leaderboard> CreateLeaderboard() override;
    bool GetLoading(const Scores::Leaderboard& board) override;
    void LoadScores(std::shared_ptr<Scores::Leaderboard> board, SuccessCallback callback) override;
    void LoadScores(const std::string& leaderboardId, Scores::ListCallback<Scores::Score> callback) override;
    void ReportScore(std::int64_t score, const std::string& board, SuccessCallback callback) override;
    void ShowLeaderboardUI() override;

    /// None before the first Initialise.
    Base::Handle<FacebookLocalUser> GetFacebookLocalUser() const { return GetLocalUser().As<FacebookLocalUser>(); }
    /// Empty while nobody is signed in. It is a secret: never log it.
    std::string GetAccessToken() const;
    /// Whether it came, without an error, and was not cancelled.
    static bool ValidateResult(const Platform::SocialResult& result);

private:
    static bool GetAdvertiserTrackingEnabled();
    static void SetAdvertiserTrackingEnabled(bool value);

    void RunAfterInitialisation();
    void RequestUserDetails();
};

}  // namespace Quorbit::Social
