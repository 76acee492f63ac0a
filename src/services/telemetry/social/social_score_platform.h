#pragma once

#include "services/telemetry/social/social_platform.h"

namespace Quorbit::Social {

/// A network reached through the system's own score service, whose players and boards it passes on. A network
/// derives from it and chooses the service, and how the service's profiles become its own.
class SocialScorePlatform : public SocialPlatform {
public:
    /// Obtains the service, and completes at once.
    void Initialise(bool forceEnableTracking, std::function<void()> onComplete) override;

    /// The user must be one of this platform's own; ArgumentError otherwise.
    void Authenticate(IQuorbitLocalUser& user, SuccessCallback callback) override;
    /// Loads the friends of the service's own player.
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

    /// Hears the local player's score on that board; `onFailed`, which may be empty, when it cannot be loaded.
    void QueryPlayerHighScore(const std::string& board, std::function<void(const Scores::Score&)> onGetScore,
                              std::function<void()> onFailed = {});

    /// Throws InvalidOperationError before Initialise.
    Scores::IScoreService& GetVantleDerivedSocialPlatform() const;

protected:
    virtual std::shared_ptr<Scores::IScoreService> GetInstanceOfVantleDerivedSocialPlatform() = 0;
    virtual void CastLoadedUsers(const Scores::List<Scores::IUserProfile>& users,
                                 Scores::ListCallback<IQuorbitUserProfile> callback) = 0;

    /// For the player objects that a network makes: the service's own player, kept alive with the service.
    std::shared_ptr<Scores::ILocalUser> ShareVantleDerivedLocalUser() const;

private:
    std::shared_ptr<Scores::IScoreService> vantleDerivedSocialPlatform;
};

/// Someone known to the score service, seen as a profile of the network.
class QuorbitScorePlatformUserProfile : public QuorbitUserProfile {
public:
    QuorbitScorePlatformUserProfile(Base::Handle<SocialPlatform> platform,
                                    std::shared_ptr<Scores::IUserProfile> userProfile)
        : QuorbitUserProfile(platform), vantleDerivedUserProfile(std::move(userProfile)) {}

    std::string GetId() const override { return vantleDerivedUserProfile->GetId(); }
    std::string GetUserName() const override { return vantleDerivedUserProfile->GetUserName(); }
    bool IsFriend() const override { return vantleDerivedUserProfile->IsFriend(); }
    Scores::UserState GetState() const override { return vantleDerivedUserProfile->GetState(); }
    Base::Handle<Engine::Texture> GetImage() const override { return vantleDerivedUserProfile->GetImage(); }
    bool HasImage() const override { return !!GetImage(); }

    const std::shared_ptr<Scores::IUserProfile>& GetVantleDerivedUserProfile() const {
        return vantleDerivedUserProfile;
    }

private:
    std::shared_ptr<Scores::IUserProfile> vantleDerivedUserProfile;
};

/// The service's own player, seen as the network's.
class QuorbitScorePlatformLocalUser : public QuorbitScorePlatformUserProfile, public IQuorbitLocalUser {
public:
    QuorbitScorePlatformLocalUser(Base::Handle<SocialPlatform> platform, std::shared_ptr<Scores::ILocalUser> localUser,
                                  std::shared_ptr<Scores::IUserProfile> userProfile)
        : QuorbitScorePlatformUserProfile(platform, std::move(userProfile)),
          vantleDerivedLocalUser(std::move(localUser)) {}

    bool IsAuthenticated() const override { return vantleDerivedLocalUser->IsAuthenticated(); }
    bool IsUnderage() const override { return vantleDerivedLocalUser->IsUnderage(); }
    Scores::List<Scores::IUserProfile> GetFriendProfiles() const override {
        return vantleDerivedLocalUser->GetFriendProfiles();
    }
    void Authenticate(SuccessCallback callback) override { vantleDerivedLocalUser->Authenticate(std::move(callback)); }
    /// The text is always empty.
    void Authenticate(Scores::ExplainedCallback callback) override;
    /// On success the friends are replaced by CastAndGetFriends of the service's.
    void LoadFriends(SuccessCallback callback) override;
    const Profiles& GetFriends() const override { return friends; }

    Scores::ILocalUser& GetVantleDerivedLocalUser() const { return *vantleDerivedLocalUser; }

protected:
    virtual Profiles CastAndGetFriends(const Scores::List<Scores::IUserProfile>& vantleFriends) = 0;

private:
    std::shared_ptr<Scores::ILocalUser> vantleDerivedLocalUser;
    Profiles friends;
};

}  // namespace Quorbit::Social
