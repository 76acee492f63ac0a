#include "services/telemetry/social/social_manager.h"

#include "engine/render/texture.h"
#include "framework/utilities/helpers/player_prefs_helper.h"
#include "services/telemetry/register_types.h"
#include "services/telemetry/social/facebook_social_platform.h"
#include "support/framework/framework_test.h"

namespace Quorbit::Social {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ThrowsWith;

// Three entries that give two friends: the numeric id 12 is read as the text "12", and the bare 3,
// which is no object, is skipped.
constexpr const char* Friends = R"({"data": [{"id": "11", "name": "Ada"}, {"id": 12, "name": "Bo"}, 3]})";

class SocialTest : public Testing::FrameworkTest {
protected:
    SocialTest() { RegisterTelemetryTypes(Base::GetTypes()); }

    Engine::Handle<SocialManager> StartSocial() {
        StartManagers<SocialManager>();
        return GetManager<SocialManager>();
    }

    static std::vector<std::string> NamesOf(const Profiles& profiles) {
        std::vector<std::string> names;
        for (const auto& profile : profiles) {
            // Joins id, name and friend flag into one text, such as "11 Ada true", so that a whole
            // list can be compared at once.
            names.push_back(fmt::format("{} {} {}", profile->GetId(), profile->GetUserName(), profile->IsFriend()));
        }
        return names;
    }

    Base::Handle<FacebookLocalUser> GetFacebookUser(const SocialManager& manager) {
        // The manager hands out the base type, so the platform has to be cast before its Facebook
        // user can be reached.
        return manager.GetMatchingSocialPlatform(typeid(FacebookSocialPlatform))
            .Cast<FacebookSocialPlatform>()
            ->GetFacebookLocalUser();
    }
};

TEST_F(SocialTest, StartingUpInitialisesFacebookAndReadsTheSignedInPlayer) {
    // Must be set before Initialise, which reads the player while it runs.
    socialSdk.loggedIn = true;
    socialSdk.graphResults["/me"] = {.json = R"({"id": "77", "name": "Sergeant"})"};
    const auto manager = StartSocial();
    manager->Initialise(false);
    // The /me query is made only because somebody is signed in; a start with nobody signed in goes
    // without it.
    EXPECT_THAT(socialSdk.TakeCalls(), ElementsAre("Initialise()", "GraphGet(/me)",
                                                   "SetAdvertiserTrackingEnabled(true)", "FetchDeferredAppLinkData()"));
    const auto user = GetFacebookUser(*manager);
    EXPECT_EQ(user->GetId(), "77");
    EXPECT_EQ(user->GetUserName(), "Sergeant");
    EXPECT_EQ(user->GetSocialPlatform(), manager->GetMatchingSocialPlatform(typeid(FacebookSocialPlatform)));

    // The lookup goes by exact type, so asking for the base class does not find the Facebook
    // platform derived from it.
    EXPECT_FALSE(manager->GetMatchingSocialPlatform(typeid(SocialPlatform)));
    EXPECT_THAT(manager->GetMatchingSocialPlatforms([](const SocialPlatform& p) { return p.CanPubliclyPost(); }),
                testing::SizeIs(1));
    EXPECT_FALSE(manager->GetFirstMatchingSocialPlatform([](const auto& p) { return p.HasScoreImplementation(); }));
}

TEST_F(SocialTest, ThePlayersPrivacyChoicesReachTheSdkAndAreKept) {
    const auto manager = StartSocial();
    manager->Initialise(false);
    // Drops the calls made by starting up, so the next check sees only those of the three updates.
    socialSdk.TakeCalls();
    manager->UpdateGdpr(false);
    manager->UpdateCcpa(true);
    manager->UpdateCcpa(false);
    // Opting out under CCPA sends the LDU option, and taking that back sends an empty set of
    // options.
    EXPECT_THAT(socialSdk.TakeCalls(),
                ElementsAre("SetAdvertiserTrackingEnabled(false)", "SetDataProcessingOptions(LDU, 0, 0)",
                            "SetDataProcessingOptions()"));
    // The fallback is true, so reading false proves that the choice was really stored.
    EXPECT_FALSE(Helper::PlayerPrefsHelper::GetBoolean(FacebookSocialPlatform::AdvertiserTrackingEnabledKey, true));

    // The next start passes on the stored choice; forcing tracking on overrides it only while the SDK starts.
    socialSdk.initialised = false;
    manager->Initialise(false);
    EXPECT_THAT(socialSdk.TakeCalls(), testing::Contains("SetAdvertiserTrackingEnabled(false)"));
    FacebookSocialPlatform platform;
    platform.Initialise(true, nullptr);
    // The SDK is still up from the start before, so even forced tracking makes no call.
    EXPECT_THAT(socialSdk.TakeCalls(), IsEmpty());
    socialSdk.initialised = false;
    int completions = 0;
    platform.Initialise(true, [&] { ++completions; });
    // The stored choice is still false, yet true is sent, because this start forces tracking on.
    EXPECT_THAT(socialSdk.TakeCalls(),
                ElementsAre("Initialise()", "SetAdvertiserTrackingEnabled(true)", "FetchDeferredAppLinkData()"));
    EXPECT_EQ(completions, 1);
}

TEST_F(SocialTest, InitialisingAgainCompletesAtOnce) {
    FacebookSocialPlatform platform;
    int completions = 0;
    platform.Initialise(false, [&] { ++completions; });
    const auto user = platform.GetLocalUser();
    socialSdk.TakeCalls();
    platform.Initialise(false, [&] { ++completions; });
    // The second call finds the SDK already up and still has to run its completion, once and at
    // once.
    EXPECT_EQ(completions, 2);
    // Initialising again must not replace the local user, or handles held elsewhere would point to
    // a stale one.
    EXPECT_EQ(platform.GetLocalUser(), user);
    EXPECT_THAT(socialSdk.TakeCalls(), IsEmpty());
}

TEST_F(SocialTest, SigningIn) {
    FacebookSocialPlatform platform;
    std::vector<bool> heard;
    const auto record = [&](bool success) { heard.push_back(success); };
    platform.Initialise(false, nullptr);
    const auto user = platform.GetFacebookLocalUser();
    socialSdk.TakeCalls();
    // With the SDK down, signing in fails straight away and does not even try the SDK.
    socialSdk.initialised = false;
    user->Authenticate(record);
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_THAT(socialSdk.TakeCalls(), IsEmpty());

    socialSdk.initialised = true;
    socialSdk.graphResults["/me"] = {.json = R"({"id": "5", "name": "Ada"})"};
    // A cancelled login and a failed one are both heard as a plain false.
    for (const Platform::SocialResult& refused :
         {Platform::SocialResult{.cancelled = true}, Platform::SocialResult{.error = "No network"}}) {
        socialSdk.loginResult = refused;
        user->Authenticate(record);
    }
    // Starts with a marker text, so the later check shows that the callback really passed an empty
    // explanation.
    std::string explanation = "unset";
    socialSdk.loginResult = {};
    user->Authenticate([&](bool success, const std::string& text) {
        record(success);
        explanation = text;
    });
    // The first false comes from the SDK being down, the next two from the refused logins.
    EXPECT_THAT(heard, ElementsAre(false, false, false, true));
    EXPECT_EQ(explanation, "");
    EXPECT_EQ(user->GetId(), "5");
    // Three logins but a single /me query: the profile is read only after a login that succeeded.
    EXPECT_THAT(socialSdk.TakeCalls(),
                ElementsAre("LogInWithReadPermissions(public_profile, email, user_friends)",
                            "LogInWithReadPermissions(public_profile, email, user_friends)",
                            "LogInWithReadPermissions(public_profile, email, user_friends)", "GraphGet(/me)"));
}

TEST_F(SocialTest, AFailedFriendListKeepsTheFriendsThereWere) {
    FacebookSocialPlatform platform;
    platform.Initialise(false, nullptr);
    const auto user = platform.GetFacebookLocalUser();
    std::vector<bool> heard;
    socialSdk.graphResults["/me/friends"] = {.json = Friends};
    user->LoadFriends([&](bool success) { heard.push_back(success); });
    ASSERT_THAT(NamesOf(user->GetFriends()), ElementsAre("11 Ada true", "12 Bo true"));
    EXPECT_EQ(user->GetFriends()[0]->GetSocialPlatform(), &platform);

    // The first two carry a well-formed empty list that must be ignored because of the cancel or
    // the error; taking it would wipe the friends. The third is broken JSON, and in the fourth
    // "data" is an object where a list is needed.
    for (const Platform::SocialResult& failed :
         {Platform::SocialResult{.cancelled = true, .json = R"({"data": []})"},
          Platform::SocialResult{.error = "Expired", .json = R"({"data": []})"}, Platform::SocialResult{.json = "{"},
          Platform::SocialResult{.json = R"({"data": {}})"}}) {
        socialSdk.graphResults["/me/friends"] = failed;
        // Goes through the platform this time, which has to update the same user's list as the
        // user's own method does.
        platform.LoadFriends(*user, [&](bool success) { heard.push_back(success); });
    }
    EXPECT_THAT(heard, ElementsAre(true, false, false, false, false));
    EXPECT_THAT(NamesOf(user->GetFriends()), ElementsAre("11 Ada true", "12 Bo true"));
}

TEST_F(SocialTest, APictureIsKeptOnlyWhenOneCame) {
    FacebookUserProfile profile(nullptr);
    // The id forms the query path: "9" asks for /9/picture.
    profile.SetId("9");
    std::vector<bool> heard;
    // A texture does come along, but the cancelled flag outweighs it and the picture is not kept.
    socialSdk.graphResults["/9/picture"] = {.cancelled = true, .texture = Engine::Texture::Create(2, 2)};
    profile.FetchImage([&](bool fetched) { heard.push_back(fetched); });
    EXPECT_FALSE(profile.HasImage());
    socialSdk.graphResults["/9/picture"] = {.texture = Engine::Texture::Create(2, 2)};
    profile.FetchImage([&](bool fetched) { heard.push_back(fetched); });
    EXPECT_TRUE(profile.HasImage());
    // A result without a texture is a failure, even with no error set, and leaves the earlier
    // picture in place.
    socialSdk.graphResults["/9/picture"] = {};
    profile.FetchImage([&](bool fetched) { heard.push_back(fetched); });
    EXPECT_TRUE(profile.HasImage());
    EXPECT_THAT(heard, ElementsAre(false, true, false));
}

TEST_F(SocialTest, FriendsOfEveryPlatformAfterTheyHaveLoaded) {
    const auto manager = StartSocial();
    manager->Initialise(false);
    // Asking before any load is a mistake by the caller, and is kept apart from a loaded list that
    // happens to be empty.
    EXPECT_THAT([&] { manager->GetAllFriends(); },
                ThrowsWith<Base::InvalidOperationError>("You must LoadAllFriends before calling this"));

    // Nobody is signed in: that counts as a success, heard during the call.
    std::vector<bool> heard;
    manager->LoadAllFriends([&](bool success) { heard.push_back(success); });
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_TRUE(manager->AreAllFriendsLoaded());
    EXPECT_THAT(manager->GetAllFriends(), IsEmpty());

    socialSdk.loggedIn = true;
    socialSdk.graphResults["/me/friends"] = {.json = Friends};
    manager->LoadAllFriends([&](bool success) { heard.push_back(success); });
    // A later load replaces the empty result of the first one.
    EXPECT_THAT(NamesOf(manager->GetAllFriends()), ElementsAre("11 Ada true", "12 Bo true"));
    socialSdk.graphResults["/me/friends"] = {.error = "Expired"};
    manager->LoadAllFriends([&](bool success) { heard.push_back(success); });
    EXPECT_THAT(heard, ElementsAre(true, true, false));
    // The failed reload is reported as false, but the two friends from the load before it remain
    // available.
    EXPECT_THAT(manager->GetAllFriends(), testing::SizeIs(2));
}

TEST_F(SocialTest, SigningInThroughTheManagerIsAnnounced) {
    const auto manager = StartSocial();
    manager->Initialise(false);
    std::vector<bool> heard;
    manager->Listen<NotificationAuthenticatedSocialPlatform>(
        manager, [&](const auto& notification) { heard.push_back(notification.authenticationSuccess); });
    const auto platform = manager->GetMatchingSocialPlatform(typeid(FacebookSocialPlatform));
    // The login result is still at its default, which counts as a success.
    manager->Authenticate(*platform);
    socialSdk.loginResult = {.cancelled = true};
    manager->Authenticate(*platform);
    // The notification goes out for a refused login too, so listeners must read its flag and not
    // take its arrival as success.
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(SocialTest, FacebookKeepsNoScores) {
    FacebookSocialPlatform platform;
    // These three throw even though the platform has not been initialised, so the refusal does not
    // depend on the SDK being up.
    EXPECT_THROW(platform.CreateLeaderboard(), Base::NotSupportedError);
    EXPECT_THROW(platform.ReportScore(1, "board", nullptr), Base::NotSupportedError);
    EXPECT_THROW(platform.LoadUsers({"1"}, nullptr), Base::NotSupportedError);
    platform.Initialise(false, nullptr);
    // The user's gaps raise NotImplementedError, where the platform's raise NotSupportedError; a
    // caller that handles both must catch each type.
    EXPECT_THROW(platform.GetFacebookLocalUser()->IsUnderage(), Base::NotImplementedError);
    EXPECT_THROW(platform.GetFacebookLocalUser()->Invite(), Base::NotImplementedError);
    EXPECT_EQ(platform.GetAccessToken(), "");
}

}  // namespace
}  // namespace Quorbit::Social
