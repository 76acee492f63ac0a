/*
 * Follows events from the manager through its controllers to the two services, across activation,
 * deactivation and a flush that fails. The tests start the manager through the shared fixture, log
 * something and compare two views of the result: TakeControllerCalls shows what the manager told
 * its controllers, while analyticsSdk and attributionSdk show what the game's own controllers made
 * of it. Reading a view with a Take call empties it, so an expectation covers the calls since the
 * last reading.
 */
#include "services/telemetry/analytics/analytics_manager.h"

#include "support/game/analytics_test.h"

namespace Testing {
namespace {

using namespace Quorbit::Analytics;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnalyticsManagerTest : public AnalyticsTest {};

TEST_F(AnalyticsManagerTest, EventsBeforeActivationWaitAndArriveByKindAfterTheControllersAreSetUp) {
    std::vector<std::string> callsWhenActivated;
    // The callback runs while the manager exists but is not yet active, so what is logged here has
    // to wait. The calls mix the kinds, so that the order of delivery can be told from the order
    // of logging.
    Start([&](Template::TemplateAnalyticsManager& analytics) {
        analytics.SetExperiment("alpha");
        analytics.SetSegment("first");
        analytics.SetSegment("second");
        analytics.LogGameEvent("A");
        analytics.LogAdvertClicked(AdvertType::Interstitial, "menu");
        analytics.LogAdvertRevenue(RevenueData(AdvertType::VideoReward, "max", "USD", 0.25));
        analytics.LogGameEvent("B");
        analytics.LogAdvertReward("spin");
        // Takes the calls at the moment the action runs; the full list below then proves that the
        // flush is over before activated actions are called.
        analytics.RegisterActivatedAction(&analytics, [&] { callsWhenActivated = TakeControllerCalls(); });

        EXPECT_THAT(TakeControllerCalls(), IsEmpty());
        // Revenue is added to the total when it is logged, even though its event still waits.
        EXPECT_EQ(analytics.GetAdvertRevenue(AdvertType::VideoReward).At("USD"), 0.25);
    });

    // Setup, player id and activation come first, then the experiment and the last segment,
    // "second"; "first" was overwritten while waiting. Custom events follow in their logged order,
    // so B overtakes the advert click logged before it. Adverts and then revenue close the list.
    EXPECT_THAT(callsWhenActivated,
                ElementsAre("SetupController(60)", "SetPlayerId(device-1)", "Activate()", "SetExperiment(alpha)",
                            "SetSegment(second)", "LogCustomEvent(First_Launch)", "LogCustomEvent(Design)",
                            "LogCustomEvent(A)", "LogCustomEvent(B)", "LogAdvert(Interstitial, Clicked, none, menu)",
                            "LogAdvert(VideoReward, Reward, none, spin)", "LogAdvertRevenue(VideoReward, USD, 0.25)"));
    // The flush must not add the amount again, which would make it 0.5.
    EXPECT_EQ(GetAnalytics()->GetAdvertRevenue(AdvertType::VideoReward).At("USD"), 0.25);

    // The game's own controllers heard the same, in their services' terms.
    EXPECT_THAT(
        analyticsSdk.TakeCalls(),
        ElementsAre("SetCustomId(device-1)", "SetEnabledEventSubmission(true)", "SubscribeMaxImpressions()",
                    "SubscribeIronSourceImpressions()", "SetCustomDimension01(alpha)", "SetCustomDimension02(second)",
                    "NewDesignEvent(Session:1, 0)", "NewAdEvent(Clicked, Interstitial, none, menu)",
                    "NewAdEvent(RewardReceived, RewardedVideo, none, spin)"));
    EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("InitializeSingularSDK()", "SetCustomUserId(device-1)",
                                                        "TrackingOptIn()", "ResumeAllTracking()"));
    ASSERT_EQ(attributionSdk.revenue.size(), 1u);
    EXPECT_EQ(attributionSdk.revenue[0].revenue, 0.25);

    // Later events go straight through, and activating again changes nothing.
    GetAnalytics()->Activate();
    GetAnalytics()->LogGameEvent("C");
    bool ranAtOnce = false;
    GetAnalytics()->RegisterActivatedAction(GetAnalytics().Get(), [&] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);
    EXPECT_THAT(TakeControllerCalls(), ElementsAre("LogCustomEvent(C)"));
}

TEST_F(AnalyticsManagerTest, CommonParametersAreThoseOfTheMomentOfLogging) {
    Start([](Template::TemplateAnalyticsManager& analytics) { analytics.LogCustomEvent("Early", {}, true); });
    GetAnalytics()->LogCustomEvent("Plain", {}, false);
    GetAnalytics()->LogCustomEvent("Late", {{"Kept", "yes"}}, true);

    const auto events = TakeEvents();
    ASSERT_EQ(events.size(), 5u);
    // Tells a missing count (nullopt) from a count of 0, which First_Launch really carries.
    const auto sessionCount = [](const EventData& data) {
        const auto* count = FindValue<std::int32_t>(data, "Session_Count");
        return count ? std::optional(*count) : std::nullopt;
    };
    EXPECT_EQ(events[0].first, "First_Launch");
    // First_Launch was logged before the first session was counted and keeps its 0, although the
    // count is 1 by the time it is delivered. Reading the parameter during the flush would give 1
    // here.
    EXPECT_EQ(sessionCount(events[0].second), 0);
    EXPECT_EQ(events[1].first, "Design");
    EXPECT_EQ(sessionCount(events[1].second), std::nullopt);
    EXPECT_EQ(sessionCount(events[2].second), 1);
    EXPECT_TRUE(events[3].second.empty());
    EXPECT_EQ(events[4].second.GetKeys(), (std::vector<std::string>{"Kept", "Session_Count"}));
}

TEST_F(AnalyticsManagerTest, DeactivatedEventsWaitUntilTheControllersResume) {
    Start();
    ClearCalls();

    GetAnalytics()->Deactivate();
    GetAnalytics()->LogMonetisationEvent("unlock_Area01");
    EXPECT_THAT(TakeControllerCalls(), ElementsAre("Deactivate()"));
    EXPECT_THAT(analyticsSdk.TakeCalls(), ElementsAre("SetEnabledEventSubmission(false)"));
    EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("StopAllTracking()"));

    GetAnalytics()->Activate();
    // Setup and player id are not repeated on a second activation. Activate() precedes the waiting
    // event, so that the controllers are on when it reaches them.
    EXPECT_THAT(TakeControllerCalls(), ElementsAre("Activate()", "LogCustomEvent(Monetisation)"));
    EXPECT_THAT(analyticsSdk.TakeCalls(),
                ElementsAre("SetEnabledEventSubmission(true)", "SubscribeMaxImpressions()",
                            "SubscribeIronSourceImpressions()", "NewDesignEvent(Monetisation:unlock_Area01)"));
    EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("ResumeAllTracking()", "Event(unlock_Area01)"));
}

TEST_F(AnalyticsManagerTest, AControllerThatFailsDuringTheFlushLeavesTheEventsWaiting) {
    Start();
    GetAnalytics()->Deactivate();
    ClearCalls();
    Engine::Shared<AnalyticsLog>().failingEvent = "Broken";
    GetAnalytics()->LogMonetisationEvent("unlock_Area01");
    GetAnalytics()->LogGameEvent("Broken");
    GetAnalytics()->LogAdvertReward("spin");

    // The error leaves Activate() and ends the flush: the advert, due after the custom events, is
    // not reached.
    EXPECT_THAT([] { GetAnalytics()->Activate(); }, ThrowsWith<Base::InvalidOperationError>("Broken"));
    EXPECT_THAT(TakeControllerCalls(),
                ElementsAre("Activate()", "LogCustomEvent(Monetisation)", "LogCustomEvent(Broken)"));
    // Monetisation got through before the failure, yet it stays in the queue and is delivered a
    // second time below.
    EXPECT_THAT(analyticsSdk.TakeCalls(), testing::Contains("NewDesignEvent(Monetisation:unlock_Area01)"));

    // Not activated, so later events wait too; the next activation delivers everything that waits, from the start.
    GetAnalytics()->LogGameEvent("Later");
    EXPECT_THAT(TakeControllerCalls(), IsEmpty());
    Engine::Shared<AnalyticsLog>().failingEvent.clear();
    GetAnalytics()->Activate();
    EXPECT_THAT(TakeControllerCalls(),
                ElementsAre("Activate()", "LogCustomEvent(Monetisation)", "LogCustomEvent(Broken)",
                            "LogCustomEvent(Later)", "LogAdvert(VideoReward, Reward, none, spin)"));
    GetAnalytics()->Activate();
    EXPECT_THAT(TakeControllerCalls(), IsEmpty());
}

TEST_F(AnalyticsManagerTest, TheAttributionServiceIsConfiguredBeforeItStarts) {
    Start();
    ASSERT_TRUE(attributionSdk.settings);
    EXPECT_EQ(attributionSdk.settings->apiKey, "key-1");
    EXPECT_EQ(attributionSdk.settings->apiSecret, "secret-1");
    EXPECT_EQ(attributionSdk.settings->sessionTimeoutSeconds, 60);
}

}  // namespace
}  // namespace Testing
