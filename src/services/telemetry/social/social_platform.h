/*
 * Defines what the manager can ask of any network, and holds the network's one local player. A
 * derived adapter creates that player and installs it with SetLocalUser; callers reach it through
 * GetLocalUser and get a handle without ownership. Requests that take a callback report through
 * it, possibly before the call returns.
 */
#pragma once

#include "services/telemetry/social/user_profile.h"

namespace Quorbit::Social {

/// The adapter of one social network. What the network cannot do throws NotSupportedError.
class SocialPlatform : public Base::Tracked {
public:
    /// May complete inside the call.
    virtual void Initialise(bool forceEnableTracking, std::function<void()> onComplete) = 0;
    virtual bool HasScoreImplementation() const = 0;
    virtual bool CanPubliclyPost() const = 0;
    virtual void UpdateGdpr(bool allowTracking) = 0;
    virtual void UpdateCcpa(bool doNotSell) = 0;

    /// None until the platform has created it.
    Base::Handle<IQuorbitLocalUser> GetLocalUser() const { return localUser.get(); }
    // The manager passes the player from GetLocalUser. An adapter may refuse one of a foreign
    // class, as SocialScorePlatform does.
    virtual void Authenticate(IQuorbitLocalUser& user, SuccessCallback callback) = 0;
    virtual void LoadFriends(IQuorbitLocalUser& user, SuccessCallback callback) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds,
                           Scores::ListCallback<IQuorbitUserProfile> callback) = 0;

    virtual std::shared_ptr<Scores::Achievement> CreateAchievement() = 0;
    virtual void LoadAchievementDescriptions(Scores::ListCallback<Scores::AchievementDescription> callback) = 0;
    virtual void LoadAchievements(Scores::ListCallback<Scores::Achievement> callback) = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, SuccessCallback callback) = 0;
    virtual void ShowAchievementsUI() = 0;

    virtual std::shared_ptr<Scores::Leaderboard> CreateLeaderboard() = 0;
    virtual bool GetLoading(const Scores::Leaderboard& board) = 0;
    // Fills the board it is given and reports only success, so the caller keeps the board to read
    // the result. The overload below hands over the scores themselves.
    virtual void LoadScores(std::shared_ptr<Scores::Leaderboard> board, SuccessCallback callback) = 0;
    virtual void LoadScores(const std::string& leaderboardId, Scores::ListCallback<Scores::Score> callback) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, SuccessCallback callback) = 0;
    virtual void ShowLeaderboardUI() = 0;

protected:
    // Takes ownership and destroys any earlier player.
    void SetLocalUser(std::unique_ptr<IQuorbitLocalUser> user) { localUser = std::move(user); }

private:
    std::unique_ptr<IQuorbitLocalUser> localUser;
};

}  // namespace Quorbit::Social
