/*
 * Declares the interface to a player, achievement and leaderboard service, and the plain records
 * that it exchanges. Requests return nothing themselves: their outcome arrives through the
 * callback passed in, as a success flag or as a list of shared objects.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/handle.h"

namespace Engine {
class Texture;
}

/// A system's own service for players, achievements and leaderboards. The desktop has none.
namespace Platform::Scores {

// Copying a list copies only the pointers, so all copies see the same objects.
template <class T>
using List = std::vector<std::shared_ptr<T>>;
template <class T>
using ListCallback = std::function<void(const List<T>&)>;
using SuccessCallback = std::function<void(bool)>;
/// Also hears why it failed.
using ExplainedCallback = std::function<void(bool, const std::string&)>;

enum class UserState { Online, OnlineAndAway, OnlineAndBusy, Offline, Playing };

// ILocalUser inherits this virtually, so a class that combines it with another virtual
// implementation of the profile still has a single IUserProfile.
class IUserProfile {
public:
    virtual ~IUserProfile() = default;

    virtual std::string GetId() const = 0;
    virtual std::string GetUserName() const = 0;
    virtual bool IsFriend() const = 0;
    virtual UserState GetState() const = 0;
    virtual Base::Handle<Engine::Texture> GetImage() const = 0;
};

/// The player of this device.
class ILocalUser : public virtual IUserProfile {
public:
    virtual bool IsAuthenticated() const = 0;
    virtual bool IsUnderage() const = 0;
    virtual List<IUserProfile> GetFriendProfiles() const = 0;
    // The two overloads are told apart by the parameters that the callable accepts: a lambda
    // taking one bool selects this one, and a lambda taking a bool and a string selects the next.
    virtual void Authenticate(SuccessCallback callback) = 0;
    virtual void Authenticate(ExplainedCallback callback) = 0;
    virtual void LoadFriends(SuccessCallback callback) = 0;
};

struct Achievement {
    std::string id;
    double percentCompleted = 0;
};

struct AchievementDescription {
    std::string id;
    std::string title;
};

struct Score {
    std::string userId;
    std::int64_t value = 0;
};

// Before scores are loaded the local score has an empty user and the value 0, so the value alone
// does not tell "not loaded" from a real score of 0.
struct Leaderboard {
    std::string id;
    /// Filled by IScoreService::LoadScores.
    Score localUserScore;
    // Held by value, unlike List<Score>: copying a board copies its scores.
    std::vector<Score> scores;
};

class IScoreService {
public:
    virtual ~IScoreService() = default;

    // Returns a reference, so there is a user object even before sign-in; IsAuthenticated tells
    // the two states apart.
    virtual ILocalUser& GetLocalUser() = 0;
    virtual void Authenticate(ILocalUser& user, SuccessCallback callback) = 0;
    virtual void Authenticate(ILocalUser& user, ExplainedCallback callback) = 0;
    virtual void LoadFriends(ILocalUser& user, SuccessCallback callback) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds, ListCallback<IUserProfile> callback) = 0;

    virtual std::shared_ptr<Achievement> CreateAchievement() = 0;
    virtual void LoadAchievementDescriptions(ListCallback<AchievementDescription> callback) = 0;
    virtual void LoadAchievements(ListCallback<Achievement> callback) = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, SuccessCallback callback) = 0;
    virtual void ShowAchievementsUI() = 0;

    virtual std::shared_ptr<Leaderboard> CreateLeaderboard() = 0;
    virtual bool GetLoading(const Leaderboard& board) = 0;
    // Shares ownership of the board, so an implementation can keep it alive until the answer
    // comes. The overload below hands the scores to the callback instead and needs no board.
    virtual void LoadScores(std::shared_ptr<Leaderboard> board, SuccessCallback callback) = 0;
    virtual void LoadScores(const std::string& leaderboardId, ListCallback<Score> callback) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, SuccessCallback callback) = 0;
    virtual void ShowLeaderboardUI() = 0;
};

}  // namespace Platform::Scores
