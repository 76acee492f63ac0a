/*
 * Covers the controller of the attribution service in both directions: which events, revenue and
 * player ids it passes on, and how links that the service resolves reach the game. The outward
 * tests call a controller of their own directly. The link tests start a manager instead, because
 * starting is what installs the handlers in attributionSdk; a link then travels from the handler
 * to the host, which keeps it, and on to the analytics as an event.
 */
#include "services/telemetry/analytics/singular_controller.h"

#include "platform/encoding/url.h"
#include "support/game/analytics_test.h"

namespace Testing {
namespace {

using namespace Quorbit::Analytics;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SingularControllerTest : public AnalyticsTest {
protected:
    // Returns the links the host has kept, in order and as text. Reading does not empty the list,
    // unlike the Take calls.
    std::vector<std::string> GetLinks() const {
        std::vector<std::string> links;
        for (const Platform::Url& link : GetHost()->deepLinks) links.push_back(link.ToString());
        return links;
    }
};

TEST_F(SingularControllerTest, ForwardsMilestonesAndTheEndOfTheTutorialOnly) {
    Template::SingularController controller;
    // For Monetisation, First becomes the event's name and Second its Data, while Value and
    // Currency are not passed on; without First nothing is sent. TotalPlayTime needs an
    // enumeration value, from which FiveMinutes gives PlayedFiveMinutes; the same word as plain
    // text is ignored.
    const std::vector<std::tuple<const char*, EventData, std::vector<std::string>>> cases{
        {"Monetisation", {{"First", "achievement"}, {"Second", "x5"}}, {"Event(achievement, Data=x5)"}},
        {"Monetisation", {{"Value", 0.02f}, {"First", "RV_x5"}, {"Currency", "EUR"}}, {"Event(RV_x5)"}},
        {"Monetisation", {{"Second", "x5"}}, {}},
        {"TotalPlayTime", {{"First", EnumerationValue(TotalPlayTime::FiveMinutes)}}, {"Event(PlayedFiveMinutes)"}},
        {"TotalPlayTime", {{"First", "FiveMinutes"}}, {}},
        {"TutorialComplete", {}, {"Event(TutorialComplete)"}},
        {"Design", {{"0", "Session"}, {"1", "1"}}, {}},
    };
    for (const auto& [name, data, expected] : cases) {
        controller.LogCustomEvent(name, data);
        EXPECT_EQ(attributionSdk.TakeCalls(), expected) << name;
    }
}

TEST_F(SingularControllerTest, HandsEveryFieldOfTheRevenueOn) {
    Template::SingularController controller;
    // Each field gets a text of its own, so that two fields swapped on the way show up in the
    // comparison.
    RevenueData revenue(AdvertType::VideoReward, "max", "USD", 0.03);
    revenue.networkName = "network";
    revenue.type = "REWARDED";
    revenue.impressionId = "impression";
    revenue.placementId = "placement-id";
    revenue.placementName = "spin";
    revenue.adUnitId = "unit-id";
    revenue.adUnitName = "unit";
    revenue.adGroupType = "group-type";
    revenue.adGroupId = "group-id";
    revenue.adGroupName = "group";
    revenue.adGroupPriority = "1";
    revenue.precision = "exact";
    controller.LogAdvertRevenue(revenue);

    ASSERT_EQ(attributionSdk.revenue.size(), 1u);
    // Designated initialisers have to follow the order in which the record declares its members.
    EXPECT_EQ(attributionSdk.revenue[0], (Platform::AdRevenueRecord{.adPlatform = "max",
                                                                    .currency = "USD",
                                                                    .revenue = 0.03,
                                                                    .adGroupId = "group-id",
                                                                    .adGroupName = "group",
                                                                    .adGroupType = "group-type",
                                                                    .placementName = "spin",
                                                                    .adType = "REWARDED",
                                                                    .adUnitId = "unit-id",
                                                                    .adUnitName = "unit",
                                                                    .impressionId = "impression",
                                                                    .networkName = "network",
                                                                    .placementId = "placement-id",
                                                                    .precision = "exact"}));
}

TEST_F(SingularControllerTest, ResolvedLinksReachTheGameWithTheirPassThroughText) {
    Start();
    ClearCalls();
    ASSERT_TRUE(attributionSdk.resolvedLinkHandler && attributionSdk.deferredDeepLinkHandler);

    // The pass-through text becomes the parameter _p: joined with & to the query tab=store, or
    // starting a query with ? when there is none, as for autumn. A link without a path also gains
    // a slash.
    attributionSdk.resolvedLinkHandler({.deepLink = "playcamp://open/?tab=store", .passThrough = "spring"});
    attributionSdk.resolvedLinkHandler({.deepLink = "playcamp://open", .passThrough = "autumn"});
    attributionSdk.resolvedLinkHandler({.deepLink = "playcamp://plain/"});
    // From here on, four of the five calls bring nothing to the game: a text that is no link, two
    // empty ones and a link with a foreign scheme.
    attributionSdk.resolvedLinkHandler({.deepLink = "not a link", .passThrough = "x"});
    attributionSdk.resolvedLinkHandler({});
    attributionSdk.deferredDeepLinkHandler("playcamp://deferred");
    attributionSdk.deferredDeepLinkHandler("");
    attributionSdk.deferredDeepLinkHandler("https://example.org/elsewhere");
    EXPECT_THAT(GetLinks(), ElementsAre("playcamp://open/?tab=store&_p=spring", "playcamp://open/?_p=autumn",
                                        "playcamp://plain/", "playcamp://deferred/"));

    // Each link that the game accepted is reported as a deep link.
    const auto events = TakeEvents();
    // Four accepted links give two events each, a Deep_Link and the Design event that the
    // analytics service understands.
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].first, "Deep_Link");
    EXPECT_EQ(*FindValue<std::string>(events[0].second, "URL"), "playcamp://open/?tab=store&_p=spring");
    EXPECT_EQ(*FindValue<bool>(events[0].second, "First"), true);
    EXPECT_THAT(analyticsSdk.TakeCalls(),
                ElementsAre("NewDesignEvent(DeepLink:playcamp://open/?tab=store&_p=spring:True)",
                            "NewDesignEvent(DeepLink:playcamp://open/?_p=autumn:True)",
                            "NewDesignEvent(DeepLink:playcamp://plain/:True)",
                            "NewDesignEvent(DeepLink:playcamp://deferred/:True)"));
}

TEST_F(SingularControllerTest, HandlersOfAnEndedManagerDoNothing) {
    Start();
    // Copied before the restart, because the new manager puts its own handler in this place. The
    // copy outlives the manager that installed it, so calling it must neither use that manager nor
    // pass the link on.
    const auto oldHandler = attributionSdk.resolvedLinkHandler;
    Restart();
    ClearCalls();

    oldHandler({.deepLink = "playcamp://old"});
    EXPECT_THAT(GetLinks(), IsEmpty());
    attributionSdk.resolvedLinkHandler({.deepLink = "playcamp://new"});
    EXPECT_THAT(GetLinks(), ElementsAre("playcamp://new/"));
    // One pair of events, both from the new link.
    EXPECT_THAT(TakeEventNames(), ElementsAre("Deep_Link", "Design"));
}

TEST_F(SingularControllerTest, ThePlayerIdWaitsForTheServiceToStartOnce) {
    Template::SingularController controller;
    // Before the service is initialised the id is kept, and Activate() sends it between
    // initialisation and opting in.
    controller.SetPlayerId("early");
    EXPECT_THAT(attributionSdk.TakeCalls(), IsEmpty());

    controller.Activate();
    controller.SetPlayerId("late");
    EXPECT_THAT(attributionSdk.TakeCalls(),
                ElementsAre("InitializeSingularSDK()", "SetCustomUserId(early)", "TrackingOptIn()",
                            "ResumeAllTracking()", "SetCustomUserId(late)"));

    // Stopping and resuming reuses the started service: no second initialisation, player id or
    // opt-in.
    controller.Deactivate();
    controller.Activate();
    EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("StopAllTracking()", "ResumeAllTracking()"));
}

}  // namespace
}  // namespace Testing
