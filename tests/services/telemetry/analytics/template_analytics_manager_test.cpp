/*
 * Runs the game's vocabulary of events through the manager and checks the result at up to three
 * points: the events themselves, the calls of the analytics service and those of the attribution
 * service. The fixture moves the clock: Wait is time spent playing, GoAway pauses and returns,
 * Restart replaces the manager, and StartNewRunLater quits and starts again with the saved state
 * carried over. Sessions, play time and milestones hang on these steps, so their order and seconds
 * decide the expected numbers.
 */
#include "services/telemetry/analytics/template_analytics_manager.h"

#include "base/text.h"
#include "engine/core/machine/preferences.h"
#include "framework/data/save/template_save_game_manager.h"
#include "services/telemetry/analytics/tracking.h"
#include "services/telemetry/device/install_referrer_result.h"
#include "support/game/analytics_test.h"

namespace Testing {
namespace {

using namespace Quorbit::Analytics;
using Template::TemplateAnalyticsManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A product class as a game would define it; events carry the names described below, as in
// Product_Class=Gems.
enum class Pack { Coins, Gems };
DESCRIBE_ENUM(Pack, Coins, Gems)

/// Such as "Coins=5:i, Product=starter": a value that is not text is marked with its kind.
std::string Describe(const EventData& data) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : data) {
        // Indexed by the alternative that the value holds, so the entries must keep the order and
        // number of the value type's alternatives. A kind added there needs a mark here, or the
        // lookup runs past the end.
        static constexpr const char* kinds[] = {"", ":i", ":l", ":f", ":d", ":b", ":e"};
        entries.push_back(key + "=" + ToText(value) + kinds[value.index()]);
    }
    return fmt::format("{}", fmt::join(entries, ", "));
}

class TemplateAnalyticsManagerTest : public AnalyticsTest {
protected:
    TemplateAnalyticsManager& Analytics() { return *GetAnalytics(); }
    int GetMonetisationSessionCount() { return Analytics().GetMonetisationSessionCount(); }
};

TEST_F(TemplateAnalyticsManagerTest, TheVocabularyReachesBothServicesAcrossSessionsAndARestart) {
    Start();
    ClearCalls();
    Wait(200);
    Analytics().LogResourceEvent(TemplateAnalyticsManager::Flow::Source, "Product", "Area01", 12.5, "SoftCurrency");
    Analytics().LogMonetisationEvent("unlock_Area01");
    // 61 seconds away is more than the timeout of 60, so session 2 opens on return and reports the
    // 61.
    GoAway(61);
    EXPECT_THAT(analyticsSdk.TakeCalls(),
                ElementsAre("NewResourceEvent(Source, SoftCurrency, 12.5, Product, Area01)",
                            "NewDesignEvent(Monetisation:unlock_Area01)", "NewDesignEvent(Session:2, 61)"));
    EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("Event(unlock_Area01)"));

    // A new run identifies the player to each service again, and then delivers what waited for them: the session
    // reported at start-up, with the time since the last run ended (and the frame that starts the new one).
    Wait(50);
    StartNewRunLater(120);
    EXPECT_THAT(analyticsSdk.TakeCalls(),
                ElementsAre("SetCustomId(device-1)", "SetEnabledEventSubmission(true)", "SubscribeMaxImpressions()",
                            "SubscribeIronSourceImpressions()", testing::StartsWith("NewDesignEvent(Session:3, 120")));
    EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("InitializeSingularSDK()", "SetCustomUserId(device-1)",
                                                        "TrackingOptIn()", "ResumeAllTracking()"));
    EXPECT_EQ(Analytics().GetSessionCount(), 3);

    // Play time goes on from the earlier run: 200 + 50 + 60 crosses five minutes at the next pause.
    Wait(60);
    Analytics().LogMonetisationEvent("unlock_Area02");
    GoAway(10);
    EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("Event(unlock_Area02)", "Event(PlayedFiveMinutes)"));
    // The analytics service does not take TotalPlayTime; the event itself, checked next, still
    // carries the session count.
    EXPECT_THAT(analyticsSdk.TakeCalls(), ElementsAre("NewDesignEvent(Monetisation:unlock_Area02)"));
    EXPECT_EQ(*FindValue<std::int32_t>(TakeEvent("TotalPlayTime"), "Session_Count"), 3);
}

TEST_F(TemplateAnalyticsManagerTest, TheFirstLaunchReportsTheDeviceAndIsSavedAtOnce) {
    Start();
    const auto events = TakeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, "First_Launch");
    const EventData& device = events[0].second;
    EXPECT_EQ(device.GetKeys(), (std::vector<std::string>{"Platform", "Model", "BatteryStatus", "BatteryLevel",
                                                          "ScreenSize", "Tablet", "ScreenWidth", "ScreenHeight",
                                                          "ScreenSafeWidth", "ScreenSafeHeight", "Session_Count"}));
    EXPECT_EQ(*FindValue<std::string>(device, "Platform"), "Android");
    // FindValue gives null for a value of another kind, so this checks kinds as well as presence.
    EXPECT_TRUE(FindValue<float>(device, "BatteryLevel") && FindValue<float>(device, "ScreenSize") &&
                FindValue<bool>(device, "Tablet") && FindValue<std::int32_t>(device, "ScreenWidth") &&
                FindValue<float>(device, "ScreenSafeHeight"));
    EXPECT_EQ(*FindValue<std::int32_t>(device, "Session_Count"), 0);
    EXPECT_THAT(analyticsSdk.TakeCalls(), testing::Contains("NewDesignEvent(Session:1, 0)"));

    // No pause or quit has happened yet, so the mark in the saved text was written by the launch
    // itself.
    const std::string saved =
        Engine::Service<Engine::Preferences>().GetString(Template::TemplateSaveGameManager::ContentsKey);
    EXPECT_THAT(saved, testing::HasSubstr("Analytics_First_Launch"));
    EXPECT_TRUE(Analytics().IsFirstSession());
    EXPECT_EQ(Analytics().GetSecondsSinceFirstLaunch(), 0);
}

TEST_F(TemplateAnalyticsManagerTest, SessionsEndAfterAMinuteAwayAndLastAcrossRunsAndRestarts) {
    Start();
    ClearCalls();

    GoAway(59);
    EXPECT_THAT(analyticsSdk.TakeCalls(), IsEmpty());
    GoAway(61);
    EXPECT_THAT(analyticsSdk.TakeCalls(), ElementsAre("NewDesignEvent(Session:2, 61)"));
    EXPECT_EQ(Analytics().GetSessionCount(), 2);
    EXPECT_FALSE(Analytics().IsFirstSession());

    // Across runs the time away is measured from the last pause, which quitting is.
    StartNewRunLater(3 * 86400);
    const EventData session = TakeEvent("Design");
    // A float near 259200 moves in steps of 1/64, and the frame that starts the new run can add a
    // little, hence the tolerance.
    EXPECT_NEAR(*FindValue<float>(session, "Value"), 3 * 86400, 0.1);
    EXPECT_EQ(*FindValue<std::string>(session, "1"), "3");
    EXPECT_EQ(Analytics().GetDaysSinceFirstLaunch(), 3);

    // A restart opens a new session at once, without a minute away, here number 4.
    Restart();
    EXPECT_EQ(Analytics().GetSessionCount(), 4);
    EXPECT_THAT(TakeEventNames(), ElementsAre("Design"));
}

TEST_F(TemplateAnalyticsManagerTest, TheTenthCountedSessionReportsTheAverageOfTheNineBefore) {
    // The first session has no play time and the second lasts one second, and neither is counted.
    // This leaves the manager in session 3 with a count of 0.
    Start();
    GoAway(61);
    Wait(1);
    GoAway(61);
    EXPECT_EQ(GetMonetisationSessionCount(), 0) << "A session of one second does not count";

    // Ten sessions of 120 seconds end here, numbers 3 to 12, so the last return opens number 13
    // and the total is 10 x 120 = 1200. Clearing in each round leaves the calls of the last one to
    // compare.
    for (int session = 0; session < 10; ++session) {
        ClearCalls();
        Wait(120);
        GoAway(61);
    }
    EXPECT_EQ(GetMonetisationSessionCount(), 10);
    EXPECT_EQ(Analytics().GetSessionTotalDuration(), 1200);
    EXPECT_THAT(analyticsSdk.TakeCalls(),
                ElementsAre("NewDesignEvent(Session:13, 61)", "NewDesignEvent(Monetisation:avgsession_90)"));
    EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("Event(avgsession_90)"));
}

TEST_F(TemplateAnalyticsManagerTest, SessionsFromTheTwoHundredAndFiftiethOnAreStillCountedButNotReported) {
    Start();
    // The next session is then number 250, the first that is no longer reported.
    Analytics().SetSessionCount(249);
    ClearCalls();
    Wait(5);
    GoAway(61);
    EXPECT_EQ(Analytics().GetSessionCount(), 250);
    // Five seconds of play are enough to count, whereas the one second in the test before is not.
    EXPECT_EQ(GetMonetisationSessionCount(), 1);
    EXPECT_THAT(TakeEventNames(), IsEmpty());
}

TEST_F(TemplateAnalyticsManagerTest, PlayTimeIsAddedUpAtPausesAndItsMilestoneReportedOnce) {
    Start();
    Wait(200);
    GoAway(61);
    ClearCalls();
    Wait(150);
    // The total reaches 200 + 150 = 350 at this pause and passes the 300 seconds of the milestone;
    // the 500 seconds that follow must not report it again.
    GoAway(10);
    EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("Event(PlayedFiveMinutes)"));
    Wait(500);
    GoAway(10);
    // The first call sets the starting point for this kind of upgrade. The second, 40 seconds of
    // play and 10 seconds away later, reports 40, so time away is left out.
    Analytics().LogUpgradeInterval(TemplateAnalyticsManager::UpgradeType::Epic, Pack::Gems);
    Wait(40);
    GoAway(10);
    Analytics().LogUpgradeInterval(TemplateAnalyticsManager::UpgradeType::Epic, Pack::Gems);
    EXPECT_THAT(attributionSdk.TakeCalls(), IsEmpty());
    EXPECT_EQ(analyticsSdk.TakeCalls().back(), "NewDesignEvent(UpgradeInterval:Gems, 40)");

    // Quitting is a last pause.
    StartNewRunLater(1000);
    // 200 + 150 + 500 + 40 seconds played; the pauses between them and the 1000 seconds between
    // the runs do not count.
    EXPECT_NEAR(Analytics().GetTotalPlayDuration(), 890, 1);
    EXPECT_NEAR(Analytics().GetTotalOnlineSeconds(), 890, 1);
}

TEST_F(TemplateAnalyticsManagerTest, SavedNullsCountAsMissingAndAPauseStillWritesTheTimes) {
    // Written before Start(), which loads it. Null is valid JSON, so the text parses and each null
    // must then act like an absent entry: the session count goes from 0 to 1.
    Engine::Service<Engine::Preferences>().SetString(
        Template::TemplateSaveGameManager::ContentsKey,
        R"({"Analytics_TotalOnlineSeconds":null,"Analytics_TotalPlayDuration":null,"SessionStartTime":null,)"
        R"("SessionEndTime":null,"SessionTotalDuration":null,"Analytics_Session_Count":null})");
    Start();
    EXPECT_EQ(Analytics().GetSessionCount(), 1);
    Wait(100);
    // Taken before going away, because the end time is the moment of the pause; the return, 10
    // seconds later, would miss the tolerance of 1.
    const double pausedAt = Analytics().GetRealEpochSeconds();
    GoAway(10);
    EXPECT_NEAR(Analytics().GetTotalPlayDuration(), 100, 1);
    EXPECT_NEAR(Analytics().GetTotalOnlineSeconds(), 100, 1);
    EXPECT_NEAR(Analytics().GetSessionEndTime(), pausedAt, 1);
}

TEST_F(TemplateAnalyticsManagerTest, TheVocabularyReachesEachServiceInItsOwnTerms) {
    using Flow = TemplateAnalyticsManager::Flow;
    // One row: the call to make and what each service must hear of it. An empty list means that
    // the service hears nothing.
    struct Case {
        const char* description;
        std::function<void(TemplateAnalyticsManager&)> log;
        std::vector<std::string> analytics;
        std::vector<std::string> attribution;
    };
    // Numbers that count from zero are reported from one, so upgrade 0 appears as 1, level 1 as 2
    // and world 2 as 3. The level 7 of a started game does not reach the service. In the
    // monetisation rows the currency becomes a last piece for the analytics service, while the
    // attribution service gets just the name and the second text.
    const std::vector<Case> cases{
        {"resource",
         [](auto& m) { m.LogResourceEvent(Flow::Source, "Product", "Area01", 12.5, "SoftCurrency"); },
         {"NewResourceEvent(Source, SoftCurrency, 12.5, Product, Area01)"},
         {}},
        {"spending",
         [](auto& m) { m.LogResourceEvent(Flow::Sink, "Upgrade", "Area02", 300, "HardCurrency"); },
         {"NewResourceEvent(Sink, HardCurrency, 300, Upgrade, Area02)"},
         {}},
        {"monetisation",
         [](auto& m) { m.LogMonetisationEvent("unlock_Area01"); },
         {"NewDesignEvent(Monetisation:unlock_Area01)"},
         {"Event(unlock_Area01)"}},
        {"monetisation with a value",
         [](auto& m) { m.LogMonetisationEvent("offer", "starter"); },
         {"NewDesignEvent(Monetisation:offer:starter)"},
         {"Event(offer, Data=starter)"}},
        {"monetisation with revenue",
         [](auto& m) { m.LogMonetisationEvent(0.5, "iap", "USD"); },
         {"NewDesignEvent(Monetisation:iap:USD, 0.5)"},
         {"Event(iap)"}},
        {"monetisation with everything",
         [](auto& m) { m.LogMonetisationEvent(0.5, "iap", "pack", "USD"); },
         {"NewDesignEvent(Monetisation:iap:pack:USD, 0.5)"},
         {"Event(iap, Data=pack)"}},
        {"design",
         [](auto& m) {
             // The empty piece is dropped and "3" moves up to its place. A gap in the numbering
             // would end the name at MaxCurrency, as the analytics controller stops at the first
             // missing piece.
             m.LogDesignEvent(2.5, {"MaxCurrency", "", "3"});
         },
         {"NewDesignEvent(MaxCurrency:3, 2.5)"},
         {}},
        {"debug",
         [](auto& m) { m.LogDebugEvent("Currency went negative"); },
         {"NewErrorEvent(Debug, Currency went negative)"},
         {}},
        {"game started", [](auto& m) { m.LogProgressionStartGame(7); }, {"NewProgressionEvent(Start, game)"}, {}},
        {"game lost",
         [](auto& m) { m.LogProgressionStopGame(false, 7, 40, "Hill"); },
         {"NewProgressionEvent(Fail, game, Hill, 40)"},
         {}},
        {"upgrade",
         [](auto& m) { m.LogIdleUpgrade("Upgrade", "Area01", 0, 150); },
         {"NewDesignEvent(Upgrade:Area01:1, 150)"},
         {}},
        {"level up",
         [](auto& m) { m.LogIdleLevelUp(1, 10, 20, 30); },
         {"NewDesignEvent(LevelUp:2, 10)", "NewDesignEvent(LevelUpSoft:2, 20)", "NewDesignEvent(LevelUpHard:2, 30)"},
         {}},
        {"worlds",
         [](auto& m) {
             m.LogIdleWorldAvailable(0);
             m.LogIdleSelectWorld(2);
         },
         {"NewDesignEvent(World:1)", "NewDesignEvent(SelectWorld:3)"},
         {}},
        {"requests",
         [](auto& m) {
             m.LogRequest(Tracking::Unknown);
             m.LogRequestDenied(Tracking::Disabled);
             m.LogRequestAccepted(Tracking::Enabled, true);
             // Without the second argument the answer is reported as unknown, not as False.
             m.LogRequestAccepted(Tracking::Enabled);
         },
         {"NewDesignEvent(Request:Unknown)", "NewDesignEvent(RequestDenied:Disabled)",
          "NewDesignEvent(RequestAccepted:Enabled:True)", "NewDesignEvent(RequestAccepted:Enabled:unknown)"},
         {}},
        {"achievements",
         [](auto& m) {
             // The claims are counted, and of these five the first, second and fifth are reported.
             for (int claim = 0; claim < 5; ++claim) m.LogAchievementClaimed();
         },
         {"NewDesignEvent(Monetisation:achievement_x1)", "NewDesignEvent(Monetisation:achievement_x2)",
          "NewDesignEvent(Monetisation:achievement_x5)"},
         {"Event(achievement_x1)", "Event(achievement_x2)", "Event(achievement_x5)"}},
        {"tutorial", [](auto& m) { m.LogTutorialComplete(); }, {}, {"Event(TutorialComplete)"}},
        {"game event",
         [](auto& m) {
             // Neither service has a translation for this name, so nothing leaves the controllers.
             m.LogGameEvent("Offline_Reward", {{"Amount", 5.0}});
         },
         {},
         {}},
    };

    // One manager serves all the rows, so what it counts carries over; the achievement row relies
    // on no earlier row claiming any.
    Start();
    for (const auto& [description, log, analytics, attribution] : cases) {
        ClearCalls();
        log(Analytics());
        EXPECT_EQ(analyticsSdk.TakeCalls(), analytics) << description;
        EXPECT_EQ(attributionSdk.TakeCalls(), attribution) << description;
    }
}

TEST_F(TemplateAnalyticsManagerTest, EventsKeepTheirKeysAndKinds) {
    Quorbit::InstallReferrerResult referrer;
    referrer.referrerUrl = "utm_source=store";
    referrer.referrerClickTime = 5;
    referrer.appInstallTime = 6;
    referrer.instantExperienceLaunched = true;
    // Longer than the limit: 120 characters are cut to 100 in the event.
    referrer.parameterMap.Set("utm_source", std::string(120, 's'));
    // A parameter with the key of a fixed value replaces that value but keeps its place, so
    // URL=replaced still comes first.
    referrer.parameterMap.Set("URL", "replaced");
    referrer.facebook.emplace();
    // The 130 characters are cut to 100 as well, while the campaign name below goes in with its
    // full 120. Decoded fields that are not set appear as empty text.
    referrer.facebook->source = {.data = std::string(130, 'd'), .nonce = "n1"};
    referrer.facebook->decoded =
        Quorbit::InstallReferrerResult::FacebookData::DecodedData{.adId = "1", .campaignName = std::string(120, 'c')};

    struct Case {
        std::function<void(TemplateAnalyticsManager&)> log;
        const char* name;
        std::string values;
    };
    // Levels are padded to four digits, so 7 becomes 0007. The amount 300 is passed as a whole
    // number and arrives as a float, the kind that the analytics controller asks for. Where
    // Session_Count appears it stays 1, because the manager starts once and does not pause;
    // progression and design events go without it.
    const std::vector<Case> cases{
        {[](auto& m) { m.LogProgressionStartGame(7); }, "Progression", "Status=Start, First=game, Level=0007"},
        {[](auto& m) { m.LogProgressionStopGame(false, 12, 40, "Hill"); }, "Progression",
         "Status=Fail, First=game, Level=0012, Second=Hill, Score=40:i"},
        {[](auto& m) {
             m.LogDesignEvent(2.5, {"MaxCurrency", "", "3"});
         },
         "Design", "Value=2.5:f, 0=MaxCurrency, 1=3"},
        {[](auto& m) { m.LogResourceEvent(TemplateAnalyticsManager::Flow::Sink, "Upgrade", "Area02", 300, "Gems"); },
         "Resource", "FlowType=Sink, ItemType=Upgrade, ItemID=Area02, Amount=300:f, Currency=Gems, Session_Count=1:i"},
        {[](auto& m) { m.LogMonetisationEvent(0.5, "iap", "pack", "USD"); }, "Monetisation",
         "Value=0.5:f, First=iap, Second=pack, Currency=USD, Session_Count=1:i"},
        {[](auto& m) {
             // The class names become keys here: Coins for the 5, and Gems_Products_Left for the
             // entry of the map.
             m.LogPurchase("starter", Pack::Coins, 5, std::map<Pack, int>{{Pack::Gems, 2}});
         },
         "Purchase", "Product=starter, Product_Class=Coins, Coins=5:i, Gems_Products_Left=2:i, Session_Count=1:i"},
        {[](auto& m) { m.LogStoreOpened(Pack::Gems); }, "Store_Opened", "Product_Class=Gems, Session_Count=1:i"},
        {[](auto& m) { m.LogPaused(std::nullopt); }, "Game_Background", "Session_Count=1:i"},
        {[](auto& m) { m.LogPaused(1.5f); }, "Game_Background", "Time_In_Menu=1.5:f, Session_Count=1:i"},
        {[](auto& m) { m.LogStreaksPage(1, 2, 3); }, "Streaks_Page",
         "Promo_Games=1:i, Played_Games=2:i, Streak_Days=3:i, Session_Count=1:i"},
        {[](auto& m) { m.LogOpportunityAccepted("shop", 4); }, "OpportunityAccepted",
         "Placement=shop, TimeTaken=4:i, Session_Count=1:i"},
        {[](auto& m) {
             m.LogContinue(TemplateAnalyticsManager::ContinueState::Claimed,
                           TemplateAnalyticsManager::ContinueReason::IntervalAndScore);
         },
         "Continue_Claimed", "Continue_Reason=IntervalAndScore, Session_Count=1:i"},
        {[](auto& m) { m.LogPromotion(TemplateAnalyticsManager::PromotionState::Served, "Tanks", "a1"); },
         "Promotion_Served", "Promotion_Game=Tanks, Asset_Id=a1, Session_Count=1:i"},
        {[](auto& m) { m.LogBonusOffered("double"); }, "Bonus_Offered", "Bonus_Description=double, Session_Count=1:i"},
        {[](auto& m) { m.LogInterstitialBlocker(false); }, "qb_ad_interstitial_blocker_closed", "Session_Count=1:i"},
        {[&referrer](auto& m) { m.LogInstallReferrer(referrer); }, "InstallReferrer",
         "URL=replaced, ClickTime=5:l, InstallTime=6:l, InstantExperienceLaunched=True:b, utm_source=" +
             std::string(100, 's') + ", FB_data=" + std::string(100, 'd') +
             ", FB_nonce=n1, FB_AdId=1, FB_AdObjectiveName=, FB_AdGroupId=, FB_AdGroupName=, FB_CampaignId=, "
             "FB_CampaignName=" +
             std::string(120, 'c') + ", FB_CampaignGroupId=, FB_CampaignGroupName=, FB_AccountId=, Session_Count=1:i"},
    };

    Start();
    for (const auto& [log, name, values] : cases) {
        // Drops what is left from before, so that TakeEvent finds this row's event.
        TakeEvents();
        log(Analytics());
        EXPECT_EQ(Describe(TakeEvent(name)), values) << name;
    }
}

TEST_F(TemplateAnalyticsManagerTest, OnlyShortPlainExperimentValuesAreRepeatedInMiniGameEvents) {
    Start();
    TakeEvents();
    // The value 60 qualifies until 90 replaces it. The value abc-1 is short but has a hyphen,
    // abcdefghijk is plain but eleven characters long, and an experiment logged in the legacy form
    // is not repeated either.
    Analytics().LogExperiment("ad_interval", "60");
    Analytics().LogExperiment("x", "abc-1");
    Analytics().LogExperiment("long", "abcdefghijk");
    Analytics().LogExperiment("ad_interval", "90");
    Analytics().LogExperimentLegacy("old", "b");
    EXPECT_THAT(TakeEventNames(),
                ElementsAre("ad_interval_60", "x_abc-1", "long_abcdefghijk", "ad_interval_90", "old_Experiment_b"));

    Analytics().LogStartMinigame(2.5f, "Hill");
    // An empty level leaves out Env_Level instead of sending empty text.
    Analytics().LogStartMinigame(1, "");
    const auto events = TakeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Describe(events[0].second), "Time_In_Menu=2.5:f, Env_Level=Hill, ad_interval=90, Session_Count=1:i");
    EXPECT_EQ(Describe(events[1].second), "Time_In_Menu=1:f, ad_interval=90, Session_Count=1:i");
}

TEST_F(TemplateAnalyticsManagerTest, AnUnknownStateIsRefusedAndLogsNothing) {
    Start();
    TakeEvents();
    // 7 is none of the named states, but an enum class can hold it, so the manager has to refuse
    // it while running, before anything is logged.
    const auto continueState = static_cast<TemplateAnalyticsManager::ContinueState>(7);
    EXPECT_THAT([&] { Analytics().LogContinue(continueState, {}); }, ThrowsWith<Base::NotImplementedError>("7"));
    const auto promotionState = static_cast<TemplateAnalyticsManager::PromotionState>(7);
    EXPECT_THAT([&] { Analytics().LogPromotion(promotionState, "Tanks", "a1"); },
                ThrowsWith<Base::NotImplementedError>("7"));
    EXPECT_THAT(TakeEventNames(), IsEmpty());
}

TEST_F(TemplateAnalyticsManagerTest, DeepLinksAreReportedOncePerManagerIncludingThoseBeforeIt) {
    // The links are registered before the manager is acquired, and the manager has to pick them up
    // when it is set up. The https link is not reported.
    StartInitialiser(
        [](TestInitialiser& initialiser) {
            auto& host = dynamic_cast<AnalyticsTestInitialiser&>(initialiser);
            host.RegisterDeepLink("playcamp://early");
            host.RegisterDeepLink("https://example.org");
            host.AcquireManagers<Template::TemplateSaveGameManager, TemplateAnalyticsManager>();
        },
        {}, "AnalyticsTestInitialiser");
    EXPECT_THAT(analyticsSdk.TakeCalls(), testing::Contains("NewDesignEvent(DeepLink:playcamp://early/:True)"));

    Restart();
    ClearCalls();
    // With this set, the link is reported with First=False; the Session_Count of 2 comes from the
    // restart, which opened a session.
    GetHost()->firstSession = false;
    GetHost()->RegisterDeepLink("playcamp://late");
    EXPECT_THAT(analyticsSdk.TakeCalls(), ElementsAre("NewDesignEvent(DeepLink:playcamp://late/:False)"));
    EXPECT_EQ(Describe(TakeEvent("Deep_Link")), "URL=playcamp://late/, First=False:b, Session_Count=2:i");
}

TEST(TemplateAnalyticsLabels, GroupAmountsAndDurationsCoarsely) {
    // Labels keep the leading part and cut the rest off without rounding: 42 is 4 tens, "4da", 999
    // is "9h" and 999999 is "999k". Cutting towards zero keeps the sign, which gives "-0" for
    // -0.5.
    const std::vector<std::pair<double, std::string>> numeric{
        {5, "5"},       {42, "4da"},      {250, "2h"},   {999, "9h"}, {1000, "1k"},
        {12345, "12k"}, {999999, "999k"}, {2.5e6, "2M"}, {-3, "-3"},  {-0.5, "-0"}};
    for (const auto& [value, label] : numeric) EXPECT_EQ(TemplateAnalyticsManager::GetNumericId(value), label) << value;

    // A larger unit takes over above its own length, not at it: 60 stays in seconds and 61 becomes
    // 1 minute, while 3600 is still 60 minutes. The sign is kept, and a value that is not a number
    // gives 0 seconds.
    const std::vector<std::pair<double, std::string>> durations{
        {60, "60seconds"}, {61, "1minutes"},   {90, "1minutes"},   {3600, "60minutes"},
        {86401, "1days"},  {604801, "1weeks"}, {-7200, "-2hours"}, {std::nan(""), "0seconds"}};
    for (const auto& [value, label] : durations)
        EXPECT_EQ(TemplateAnalyticsManager::GetDurationId(value), label) << value;

    EXPECT_EQ(TemplateAnalyticsManager::LimitValueLength(std::string(150, 'x')), std::string(100, 'x'));
    std::string accented;
    // An é takes more than one byte in UTF-8, so a limit counted in bytes would leave fewer than
    // 100 characters; the limit counts code points.
    for (int count = 0; count < 150; ++count) accented += "é";
    EXPECT_EQ(Base::CountCodePoints(TemplateAnalyticsManager::LimitValueLength(accented)), 100u);
}

}  // namespace
}  // namespace Testing
