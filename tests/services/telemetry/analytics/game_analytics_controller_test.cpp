/*
 * Checks how one controller turns the manager's events into calls of the analytics service. The
 * fixture builds the controller itself and the tests call it directly, without starting a manager,
 * so what analyticsSdk records stems from the call under test. TakeCalls empties that record,
 * which keeps the rows and steps apart.
 */
#include "services/telemetry/analytics/game_analytics_controller.h"

#include "support/game/analytics_test.h"

namespace Testing {
namespace {

using namespace Quorbit::Analytics;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameAnalyticsControllerTest : public AnalyticsTest {
protected:
    GameAnalyticsController controller;
};

// One row: an event goes in, and the service must hear exactly the expected calls. An empty list
// means that the event is dropped.
struct CustomEventCase {
    const char* description;
    const char* eventName;
    EventData data;
    std::vector<std::string> expected;
};

TEST_F(GameAnalyticsControllerTest, TranslatesTheEventsItKnowsAndDropsValuesOfTheWrongKind) {
    // Values count only in the kind the controller looks for. The int 12 is a score, but the
    // std::int64_t 12 is left out, and the unknown status "Won" is sent as Undefined. A resource
    // amount given as double drops the whole event, whereas a design value given as double costs
    // just the value: "a" is still sent. For the pieces "0", "1", "3" reading ends at the missing
    // "2" and gives a:b, but a number under "0" is passed over and "1" is still read.
    const std::vector<CustomEventCase> cases{
        {"progression with every name and a score",
         "Progression",
         {{"Status", "Complete"}, {"First", "game"}, {"Second", "Camp"}, {"Score", 12}},
         {"NewProgressionEvent(Complete, game, Camp, 12)"}},
        {"a third name without a second is left out",
         "Progression",
         {{"Status", "Complete"}, {"First", "game"}, {"Third", "Hill"}, {"Score", 12}},
         {"NewProgressionEvent(Complete, game, 12)"}},
        {"an unknown status and a long score",
         "Progression",
         {{"Status", "Won"}, {"First", "game"}, {"Score", std::int64_t{12}}},
         {"NewProgressionEvent(Undefined, game)"}},
        {"progression without a first name", "Progression", {{"Status", "Start"}, {"Second", "Camp"}}, {}},
        {"resource",
         "Resource",
         {{"FlowType", "Source"},
          {"ItemType", "Product"},
          {"ItemID", "Area01"},
          {"Amount", 2.5f},
          {"Currency", "SoftCurrency"}},
         {"NewResourceEvent(Source, SoftCurrency, 2.5, Product, Area01)"}},
        {"a resource amount in double precision",
         "Resource",
         {{"FlowType", "Source"},
          {"ItemType", "Product"},
          {"ItemID", "Area01"},
          {"Amount", 2.5},
          {"Currency", "SoftCurrency"}},
         {}},
        {"design pieces stop at the first gap",
         "Design",
         {{"0", "a"}, {"1", "b"}, {"3", "d"}},
         {"NewDesignEvent(a:b)"}},
        {"a number among the pieces is skipped",
         "Design",
         {{"0", 5}, {"1", "b"}, {"Value", 1.5f}},
         {"NewDesignEvent(b, 1.5)"}},
        {"a design value in double precision", "Design", {{"0", "a"}, {"Value", 1.5}}, {"NewDesignEvent(a)"}},
        {"design without pieces", "Design", {{"Value", 1.5f}}, {}},
        {"monetisation with a name only", "Monetisation", {{"First", "RV"}}, {"NewDesignEvent(Monetisation:RV)"}},
        {"a revenue milestone",
         "Monetisation",
         {{"Value", 0.02f}, {"First", "RV_x5"}, {"Currency", "EUR"}},
         {"NewDesignEvent(Monetisation:RV_x5:EUR, 0.02)"}},
        {"debug",
         "Debug",
         {{"Value", "RV display error: timeout"}},
         {"NewErrorEvent(Debug, RV display error: timeout)"}},
        {"an event that the service does not take", "Deep_Link", {{"URL", "playcamp://open"}, {"First", true}}, {}},
    };
    for (const auto& [description, eventName, data, expected] : cases) {
        controller.LogCustomEvent(eventName, data);
        EXPECT_EQ(analyticsSdk.TakeCalls(), expected) << description;
    }
}

TEST_F(GameAnalyticsControllerTest, TextLiteralsStayTextInEventValues) {
    // A literal decays to a pointer, and C++ prefers the built-in conversion of a pointer to bool
    // over the one to std::string. The value type has to resist that, or "game" would be stored as
    // true.
    const EventData data{{"First", "game"}};
    ASSERT_NE(FindValue<std::string>(data, "First"), nullptr);
    EXPECT_EQ(ToText(EventValue(true)), "True");
    // The float is printed in its own precision; widened to double first, it would show more
    // digits than 0.02.
    EXPECT_EQ(ToText(EventValue(0.02f)), "0.02");
    EXPECT_EQ(ToText(EventValue(EnumerationValue(TotalPlayTime::FiveMinutes))), "FiveMinutes");
}

TEST_F(GameAnalyticsControllerTest, MapsAdvertsAndSwitchesSubmissionOnOnce) {
    controller.LogAdvert(AdvertType::VideoReward, AdvertMode::Reward, "none", "spin");
    controller.LogAdvert(AdvertType::Banner, AdvertMode::Failure, "none", "");
    // 9 names no AdvertMode; the event is still sent, with Undefined as its action.
    controller.LogAdvert(AdvertType::OfferWall, static_cast<AdvertMode>(9), "none", "wall");
    EXPECT_THAT(analyticsSdk.TakeCalls(),
                ElementsAre("NewAdEvent(RewardReceived, RewardedVideo, none, spin)",
                            "NewAdEvent(FailedShow, Banner, none, )", "NewAdEvent(Undefined, OfferWall, none, wall)"));

    // The second call in each pair must add nothing, or the impressions would be subscribed to
    // twice.
    controller.Activate();
    controller.Activate();
    EXPECT_THAT(analyticsSdk.TakeCalls(), ElementsAre("SetEnabledEventSubmission(true)", "SubscribeMaxImpressions()",
                                                      "SubscribeIronSourceImpressions()"));
    controller.Deactivate();
    controller.Deactivate();
    EXPECT_THAT(analyticsSdk.TakeCalls(), ElementsAre("SetEnabledEventSubmission(false)"));

    // Revenue makes no service call through this controller; the manager's test shows the same
    // while it is active.
    controller.LogAdvertRevenue(RevenueData(AdvertType::Interstitial, "max", "USD", 0.01));
    EXPECT_THAT(analyticsSdk.TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace Testing
