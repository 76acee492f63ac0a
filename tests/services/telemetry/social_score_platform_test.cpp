/*
 * Checks how a SocialScorePlatform passes players, friends, scores and users between its callers
 * and a score service. The fakes answer inside each call, so results are ready as soon as a call
 * returns and the test needs no waiting. Camp classes supply the platform's overrides, wrapping
 * service profiles in platform profiles on the way out. The test initialises the platform before
 * it creates the user, then gathers callback results in one list whose order is checked at the
 * end.
 */
#include "services/telemetry/social/social_score_platform.h"

#include "base/errors.h"
#include "services/telemetry/social/facebook_social_platform.h"
#include "support/engine/engine_test.h"

namespace Quorbit::Social {
namespace {

using testing::ElementsAre;

// Builds its name from the id, so "ada" reads as "Private ada"; the tests tell profiles apart by
// that text. The virtual base lets FakeLocalUser join these overrides with the ILocalUser
// interface.
struct FakeProfile : virtual Scores::IUserProfile {
    explicit FakeProfile(std::string name) : id(std::move(name)) {}
    std::string GetId() const override { return id; }
    std::string GetUserName() const override { return "Private " + id; }
    bool IsFriend() const override { return true; }
    Scores::UserState GetState() const override { return Scores::UserState::Playing; }
    Base::Handle<Engine::Texture> GetImage() const override { return nullptr; }

    std::string id;
};

struct FakeLocalUser : FakeProfile, Scores::ILocalUser {
    FakeLocalUser() : FakeProfile("me") {}
    bool IsAuthenticated() const override { return true; }
    bool IsUnderage() const override { return false; }
    Scores::List<Scores::IUserProfile> GetFriendProfiles() const override { return friends; }
    void Authenticate(Scores::SuccessCallback callback) override { callback(true); }
    void Authenticate(Scores::ExplainedCallback callback) override { callback(true, "signed in"); }
    // On success the list is replaced before the callback runs, so a callback may already read the
    // new friends. On failure the earlier list is left as it was.
    void LoadFriends(Scores::SuccessCallback callback) override {
        if (succeeds) friends = {std::make_shared<FakeProfile>("ada"), std::make_shared<FakeProfile>("bo")};
        callback(succeeds);
    }

    bool succeeds = true;
    Scores::List<Scores::IUserProfile> friends;
};

/// Answers inside each call; what a test does not use throws.
struct FakeScoreService : Scores::IScoreService {
    Scores::ILocalUser& GetLocalUser() override { return localUser; }
    // Compares addresses, not ids: only the service's own localUser is accepted, and another user
    // object is answered with false.
    void Authenticate(Scores::ILocalUser& user, Scores::SuccessCallback callback) override {
        callback(&user == &localUser);
    }
    void Authenticate(Scores::ILocalUser&, Scores::ExplainedCallback) override { Refuse(); }
    void LoadFriends(Scores::ILocalUser& user, Scores::SuccessCallback callback) override {
        user.LoadFriends(callback);
    }
    // Answers with one new profile per id, in the order asked, so no id is ever unknown here.
    void LoadUsers(const std::vector<std::string>& ids, Scores::ListCallback<Scores::IUserProfile> callback) override {
        Scores::List<Scores::IUserProfile> users;
        for (const std::string& id : ids) users.push_back(std::make_shared<FakeProfile>(id));
        callback(users);
    }
    std::shared_ptr<Scores::Achievement> CreateAchievement() override { Refuse(); }
    void LoadAchievementDescriptions(Scores::ListCallback<Scores::AchievementDescription>) override { Refuse(); }
    void LoadAchievements(Scores::ListCallback<Scores::Achievement>) override { Refuse(); }
    void ReportProgress(const std::string&, double, Scores::SuccessCallback) override { Refuse(); }
    void ShowAchievementsUI() override { Refuse(); }
    std::shared_ptr<Scores::Leaderboard> CreateLeaderboard() override {
        return std::make_shared<Scores::Leaderboard>();
    }
    bool GetLoading(const Scores::Leaderboard&) override { Refuse(); }
    // Knows the single board "drill". The score is stored on the board before the callback runs,
    // because the callback carries only a success flag and the caller has to read the score from
    // the board it passed in.
    void LoadScores(std::shared_ptr<Scores::Leaderboard> board, Scores::SuccessCallback callback) override {
        const bool known = board->id == "drill";
        if (known) board->localUserScore = {"me", 420};
        callback(known);
    }
    void LoadScores(const std::string&, Scores::ListCallback<Scores::Score>) override { Refuse(); }
    void ReportScore(std::int64_t, const std::string&, Scores::SuccessCallback) override { Refuse(); }
    void ShowLeaderboardUI() override { Refuse(); }

    // Being noreturn, it lets overrides with a result, such as CreateAchievement and GetLoading,
    // end without a return statement.
    [[noreturn]] static void Refuse() { throw Base::NotImplementedError("Not in this fake"); }

    FakeLocalUser localUser;
};

class CampLocalUser : public QuorbitScorePlatformLocalUser {
public:
    using QuorbitScorePlatformLocalUser::QuorbitScorePlatformLocalUser;
    void Invite() override {}
    // The callback is dropped, so nothing may wait for an image from this user.
    void FetchImage(SuccessCallback) override {}

protected:
    Profiles CastAndGetFriends(const Scores::List<Scores::IUserProfile>& vantleFriends) override;
};

class CampProfile : public QuorbitScorePlatformUserProfile {
public:
    using QuorbitScorePlatformUserProfile::QuorbitScorePlatformUserProfile;
    void Invite() override {}
    void FetchImage(SuccessCallback) override {}
};

// Wraps each service profile for this user's platform, keeping the order and the count; an empty
// list gives an empty list.
Profiles CampLocalUser::CastAndGetFriends(const Scores::List<Scores::IUserProfile>& vantleFriends) {
    Profiles cast;
    for (const auto& profile : vantleFriends)
        cast.push_back(std::make_shared<CampProfile>(GetSocialPlatform(), profile));
    return cast;
}

class CampScorePlatform : public SocialScorePlatform {
public:
    bool HasScoreImplementation() const override { return true; }
    bool CanPubliclyPost() const override { return false; }
    void UpdateGdpr(bool) override {}
    void UpdateCcpa(bool) override {}

    // A step of its own, which the test takes after Initialise. The one shared service user is
    // handed over for both of the constructor's user parameters.
    void CreateUser() {
        auto user = ShareVantleDerivedLocalUser();
        SetLocalUser(std::make_unique<CampLocalUser>(this, user, user));
    }

    // Public, so that the test can change the answers of the very instance the platform talks to,
    // for example by clearing localUser.succeeds midway.
    std::shared_ptr<FakeScoreService> service = std::make_shared<FakeScoreService>();

protected:
    std::shared_ptr<Scores::IScoreService> GetInstanceOfVantleDerivedSocialPlatform() override { return service; }
    // Calls back before returning, with one CampProfile per loaded user in the same order.
    void CastLoadedUsers(const Scores::List<Scores::IUserProfile>& users,
                         Scores::ListCallback<IQuorbitUserProfile> callback) override {
        Profiles cast;
        for (const auto& profile : users) cast.push_back(std::make_shared<CampProfile>(this, profile));
        callback(cast);
    }
};

std::vector<std::string> NamesOf(const Profiles& profiles) {
    std::vector<std::string> names;
    for (const auto& profile : profiles) names.push_back(profile->GetUserName());
    return names;
}

TEST(SocialScorePlatformTest, PassesPlayersAndBoardsThroughTheScoreService) {
    CampScorePlatform platform;
    // Nothing has been initialised yet, so asking for a board must throw rather than return null.
    EXPECT_THROW(platform.CreateLeaderboard(), Base::InvalidOperationError);
    int completions = 0;
    // The completion must have run exactly once by the time Initialise returns.
    platform.Initialise(false, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    platform.CreateUser();
    // A cast to a reference throws if the platform gives back a user of another type, which fails
    // the test here rather than at a later use.
    auto& user = dynamic_cast<CampLocalUser&>(*platform.GetLocalUser());

    std::vector<std::string> heard;
    // Joins flag and text without a space. The expected entry is plain "true", so the text must
    // arrive empty; the fake's "signed in" would have made it "truesigned in".
    user.Authenticate(
        [&](bool success, const std::string& text) { heard.push_back(fmt::format("{}{}", success, text)); });
    platform.Authenticate(user, [&](bool success) { heard.push_back(fmt::format("{}", success)); });
    FacebookSocialPlatform other;
    FacebookLocalUser stranger(other);
    // A user of a different platform must be refused before the callback matters, which is why
    // null can be passed for it.
    EXPECT_THROW(platform.Authenticate(stranger, nullptr), Base::ArgumentError);

    user.LoadFriends([&](bool success) { heard.push_back(fmt::format("friends {}", success)); });
    EXPECT_THAT(NamesOf(user.GetFriends()), ElementsAre("Private ada", "Private bo"));
    // From here the fake reports failure. The second load must pass that on as "friends false"
    // while the two friends from the first load stay available.
    platform.service->localUser.succeeds = false;
    user.LoadFriends([&](bool success) { heard.push_back(fmt::format("friends {}", success)); });
    EXPECT_EQ(user.GetFriends().size(), 2U);

    platform.QueryPlayerHighScore(
        "drill", [&](const Scores::Score& score) { heard.push_back(fmt::format("score {}", score.value)); },
        [&] { heard.push_back("no score"); });
    // The fake does not know "march", so the second callback must run and the score callback must
    // not.
    platform.QueryPlayerHighScore(
        "march", [&](const Scores::Score&) { heard.push_back("wrong"); }, [&] { heard.push_back("no score"); });
    platform.LoadUsers({"cy"}, [&](const Profiles& users) { heard.push_back(NamesOf(users).at(0)); });
    // One entry per callback, in call order: two sign-ins, two friend loads, two score queries and
    // one user load. A callback that ran twice or not at all would change the list.
    EXPECT_THAT(heard,
                ElementsAre("true", "true", "friends true", "friends false", "score 420", "no score", "Private cy"));
}

}  // namespace
}  // namespace Quorbit::Social
