/*
 * Declares a score service that exists in type only: it fits wherever an IScoreService is
 * expected, but has no data and serves no request. The aliases bring the interface's callback
 * types into the class, which keeps the override signatures short and in step with the interface.
 * A method added here should refuse in the same way as the others, so that the class stays
 * uniform.
 */
#pragma once

#include "platform/sdk/score_service.h"

namespace Quorbit::Social {

/// Facebook as the system's own score service would see it. Facebook keeps no scores for this game, so every
/// member throws NotImplementedError.
class FacebookVantleDerivedSocialPlatform : public Platform::Scores::IScoreService {
public:
    using SuccessCallback = Platform::Scores::SuccessCallback;
    using ExplainedCallback = Platform::Scores::ExplainedCallback;
    template <class T>
    using ListCallback = Platform::Scores::ListCallback<T>;

    // A reference leaves no null to stand for "no user", so throwing is the only way to refuse
    // here.
    Platform::Scores::ILocalUser& GetLocalUser() override;
    void Authenticate(Platform::Scores::ILocalUser& user, SuccessCallback callback) override;
    void Authenticate(Platform::Scores::ILocalUser& user, ExplainedCallback callback) override;
    void LoadFriends(Platform::Scores::ILocalUser& user, SuccessCallback callback) override;
    void LoadUsers(const std::vector<std::string>& userIds,
                   ListCallback<Platform::Scores::IUserProfile> callback) override;

    std::shared_ptr<Platform::Scores::Achievement> CreateAchievement() override;
    void LoadAchievementDescriptions(ListCallback<Platform::Scores::AchievementDescription> callback) override;
    void LoadAchievements(ListCallback<Platform::Scores::Achievement> callback) override;
    void ReportProgress(const std::string& achievementId, double progress, SuccessCallback callback) override;
    void ShowAchievementsUI() override;

    std::shared_ptr<Platform::Scores::Leaderboard> CreateLeaderboard() override;
    // Throws too, so even asking about the state of a board needs a handler.
    bool GetLoading(const Platform::Scores::Leaderboard& board) override;
    void LoadScores(std::shared_ptr<Platform::Scores::Leaderboard> board, SuccessCallback callback) override;
    void LoadScores(const std::string& leaderboardId, ListCallback<Platform::Scores::Score> callback) override;
    void ReportScore(std::int64_t score, const std::string& board, SuccessCallback callback) override;
    void ShowLeaderboardUI() override;
};

}  // namespace Quorbit::Social
