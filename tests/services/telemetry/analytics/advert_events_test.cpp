/*
 * Checks what the analytics manager sends for each stage of an advert: request, load, display,
 * click, reward and revenue. One report can reach up to three places, namely the event stream, the
 * analytics SDK and the attribution SDK, and the tests compare all of them. Taking events or calls
 * also empties them, so each check sees only what came after the one before. Request times, advert
 * counts and revenue totals carry over between reports, so the order of calls within a test
 * matters.
 */
#include "support/game/analytics_test.h"

namespace Testing {
namespace {

using namespace Quorbit::Analytics;
using Template::AdType;
using Template::AdvertServedReason;
using Template::AdvertServedStatus;
using Template::AdvertUnavailableReason;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdvertEventsTest : public AnalyticsTest {
protected:
    // Starting up may send events and calls of its own, so they are cleared to let each test begin
    // with empty records.
    void SetUp() override {
        Start();
        ClearCalls();
    }

    static Template::TemplateAnalyticsManager& Analytics() { return *GetAnalytics(); }

    // The defaults describe an advert that was available and shown to its end. The reason and the
    // placement are fixed, which is why "Offline" and "offline_earnings" recur in the expected
    // texts.
    static void Serve(AdType type, AdvertServedStatus status = AdvertServedStatus::Default,
                      AdvertUnavailableReason unavailable = AdvertUnavailableReason::None,
                      const std::string& message = {}) {
        Analytics().LogAdvertServed(type, AdvertServedReason::Offline, status, unavailable, message,
                                    "offline_earnings");
    }

    /// The values of each event, by name, as "name: key=value, ..." without the session count.
    static std::vector<std::string> TakeDetails() {
        std::vector<std::string> details;
        for (auto& [name, data] : TakeEvents()) {
            data.Remove("Session_Count");
            std::vector<std::string> values;
            // Values are joined in the order in which the event holds them, so the expected texts
            // check that order too.
            for (const auto& [key, value] : data) values.push_back(key + "=" + ToText(value));
            details.push_back(fmt::format("{}: {}", name, fmt::join(values, ", ")));
        }
        return details;
    }
};

// The failure after 1 second reports 1000 but leaves the first request time standing. The second
// request does not restart it, so loading reports 1 + 0.5 + 1 seconds, or 2500.
TEST_F(AdvertEventsTest, LoadingIsTimedFromTheFirstRequestAcrossFailures) {
    Analytics().LogAdvertRequested(AdType::VideoReward);
    Wait(1);
    Analytics().LogAdvertRequestFailed(AdType::VideoReward, "no fill");
    Wait(0.5);
    Analytics().LogAdvertRequested(AdType::VideoReward);
    Wait(1);
    Analytics().LogAdvertLoaded(AdType::VideoReward);

    EXPECT_THAT(TakeDetails(), ElementsAre("qb_ad_rewarded_requested: ",
                                           "qb_ad_rewarded_request_failed: message=no fill, time_taken=1000, "
                                           "warning=Advert request failed",
                                           "Debug: Value=RV request error: no fill", "qb_ad_rewarded_requested: ",
                                           "qb_ad_rewarded_loaded: time_taken=2500", "Design: 0=RV_Loaded, 1=2500"));
    EXPECT_THAT(analyticsSdk.TakeCalls(),
                ElementsAre("NewErrorEvent(Debug, RV request error: no fill)", "NewDesignEvent(RV_Loaded:2500)"));

    // The completed display closes the request: a later one is timed afresh.
    Wait(2);
    Serve(AdType::VideoReward);
    Analytics().LogAdvertStarted(AdType::VideoReward, AdvertServedReason::Offline, "offline_earnings");
    const auto details = TakeDetails();
    // The time still counts from the first request: 2500 up to loading and 2000 of waiting. The
    // event sits at index 1 because the run's first completed advert sends "ads_enabled" before
    // it.
    EXPECT_EQ(details[1], "qb_ad_rewarded_shown: time_taken=4500, placement=offline_earnings");
    // Serving has already closed the request, so the start that follows finds none open and
    // carries a warning in place of a time.
    EXPECT_EQ(details.back(), "qb_ad_rewarded_started: warning=Advert was not requested, placement=offline_earnings");
}

TEST_F(AdvertEventsTest, TheFirstCompletedVideoOfTheFirstDayIsAMilestone) {
    // No request comes before this, so the shown event has a warning where the time would be. The
    // first video of the first day gives three milestones: the plain one, the one for a count of
    // 1, and the first-day one.
    Serve(AdType::VideoReward);
    EXPECT_THAT(TakeDetails(),
                ElementsAre("ads_enabled: parameter=1",
                            "qb_ad_rewarded_shown: warning=Advert was not requested, "
                            "placement=offline_earnings",
                            "qb_full_screen_ad_served: ", "Design: 0=RV, 1=Offline, 2=offline_earnings",
                            "Monetisation: First=RV", "Monetisation: First=RV_x1", "Monetisation: First=RV_24"));
    EXPECT_THAT(analyticsSdk.TakeCalls(),
                ElementsAre("NewAdEvent(Show, RewardedVideo, none, offline_earnings)",
                            "NewDesignEvent(RV:Offline:offline_earnings)", "NewDesignEvent(Monetisation:RV)",
                            "NewDesignEvent(Monetisation:RV_x1)", "NewDesignEvent(Monetisation:RV_24)"));
    // Attribution receives only the milestones, under their short names, and not the display
    // itself.
    EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("Event(RV)", "Event(RV_x1)", "Event(RV_24)"));

    // "ads_enabled" is sent once a run, and after the first day there is no "_24".
    Wait(86400);
    Serve(AdType::VideoReward);
    // This is the second video, and a count of 2 is no milestone either, so only the plain event
    // is left.
    EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("Event(RV)"));
    EXPECT_THAT(TakeEventNames(), testing::Not(testing::Contains("ads_enabled")));
}

TEST_F(AdvertEventsTest, OnlyACompletedAvailableFullScreenAdvertIsSummarised) {
    // Each row gives a type, a status and an unavailable reason, then the expected event names and
    // SDK calls. The rows share one run, so their order counts: the banner is the first advert
    // both available and completed, and so it alone brings "ads_enabled". It gets no summary
    // because it is not a full-screen advert, and the others miss theirs because they were
    // cancelled, failed or unavailable.
    const std::vector<std::tuple<AdType, AdvertServedStatus, AdvertUnavailableReason, std::vector<std::string>,
                                 std::vector<std::string>>>
        cases{
            {AdType::VideoReward,
             AdvertServedStatus::Cancelled,
             AdvertUnavailableReason::None,
             {"qb_ad_rewarded_closed", "qb_full_screen_ad_served"},
             {"NewAdEvent(Show, RewardedVideo, none, offline_earnings)"}},
            {AdType::Interstitial,
             AdvertServedStatus::Error,
             AdvertUnavailableReason::None,
             {"qb_ad_interstitial_failed", "qb_full_screen_ad_served", "Debug"},
             {"NewAdEvent(FailedShow, Interstitial, none, offline_earnings)",
              "NewErrorEvent(Debug, FS display error: timeout)"}},
            {AdType::Interstitial,
             AdvertServedStatus::Default,
             AdvertUnavailableReason::Purchased,
             {"qb_ad_interstitial_purchased", "qb_full_screen_ad_served"},
             {"NewAdEvent(Show, Interstitial, none, offline_earnings)"}},
            {AdType::Banner,
             AdvertServedStatus::Default,
             AdvertUnavailableReason::None,
             {"ads_enabled", "qb_ad_banner_shown"},
             {"NewAdEvent(Show, Banner, none, offline_earnings)"}},
            {AdType::OfferWall,
             AdvertServedStatus::Default,
             AdvertUnavailableReason::Unavailable,
             {"qb_ad_offerwall_not_loaded", "qb_full_screen_ad_served"},
             {"NewAdEvent(Show, OfferWall, none, offline_earnings)"}},
        };
    for (const auto& [type, status, unavailable, events, analytics] : cases) {
        // Every row passes the same message, but only the failed display turns it into an error
        // report.
        Serve(type, status, unavailable, "timeout");
        const auto description = Base::NameOf(type) + " " + Base::NameOf(status);
        EXPECT_EQ(TakeEventNames(), events) << description;
        // Taking the calls inside the loop empties the record for the next row, and the
        // description tells which row failed.
        EXPECT_EQ(analyticsSdk.TakeCalls(), analytics) << description;
        EXPECT_THAT(attributionSdk.TakeCalls(), IsEmpty()) << description;
    }

    // A status outside the known values is refused, with its number as the message, instead of
    // being logged as some default.
    const auto status = static_cast<AdvertServedStatus>(9);
    EXPECT_THAT([&] { Serve(AdType::Banner, status); }, ThrowsWith<Base::NotImplementedError>("9"));
}

// Revenue is added up by advert type and currency. For videos USD reaches 0.01 + 0.005 = 0.015,
// which stays below the 0.02 in EUR, so EUR is attached although USD was reported more often. The
// 0.5 in GBP belongs to interstitials and has no say here.
TEST_F(AdvertEventsTest, MilestonesCarryTheCurrencyWithTheLargestRevenue) {
    Analytics().LogAdvertRevenue(RevenueData(AdvertType::VideoReward, "max", "USD", 0.01));
    Analytics().LogAdvertRevenue(RevenueData(AdvertType::VideoReward, "max", "EUR", 0.02));
    Analytics().LogAdvertRevenue(RevenueData(AdvertType::VideoReward, "max", "USD", 0.005));
    Analytics().LogAdvertRevenue(RevenueData(AdvertType::Interstitial, "max", "GBP", 0.5));
    EXPECT_EQ(attributionSdk.revenue.size(), 4u);
    // The revenue reports themselves reach the SDKs, so they are cleared to leave only the calls
    // made by serving.
    ClearCalls();

    Serve(AdType::VideoReward);
    EXPECT_THAT(analyticsSdk.TakeCalls(), testing::Contains("NewDesignEvent(Monetisation:RV_x1:EUR, 0.02)"));
    // Only the analytics SDK's milestone carries the currency and amount; the attribution events
    // are names alone.
    EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("Event(RV)", "Event(RV_x1)", "Event(RV_24)"));

    // The totals are kept with the save, and the counts go on from there.
    StartNewRunLater(10);
    EXPECT_EQ(Analytics().GetPrimaryAdvertRevenue(AdvertType::VideoReward)->currency, "EUR");
    // A type that never earned anything has no primary revenue, which is an empty result and not a
    // zero amount.
    EXPECT_FALSE(Analytics().GetPrimaryAdvertRevenue(AdvertType::Banner));
    ClearCalls();
    // One video was shown in the earlier run, so these four bring the count to 5. Had the count
    // started again, it would end at 4 and the x5 milestone would not appear.
    for (int shown = 2; shown <= 5; ++shown) Serve(AdType::VideoReward);
    EXPECT_THAT(analyticsSdk.TakeCalls(), testing::Contains("NewDesignEvent(Monetisation:RV_x5:EUR, 0.02)"));

    // Interstitials are counted apart from videos. None has been served so far, only revenue
    // reported, so it takes all 20 to reach this milestone.
    for (int shown = 1; shown <= 20; ++shown) Serve(AdType::Interstitial);
    EXPECT_THAT(analyticsSdk.TakeCalls(), testing::Contains("NewDesignEvent(Monetisation:FS_x20:GBP, 0.5)"));
}

// An interstitial click also sends click milestones, including the first-day one, while a banner
// click is logged without any.
TEST_F(AdvertEventsTest, ClicksRewardsAndSlowButtons) {
    Analytics().LogAdvertClicked(AdType::Interstitial, "menu");
    Analytics().LogAdvertClicked(AdType::Banner, "menu");
    Analytics().LogAdvertRewardGiven(AdType::VideoReward, "coins", 50, "spin");
    // A delay of exactly 3 is not reported but 3.5 is, so the limit itself still counts as quick
    // enough.
    Analytics().LogRewardedAdvertButtonDelay("spin", 3);
    Analytics().LogRewardedAdvertButtonDelay("offline", 3.5);

    EXPECT_THAT(
        analyticsSdk.TakeCalls(),
        ElementsAre("NewAdEvent(Clicked, Interstitial, none, menu)", "NewDesignEvent(FS_Clicked)",
                    "NewDesignEvent(Monetisation:FS_Clicked)", "NewDesignEvent(Monetisation:FS_24_Clicked)",
                    "NewAdEvent(Clicked, Banner, none, menu)", "NewAdEvent(RewardReceived, RewardedVideo, none, spin)",
                    "NewDesignEvent(RV_Delayed:offline, 3.5)"));
    // Only the interstitial click reaches attribution: the banner click, the reward and the slow
    // button send nothing there.
    EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("Event(FS_Clicked)", "Event(FS_24_Clicked)"));
    const auto details = TakeDetails();
    EXPECT_THAT(details, testing::Contains("qb_ad_banner_clicked: "));
    // The reward's name and amount appear in the event, while the SDK call for the same reward
    // carries just the placement.
    EXPECT_THAT(details, testing::Contains("qb_ad_rewarded_reward: reward=coins, amount=50"));
}

}  // namespace
}  // namespace Testing
