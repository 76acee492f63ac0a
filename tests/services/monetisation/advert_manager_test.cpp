/*
 * Drives the advert manager with a fake platform, from activation and consent through loading and
 * showing adverts to the rewarded-video history kept in the save. The fake manager keeps the
 * activation callback and the fake platform keeps the callbacks of requests and displays, so a
 * test chooses when, and from which thread, each answer comes. Answers wait for the main thread,
 * so a Step stands between an answer and the check on it. The normal order is Activate, the
 * platform's success, consent, then a request and a display. The fixture's list of heard callbacks
 * records the order in which they arrive.
 */
#include "services/monetisation/adverts/advert_manager.h"

#include <thread>

#include "engine/core/machine/application.h"
#include "engine/core/machine/clock.h"
#include "engine/core/machine/preferences.h"
#include "framework/data/save/save_game_manager.h"
#include "support/framework/framework_test.h"
#include "support/game/fake_advert_platform.h"

namespace Quorbit::Utilities::Adverts {
namespace {

using ::testing::ElementsAre;
using Testing::FakeAdvertPlatform;
using ::testing::IsEmpty;
using ::testing::Pair;

/// Hands out the platform that the test has set, or none.
class FakeAdvertManager : public AdvertManager {
public:
    // A fixed answer, so the tests do not depend on the machine they run on.
    VersionNumber GetTransparencyTrackingVersion() const override { return VersionNumber("14.5"); }

    // Shared between the test and the manager, so the test can set the fake up before activation
    // and read it afterwards. Each new manager brings a new fake, so settings do not carry over a
    // restart.
    std::shared_ptr<FakeAdvertPlatform> fake = std::make_shared<FakeAdvertPlatform>();
    // Empty until the manager has asked for its platform, and calling an empty std::function
    // throws, so tests call Activate first.
    std::function<void(bool)> onActivated;

protected:
    // Only stores the callback. Nothing is reported until the test calls it, which leaves room to
    // check the state in between.
    std::shared_ptr<IAdvertPlatform> CreatePlatform(std::function<void(bool)> activated) override {
        onActivated = std::move(activated);
        return fake;
    }
};

/// Calls from a thread of the SDK's own, as a real one would.
void OnOtherThread(const std::function<void()>& call) {
    // Joining at once means the call has finished before the next line runs. The order stays
    // fixed, and what remains to be tested is that the answer waits for the main thread.
    std::thread(call).join();
}

// Written out by hand, so a new kind of advert has to be added here to be covered.
constexpr AdType AllTypes[] = {AdType::Interstitial, AdType::OfferWall, AdType::VideoReward, AdType::Banner};

// Starts a save and a fake advert manager for each test, with helpers that bring the manager to
// the state a test begins from.
class AdvertManagerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        // The fake is registered under its name before the managers are started.
        Base::GetTypes().Add<FakeAdvertManager>("FakeAdvertManager");
        StartManagers<SaveGameManager, FakeAdvertManager>();
        adverts = GetManager<FakeAdvertManager>();
    }

    /// Shuts the advert manager down, and starts a new one over the same save.
    void StartAnew() {
        // A list without the advert manager is what shuts it down; the second call then creates
        // another one beside the save.
        StartManagers<SaveGameManager>();
        StartManagers<SaveGameManager, FakeAdvertManager>();
        // The old handle belonged to the manager that was shut down.
        adverts = GetManager<FakeAdvertManager>();
    }

    /// Activates with a platform that reports success from its own thread, and pushes consent.
    void MakeReady() {
        ASSERT_TRUE(adverts->Activate([this] { heard.push_back("complete"); }, [this] { heard.push_back("failed"); }));
        // Success alone does not run the first caller's callback. It is heard after the consent
        // below, which is why the check for "complete" comes last.
        OnOtherThread([this] { adverts->onActivated(true); });
        Step();
        adverts->UpdateConsent(true, true);
        ASSERT_TRUE(adverts->IsReady());
        ASSERT_THAT(heard, ElementsAre("complete"));
        // Clears the list so that a test sees only what its own calls cause. An ASSERT that fails
        // in a helper leaves the helper but not the test.
        heard.clear();
    }

    /// Loads an advert of the type and answers its request.
    void Load(AdType type) {
        ASSERT_TRUE(adverts->RequestAdvert(type, {}, {}));
        // Takes the pending request from the fake and reports success. The Step is needed even
        // though the call comes from this thread, since the answer is queued all the same.
        adverts->fake->Load(type).complete();
        Step();
    }

    // Every callback writes its own word, so one list shows which of them ran, how often and in
    // what order. The result tells whether the display was accepted.
    bool Display(AdType type, const std::string& placement = "spin") {
        return adverts->DisplayAdvert(
            type, [this] { heard.push_back("watched"); }, [this] { heard.push_back("cancelled"); },
            [this](const std::string& message) { heard.push_back("error " + message); },
            [this](const std::string& name, double value) {
                heard.push_back(fmt::format("reward {} {}", name, value));
            },
            placement);
    }

    SaveGameManager& GetSave() const { return *GetManager<SaveGameManager>(); }

    Engine::Handle<FakeAdvertManager> adverts;
    std::vector<std::string> heard;
};

TEST_F(AdvertManagerTest, WithoutAPlatformNothingIsEverOffered) {
    adverts->fake = nullptr;
    int toggles = 0;
    adverts->BannerAdvertHasToggled.Connect([&](bool) { ++toggles; }).Detach();

    // With no platform the return value is the only answer: neither callback runs, not even a
    // second later, so a caller must not wait for one.
    EXPECT_FALSE(adverts->Activate([this] { heard.push_back("complete"); }, [this] { heard.push_back("failed"); }));
    EXPECT_FALSE(adverts->Activate([this] { heard.push_back("again"); }, {}));
    StepSeconds(1);
    for (const AdType type : AllTypes) {
        EXPECT_FALSE(adverts->HasAdvert(type));
        EXPECT_FALSE(adverts->RequestAdvert(type, {}, {}));
        EXPECT_FALSE(Display(type));
    }
    adverts->HideBannerAdvert(true);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(toggles, 0);
    EXPECT_FALSE(adverts->IsReady());
    EXPECT_THROW(
        {
            try {
                adverts->UpdateConsent(true, true);
            } catch (const Base::InvalidOperationError& error) {
                // The inner catch checks the message and throws again, so that the outer check
                // still sees the exception's type.
                EXPECT_STREQ(error.what(), "UpdateConsent should not be called before Activate()");
                throw;
            }
        },
        Base::InvalidOperationError);
    // The consent calls throw although Activate has been called twice, since it had no platform to
    // work with.
    EXPECT_THROW(adverts->UpdateCcpa(true), Base::InvalidOperationError);
    EXPECT_THROW(adverts->RequestConsent(), Base::InvalidOperationError);
}

TEST_F(AdvertManagerTest, AdvertsWaitForActivationAndThenForConsent) {
    ASSERT_TRUE(adverts->Activate([this] { heard.push_back("first"); }, {}));
    // Whether the rules apply cannot be asked before the platform is active, but the choice on the
    // next line may be given early and is kept until then.
    EXPECT_THROW(static_cast<void>(adverts->IsGdprApplicable()), Base::InvalidOperationError);
    adverts->UpdateCcpa(true);

    OnOtherThread([this] { adverts->onActivated(true); });
    EXPECT_FALSE(adverts->IsActivated()) << "The answer waits for the main thread";
    Step();
    EXPECT_TRUE(adverts->IsActivated());
    EXPECT_TRUE(adverts->fake->doNotSell) << "Consent given early is pushed at activation";
    EXPECT_EQ(adverts->GetBannerHeight(), 60);

    // Activated but not ready: a later caller hears at once, the first waits for consent.
    adverts->Activate([this] { heard.push_back("second"); }, {});
    EXPECT_THAT(heard, ElementsAre("second"));
    EXPECT_FALSE(adverts->RequestAdvert(AdType::VideoReward, {}, {}));

    adverts->UpdateConsent(true, true);
    EXPECT_THAT(heard, ElementsAre("second", "first"));
    // Consent has already been supplied by the app, so asking for the SDK's own screens afterwards
    // is an error.
    EXPECT_THROW(adverts->RequestConsent(), Base::InvalidOperationError);

    ASSERT_TRUE(adverts->RequestAdvert(
        AdType::VideoReward, [this] { heard.push_back("loaded"); },
        [this](const std::string& message) { heard.push_back("refused " + message); }));
    EXPECT_EQ(adverts->GetRequestCount(), 1);
    EXPECT_TRUE(adverts->RequestingAdvert(AdType::VideoReward));
    EXPECT_FALSE(adverts->RequestAdvert(AdType::VideoReward, {}, {})) << "One request of a type at a time";

    ASSERT_TRUE(adverts->RequestAdvert(AdType::Interstitial, {},
                                       [this](const std::string& message) { heard.push_back("refused " + message); }));
    // Both sets of callbacks are taken out before the thread starts, so it does not touch the
    // fake's containers. The two answers then wait for the same Step and arrive in the order they
    // were given.
    const auto video = adverts->fake->Load(AdType::VideoReward);
    const auto interstitial = std::move(adverts->fake->requests.at(AdType::Interstitial));
    OnOtherThread([&] {
        video.complete();
        interstitial.failed("no fill");
    });
    Step();
    // A refusal ends its request just as a success does, so the count returns to zero and the type
    // can be asked for again.
    EXPECT_EQ(adverts->GetRequestCount(), 0);
    EXPECT_THAT(heard, ElementsAre("second", "first", "loaded", "refused no fill"));
    EXPECT_TRUE(adverts->HasAdvert(AdType::VideoReward));
}

TEST_F(AdvertManagerTest, ConsentFollowsWhereTheRulesApply) {
    struct Case {
        // An empty value means that the platform cannot tell, and the device's country decides. A
        // value from the platform wins over the country: true in the US gives GDPR and no CCPA,
        // false in France gives neither.
        std::optional<bool> platformKnows;
        const char* country;
        bool gdpr;
        bool ccpa;
        // The test passes false for the age and true for the consent. The false reaches the
        // platform only where GDPR applies; elsewhere the age is reported as confirmed.
        bool ageConfirmed;
        bool consentGiven;
    };
    for (const Case& test : {
             Case{std::nullopt, "DE", true, false, false, true},
             Case{std::nullopt, "US", false, true, true, true},
             Case{true, "US", true, false, false, true},
             Case{false, "FR", false, false, true, true},
         }) {
        SCOPED_TRACE(test.country);
        deviceLocale.country = test.country;
        // Comes after the country is set, so that the new manager never sees the one from the case
        // before.
        StartAnew();
        adverts->fake->gdprApplicable = test.platformKnows;
        adverts->Activate({}, {});
        adverts->onActivated(true);
        Step();

        adverts->UpdateConsent(false, true);
        EXPECT_EQ(adverts->IsGdprApplicable(), test.gdpr);
        EXPECT_EQ(adverts->IsCcpaApplicable(), test.ccpa);
        EXPECT_EQ(adverts->fake->ageConfirmed, test.ageConfirmed);
        EXPECT_EQ(adverts->fake->consentGiven, test.consentGiven);
    }
}

TEST_F(AdvertManagerTest, TheSdksOwnConsentScreensMakeTheManagerReady) {
    adverts->Activate([this] { heard.push_back("ready"); }, {});
    // Asked for before the platform is active, so the request has to be remembered. The flow
    // appears on the fake once activation succeeds.
    adverts->RequestConsent();
    adverts->onActivated(true);
    Step();
    ASSERT_TRUE(adverts->fake->consentFlow);
    // Opening the screens is not enough. The manager becomes ready when the SDK reports that they
    // are finished.
    EXPECT_FALSE(adverts->IsReady());

    OnOtherThread([this] { adverts->fake->consentFlow(); });
    Step();
    EXPECT_TRUE(adverts->IsReady());
    EXPECT_THAT(heard, ElementsAre("ready"));
}

TEST_F(AdvertManagerTest, AFailedActivationAnswersOnceAndDropsWhatWaits) {
    adverts->Activate([this] { heard.push_back("complete"); }, [this] { heard.push_back("failed"); });
    // Consent is in place before the failure, so it is the failed activation alone that keeps the
    // manager from being ready.
    adverts->UpdateConsent(true, true);
    adverts->RegisterReadyAction([this] { heard.push_back("ready"); });
    adverts->onActivated(false);
    Step();

    EXPECT_TRUE(adverts->HasFailed());
    // The outcome is known by now, so a later caller hears the failure during the call, with no
    // Step. The ready actions, registered before or after the failure, never run.
    adverts->Activate([this] { heard.push_back("complete later"); }, [this] { heard.push_back("failed later"); });
    adverts->RegisterReadyAction([this] { heard.push_back("ready later"); });
    EXPECT_THAT(heard, ElementsAre("failed", "failed later"));
    EXPECT_FALSE(adverts->IsReady());
}

TEST_F(AdvertManagerTest, OneFullScreenAdvertAtATime) {
    MakeReady();
    Load(AdType::VideoReward);
    Load(AdType::Interstitial);
    Load(AdType::Banner);
    ASSERT_TRUE(Display(AdType::VideoReward, "spin"));

    EXPECT_TRUE(adverts->DisplayingAdvert(AdType::VideoReward));
    // A video and an interstitial both take the full screen, so one keeps the other out. The
    // banner does not conflict and may be shown meanwhile.
    EXPECT_TRUE(adverts->DisplayingConflictingAdvert(AdType::Interstitial));
    EXPECT_FALSE(Display(AdType::Interstitial));
    EXPECT_TRUE(Display(AdType::Banner, "footer"));

    const auto video = adverts->fake->EndDisplay(AdType::VideoReward);
    // All three calls are made before the main thread gets a turn, so they are handled in a single
    // Step.
    OnOtherThread([&] {
        video.rewardGiven("coins", 1);
        video.rewardGiven("coins", 2);
        video.watched();
    });
    Step();
    // Of the two rewards that waited together, only the later one arrives.
    EXPECT_THAT(heard, ElementsAre("reward coins 2", "watched"));
    EXPECT_FALSE(adverts->DisplayingAdvert(AdType::VideoReward));
    // The refused attempt above did not use up the interstitial, so it can be shown now without
    // loading it again.
    EXPECT_TRUE(Display(AdType::Interstitial));
}

TEST_F(AdvertManagerTest, AWatchedVideoIsCountedAndAnnounced) {
    MakeReady();
    std::vector<AdType> completed;
    adverts->AdvertHasCompleted.Connect([&](AdType type) { completed.push_back(type); }).Detach();
    Load(AdType::VideoReward);
    ASSERT_TRUE(Display(AdType::VideoReward));
    // The watched callback is what counts here; no reward is given in this test, and the video is
    // recorded all the same.
    adverts->fake->EndDisplay(AdType::VideoReward).watched();
    Step();

    EXPECT_THAT(completed, ElementsAre(AdType::VideoReward));
    EXPECT_EQ(adverts->GetVideoRewardCompleteTime(), Engine::Service<Engine::ManualClock>().GetUnixTime());
    EXPECT_EQ(adverts->GetTimeSinceVideoRewardComplete(), 0);
    // Each pair is a day, counted back from now, and the number of videos watched on it.
    EXPECT_THAT(adverts->GetDailyVideoRewardCount(), ElementsAre(Pair(0, 1)));
}

TEST_F(AdvertManagerTest, CallbacksThatArriveAfterDeactivationDoNothing) {
    MakeReady();
    Load(AdType::VideoReward);
    ASSERT_TRUE(Display(AdType::VideoReward));
    // Taken out before the shutdown, as an SDK may still hold its callbacks when the manager is
    // already gone.
    const auto video = adverts->fake->EndDisplay(AdType::VideoReward);

    // The save goes on running without the advert manager, so the test can still see whether the
    // late callback wrote anything to it.
    StartManagers<SaveGameManager>();
    OnOtherThread([&] { video.watched(); });
    Step(2);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(GetSave().GetDouble(std::string(AdvertManager::RewardedVideoCompleteKey)), 0);
}

TEST_F(AdvertManagerTest, AvailabilityAndBannerReportsAreHeardOnlyWhenTheyChange) {
    MakeReady();
    std::vector<std::string> events;
    adverts->AdvertHasBecomeAvailable
        .Connect(
            [&](AdType type, bool available) { events.push_back(fmt::format("{} {}", Base::NameOf(type), available)); })
        .Detach();
    adverts->BannerAdvertHasToggled.Connect([&](bool shown) { events.push_back(fmt::format("banner {}", shown)); })
        .Detach();

    OnOtherThread([this] {
        // Three reports of true, true and false become two events, as the repeated one changes
        // nothing.
        adverts->fake->AvailabilityEvent.Raise(AdType::VideoReward, true);
        adverts->fake->AvailabilityEvent.Raise(AdType::VideoReward, true);
        adverts->fake->AvailabilityEvent.Raise(AdType::VideoReward, false);
    });
    Step();

    adverts->HideBannerAdvert(false);
    EXPECT_FALSE(adverts->RequestingAdvert(AdType::Banner)) << "Already shown: nothing to do";
    adverts->HideBannerAdvert(true);
    // Showing the banner after it was hidden starts a request for it. When that is answered, the
    // banner is displayed without a call to DisplayAdvert.
    adverts->HideBannerAdvert(false);
    EXPECT_TRUE(adverts->RequestingAdvert(AdType::Banner));
    adverts->fake->Load(AdType::Banner).complete();
    Step();

    EXPECT_THAT(events, ElementsAre("VideoReward true", "VideoReward false", "banner false", "banner true"));
    EXPECT_THAT(adverts->fake->calls, ElementsAre("Show Banner")) << "A loaded banner shows unless it was hidden";
}

TEST_F(AdvertManagerTest, CapsAndPlatformSettingsWaitForReadiness) {
    adverts->fake->capped.insert("spin");
    adverts->Activate({}, {});
    adverts->onActivated(true);
    Step();
    // The placement is capped on the platform from the start, but the manager answers false until
    // it is ready.
    EXPECT_FALSE(adverts->AdvertCapped(AdType::VideoReward, "spin", {}));
    adverts->ShowDebugger();
    adverts->SetBannerPosition(BannerPosition::Top);
    EXPECT_THAT(adverts->fake->calls, IsEmpty());

    adverts->UpdateConsent(true, true);
    // Caps belong to a placement: "offline" stays free while "spin" is capped for the same kind of
    // advert.
    EXPECT_FALSE(adverts->AdvertCapped(AdType::VideoReward, "offline", {}));
    EXPECT_TRUE(adverts->AdvertCapped(AdType::VideoReward, "spin", [this] { heard.push_back("uncapped"); }));
    const auto uncapped = adverts->fake->uncapped.at(AdType::VideoReward);
    OnOtherThread([&] { uncapped(); });
    EXPECT_THAT(heard, IsEmpty());
    Step();
    EXPECT_THAT(heard, ElementsAre("uncapped"));

    adverts->ShowDebugger();
    // A position does not appear in the list of calls, so it is read from the fake's own field
    // below.
    adverts->SetBannerPosition(BannerPosition::Top);
    EXPECT_THAT(adverts->fake->calls, ElementsAre("ShowDebugger"));
    EXPECT_EQ(adverts->fake->bannerPosition, BannerPosition::Top);
}

TEST_F(AdvertManagerTest, TrackingStatusAndDebugSwitchesLiveInThePreferences) {
    std::vector<AdvertManager::Tracking> changes;
    adverts->TrackingStatusHasChanged.Connect([&](auto status) { changes.push_back(status); }).Detach();
    EXPECT_EQ(adverts->GetTrackingStatus(), AdvertManager::Tracking::Unknown);
    // Setting the status it already has is not a change, and the same goes for the second Disabled
    // below. Three calls therefore give one event.
    adverts->SetTrackingStatus(AdvertManager::Tracking::Unknown);
    adverts->SetTrackingStatus(AdvertManager::Tracking::Disabled);
    adverts->SetTrackingStatus(AdvertManager::Tracking::Disabled);
    EXPECT_THAT(changes, ElementsAre(AdvertManager::Tracking::Disabled));
    auto& preferences = Engine::Service<Engine::Preferences>();
    // The status is stored under its name, so renaming the value would lose what existing installs
    // have saved.
    EXPECT_EQ(preferences.GetString(AdvertManager::TrackingStatusKey), "Disabled");

    // Planted by hand to show that forcing one set of rules clears the other, since both cannot be
    // forced together.
    preferences.SetInt("AdvertManager_Debug_ForceGDPR", 1);
    adverts->SetDebugForceCcpa(true);
    EXPECT_FALSE(preferences.HasKey("AdvertManager_Debug_ForceGDPR"));
    EXPECT_TRUE(adverts->GetDebugForceCcpa());
    // Changing the switch also asks the application to quit.
    EXPECT_TRUE(Engine::Service<Engine::Application>().IsQuitRequested());
}

// The rewarded-video history

class TrackingWindowTest : public AdvertManagerTest {
protected:
    static constexpr double Hour = 3600;

    // Writes the text as it stands, past the manager, so a test can plant any history, even one
    // that the manager would never write.
    void Store(const std::string& text) {
        GetSave().SetString(std::string(AdvertManager::TrackingWindowListKey), text);
    }
    std::string Stored() const { return GetSave().GetString(std::string(AdvertManager::TrackingWindowListKey)); }
    // Windows are numbered by whole hours, so moving the clock by 3600 seconds always leads to the
    // next number.
    int Now() const { return adverts->GetEpochHour(); }
    // Moves the clock without running any frames.
    static void Wait(double seconds) { Engine::Service<Engine::ManualClock>().Advance(seconds); }
};

TEST_F(TrackingWindowTest, VideosOfOneHourShareAWindowAndANewHourGoesInFront) {
    // Two videos in one hour share a window with a count of 2. The interstitial is not a rewarded
    // video and adds nothing.
    adverts->TrackDebugAdvert(AdType::VideoReward);
    adverts->TrackDebugAdvert(AdType::VideoReward);
    adverts->TrackDebugAdvert(AdType::Interstitial);
    const int first = Now();
    Wait(Hour);
    adverts->TrackDebugAdvert(AdType::VideoReward);

    // Doubled braces stand for single ones in a format string. The newer hour comes first in the
    // list.
    EXPECT_EQ(Stored(), fmt::format(R"([{{"EpochHour":{},"RewardedCount":1}},{{"EpochHour":{},"RewardedCount":2}}])",
                                    first + 1, first));
    EXPECT_EQ(adverts->GetVideoRewardCompleteTime(), 0) << "Debug adverts leave the completion time alone";
    // The range is in seconds and includes both ends, so one that starts and stops at the hour's
    // first second still finds that window. Reaching ten seconds into the next hour adds its one
    // video: 2 + 1 = 3.
    EXPECT_EQ(adverts->GetVideoRewardCount(first * Hour, first * Hour), 2);
    EXPECT_EQ(adverts->GetVideoRewardCount(first * Hour, (first + 1) * Hour + 10), 3);
}

TEST_F(TrackingWindowTest, AStoreKeepsOnlyTheLastWeekAndDaysCountBackFromNow) {
    const int now = Now();
    // The age is in hours before now, so 24 means the same hour yesterday.
    const auto window = [now](int age, int count) {
        return fmt::format(R"({{"EpochHour":{},"RewardedCount":{}}})", now - age, count);
    };
    // Each count is a different power of two, so a sum shows exactly which windows were put
    // together. Ages 0 and 23 give day 0 with 1 + 2 = 3, ages 24 and 47 give day 1 with 4 + 8 =
    // 12, age 167 falls on day 6 and age 168 on day 7.
    Store(fmt::format("[{},{},{},{},{},{}]", window(0, 1), window(23, 2), window(24, 4), window(47, 8), window(167, 16),
                      window(168, 32)));

    EXPECT_THAT(adverts->GetDailyVideoRewardCount(), ElementsAre(Pair(0, 3), Pair(1, 12), Pair(6, 16), Pair(7, 32)))
        << "Windows expire only when stored";
    // A week is 168 hours: the window aged 167 is kept and the one aged 168 is dropped.
    adverts->StoreTrackingWindowList();
    EXPECT_THAT(adverts->GetDailyVideoRewardCount(), ElementsAre(Pair(0, 3), Pair(1, 12), Pair(6, 16)));

    // Days are worked out from the present hour at each reading, not stored. The newest window is
    // now 240 hours old and counts as day 10.
    Wait(10 * 24 * Hour);
    for (const auto& [day, count] : adverts->GetDailyVideoRewardCount()) EXPECT_GE(day, 10);
}

TEST_F(TrackingWindowTest, UnreadableHistoryCountsAsEmpty) {
    // Three ways to be unreadable: text that is not JSON, an object in place of a list, and a list
    // whose entry holds a word where a number belongs.
    for (const char* text : {"not json", R"({"EpochHour": 1})", R"([{"EpochHour": "soon"}])"}) {
        SCOPED_TRACE(text);
        // A new manager for each text, so that nothing tracked in the pass before is still in
        // memory. The text is planted after the start and is still used, so the history is not
        // read during startup.
        StartAnew();
        Store(text);

        EXPECT_THAT(adverts->GetDailyVideoRewardCount(), IsEmpty());
        adverts->TrackDebugAdvert(AdType::VideoReward);
        // The first video tracked replaces the unreadable text with a valid list, so the history
        // recovers by itself.
        EXPECT_EQ(Stored(), fmt::format(R"([{{"EpochHour":{},"RewardedCount":1}}])", Now()));
        // Takes the errors that the bad text caused, so they do not carry over into the next pass.
        TakeErrors();
    }
}

}  // namespace
}  // namespace Quorbit::Utilities::Adverts
