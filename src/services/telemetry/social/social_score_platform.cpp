/*
 * Adapts the system's score service to the SocialPlatform interface. Initialise obtains the
 * service, and the other platform methods reach it through GetVantleDerivedSocialPlatform, which
 * throws until then. Most calls are passed straight on; loaded users go through a conversion that
 * the derived network supplies. The local user wraps the service's player in the same way and
 * keeps its own list of converted friends.
 */
#include "services/telemetry/social/social_score_platform.h"

#include "base/errors.h"

namespace Quorbit::Social {

void SocialScorePlatform::Initialise(bool, std::function<void()> onComplete) {
    vantleDerivedSocialPlatform = GetInstanceOfVantleDerivedSocialPlatform();
    // Called after the service is stored, so the callback can already use the platform.
    if (onComplete) onComplete();
}

Scores::IScoreService& SocialScorePlatform::GetVantleDerivedSocialPlatform() const {
    if (!vantleDerivedSocialPlatform) throw Base::InvalidOperationError("The score platform has not been initialised");
    return *vantleDerivedSocialPlatform;
}

std::shared_ptr<Scores::ILocalUser> SocialScorePlatform::ShareVantleDerivedLocalUser() const {
    // This shared_ptr points at the player but shares ownership of the service. The player is only
    // a reference into the service, so whoever holds the pointer keeps both alive.
    return {vantleDerivedSocialPlatform, &GetVantleDerivedSocialPlatform().GetLocalUser()};
}

void SocialScorePlatform::Authenticate(IQuorbitLocalUser& user, SuccessCallback callback) {
    // The service needs its own player object, and only this wrapper class can give it. For
    // another class the cast yields null.
    auto* own = dynamic_cast<QuorbitScorePlatformLocalUser*>(&user);
    if (!own) throw Base::ArgumentError("The player does not belong to this score platform");
    GetVantleDerivedSocialPlatform().Authenticate(own->GetVantleDerivedLocalUser(), std::move(callback));
}

// This path leaves the list behind GetFriends untouched. To fill it, call LoadFriends on the
// QuorbitScorePlatformLocalUser, as the manager does.
void SocialScorePlatform::LoadFriends(IQuorbitLocalUser&, SuccessCallback callback) {
    GetVantleDerivedSocialPlatform().GetLocalUser().LoadFriends(std::move(callback));
}

void SocialScorePlatform::LoadUsers(const std::vector<std::string>& userIds,
                                    Scores::ListCallback<IQuorbitUserProfile> callback) {
    // The reply may come after the platform is gone, and the conversion is a virtual call on it.
    // CastLoadedUsers receives the callback too, so passing on the result is up to the derived
    // network.
    const Base::Handle<SocialScorePlatform> self(this);
    GetVantleDerivedSocialPlatform().LoadUsers(userIds,
                                               [self, callback](const Scores::List<Scores::IUserProfile>& users) {
                                                   if (self) self->CastLoadedUsers(users, callback);
                                               });
}

std::shared_ptr<Scores::Achievement> SocialScorePlatform::CreateAchievement() {
    return GetVantleDerivedSocialPlatform().CreateAchievement();
}

void SocialScorePlatform::LoadAchievementDescriptions(Scores::ListCallback<Scores::AchievementDescription> callback) {
    GetVantleDerivedSocialPlatform().LoadAchievementDescriptions(std::move(callback));
}

void SocialScorePlatform::LoadAchievements(Scores::ListCallback<Scores::Achievement> callback) {
    GetVantleDerivedSocialPlatform().LoadAchievements(std::move(callback));
}

void SocialScorePlatform::ReportProgress(const std::string& achievementId, double progress, SuccessCallback callback) {
    GetVantleDerivedSocialPlatform().ReportProgress(achievementId, progress, std::move(callback));
}

void SocialScorePlatform::ShowAchievementsUI() {
    GetVantleDerivedSocialPlatform().ShowAchievementsUI();
}

std::shared_ptr<Scores::Leaderboard> SocialScorePlatform::CreateLeaderboard() {
    return GetVantleDerivedSocialPlatform().CreateLeaderboard();
}

bool SocialScorePlatform::GetLoading(const Scores::Leaderboard& board) {
    return GetVantleDerivedSocialPlatform().GetLoading(board);
}

void SocialScorePlatform::LoadScores(std::shared_ptr<Scores::Leaderboard> board, SuccessCallback callback) {
    GetVantleDerivedSocialPlatform().LoadScores(std::move(board), std::move(callback));
}

void SocialScorePlatform::LoadScores(const std::string& leaderboardId, Scores::ListCallback<Scores::Score> callback) {
    GetVantleDerivedSocialPlatform().LoadScores(leaderboardId, std::move(callback));
}

void SocialScorePlatform::ReportScore(std::int64_t score, const std::string& board, SuccessCallback callback) {
    GetVantleDerivedSocialPlatform().ReportScore(score, board, std::move(callback));
}

void SocialScorePlatform::ShowLeaderboardUI() {
    GetVantleDerivedSocialPlatform().ShowLeaderboardUI();
}

void SocialScorePlatform::QueryPlayerHighScore(const std::string& board,
                                               std::function<void(const Scores::Score&)> onGetScore,
                                               std::function<void()> onFailed) {
    const std::shared_ptr<Scores::Leaderboard> leaderboard = CreateLeaderboard();
    leaderboard->id = board;
    // The lambda shares ownership of the board, which keeps it alive until the service has filled
    // it and answered. The score is passed by reference into that board, so a receiver that needs
    // it later has to copy it.
    LoadScores(leaderboard, [leaderboard, onGetScore, onFailed](bool success) {
        if (success) {
            if (onGetScore) onGetScore(leaderboard->localUserScore);
        } else if (onFailed) {
            onFailed();
        }
    });
}

void QuorbitScorePlatformLocalUser::Authenticate(Scores::ExplainedCallback callback) {
    vantleDerivedLocalUser->Authenticate([callback](bool success) {
        // The service reports only a bool, so there is no explanation to pass on.
        if (callback) callback(success, "");
    });
}

void QuorbitScorePlatformLocalUser::LoadFriends(SuccessCallback callback) {
    const Base::Handle<QuorbitScorePlatformLocalUser> self(this);
    vantleDerivedLocalUser->LoadFriends([self, callback](bool success) {
        // The list is replaced before the callback runs, so the callback can read GetFriends at
        // once. A failed load keeps the previous list.
        if (success && self) self->friends = self->CastAndGetFriends(self->vantleDerivedLocalUser->GetFriendProfiles());
        // Runs even if this user has been destroyed, since LoadAllFriends counts the answers and
        // waits for each.
        if (callback) callback(success);
    });
}

}  // namespace Quorbit::Social
