/*
 * Answers the whole score service interface with a refusal: each method goes straight to Refuse,
 * which throws NotImplementedError. Arguments are left unnamed because none of them is read, and
 * no state is kept. Callbacks are never called, so a caller learns of the refusal from the
 * exception alone and not from a false result. Code that holds this object as an IScoreService
 * must be ready for that on any call.
 */
#include "services/telemetry/social/facebook_vantle_derived_social_platform.h"

#include "base/errors.h"

namespace Quorbit::Social {
namespace {

namespace Scores = Platform::Scores;

// Being noreturn lets methods that return a reference, a pointer or a bool consist of this call
// alone. If it could return, they would run off their end without a value, which is undefined
// behaviour.
[[noreturn]] void Refuse() {
    throw Base::NotImplementedError("Facebook is no score service");
}

}  // namespace

Scores::ILocalUser& FacebookVantleDerivedSocialPlatform::GetLocalUser() {
    Refuse();
}

void FacebookVantleDerivedSocialPlatform::Authenticate(Scores::ILocalUser&, SuccessCallback) {
    Refuse();
}

void FacebookVantleDerivedSocialPlatform::Authenticate(Scores::ILocalUser&, ExplainedCallback) {
    Refuse();
}

void FacebookVantleDerivedSocialPlatform::LoadFriends(Scores::ILocalUser&, SuccessCallback) {
    Refuse();
}

void FacebookVantleDerivedSocialPlatform::LoadUsers(const std::vector<std::string>&,
                                                    ListCallback<Scores::IUserProfile>) {
    Refuse();
}

std::shared_ptr<Scores::Achievement> FacebookVantleDerivedSocialPlatform::CreateAchievement() {
    Refuse();
}

void FacebookVantleDerivedSocialPlatform::LoadAchievementDescriptions(ListCallback<Scores::AchievementDescription>) {
    Refuse();
}

void FacebookVantleDerivedSocialPlatform::LoadAchievements(ListCallback<Scores::Achievement>) {
    Refuse();
}

void FacebookVantleDerivedSocialPlatform::ReportProgress(const std::string&, double, SuccessCallback) {
    Refuse();
}

void FacebookVantleDerivedSocialPlatform::ShowAchievementsUI() {
    Refuse();
}

std::shared_ptr<Scores::Leaderboard> FacebookVantleDerivedSocialPlatform::CreateLeaderboard() {
    Refuse();
}

bool FacebookVantleDerivedSocialPlatform::GetLoading(const Scores::Leaderboard&) {
    Refuse();
}

void FacebookVantleDerivedSocialPlatform::LoadScores(std::shared_ptr<Scores::Leaderboard>, SuccessCallback) {
    Refuse();
}

void FacebookVantleDerivedSocialPlatform::LoadScores(const std::string&, ListCallback<Scores::Score>) {
    Refuse();
}

void FacebookVantleDerivedSocialPlatform::ReportScore(std::int64_t, const std::string&, SuccessCallback) {
    Refuse();
}

void FacebookVantleDerivedSocialPlatform::ShowLeaderboardUI() {
    Refuse();
}

}  // namespace Quorbit::Social
