/*
 * Runs the template's start-up from boot scene to ready game and checks what it leaves behind: the
 * managers and their order, remembered player data, the splash, deep links, the tracking prompt,
 * the local day and the segment. State that must outlive a run is tested by quitting to a new run
 * or restarting, often after changing the device or the clock so that a recomputed value would
 * differ. The splash exists only while start-up is under way or has stopped, so checks on it must
 * happen before the game is ready or after a halt. Simulated services are set up before the boot,
 * since start-up reads them.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/core/machine/application.h"
#include "engine/core/machine/clock.h"
#include "engine/core/machine/preferences.h"
#include "engine/text/text_graphic.h"
#include "framework/data/assets/asset_manager.h"
#include "framework/data/save/template_save_game_manager.h"
#include "framework/runtime/diagnostics/debug_manager.h"
#include "framework/runtime/execution/execution_manager.h"
#include "framework/runtime/notifications/notification_manager.h"
#include "framework/runtime/scenes/scene_manager.h"
#include "platform/encoding/url.h"
#include "support/game/template_managers.h"
#include "support/game/template_test.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/initialisers/logo_splash.h"
#include "template/initialisers/tracking_request.h"
#include "template/monetisation/template_advert_manager.h"

namespace Template {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Both keys live in the preferences and not in the save, so the tests read them there directly.
constexpr std::string_view LaunchedKey = "BaseTemplateInitialiser_Launched";
constexpr std::string_view FirstSessionVersionKey = "BaseTemplateInitialiser_FirstSessionVersion";

class TemplateInitialiserTest : public Testing::TemplateTest {
protected:
    static std::vector<Engine::Handle<Quorbit::BaseManager>> GetManagers() {
        return GetInitialiser()->GetAcquiredManagers();
    }

    static Engine::Handle<Engine::GameObject> FindOnSplash(std::string_view path) {
        // The splash must still exist: a successful start-up removes it, and this call would then
        // go through an empty handle.
        return GetInitialiser()->GetLogoSplash()->GetGameObject().FindChild(path);
    }

    /// Boots on a save that cannot be read, as a damaged file would leave, and expects start-up to halt at the error
    /// panel on the splash.
    void BootOnDamagedSave(const std::string& text) {
        // The text has to be in the preferences before the boot, because start-up reads it there.
        // A fixed time is stepped afterwards since a halted start-up never becomes ready.
        Engine::Service<Engine::Preferences>().SetString(TemplateSaveGameManager::ContentsKey, text);
        BeginBoot();
        StepSeconds(6);

        ASSERT_TRUE(GetInitialiser());
        EXPECT_TRUE(GetInitialiser()->IsHalted());
        EXPECT_FALSE(GetInitialiser()->IsReady());
        ASSERT_TRUE(GetInitialiser()->GetLogoSplash()) << "The splash stays";
        EXPECT_TRUE(FindOnSplash("Error")->IsActiveSelf());
    }
};

TEST_F(TemplateInitialiserTest, AcquiresTheManagersInTheirOrder) {
    Boot();
    const auto initialiser = GetInitialiser();
    auto expected = Testing::GetTemplateManagersInOrder(*initialiser);
    expected.emplace_back(initialiser->GetGameManager());
    // Comparing the lists alone would let a null match a null, so this makes sure that each
    // expected manager really exists.
    EXPECT_THAT(expected, testing::Each(testing::Ne(nullptr)));
    EXPECT_EQ(GetManagers(), expected);
    EXPECT_EQ(GetInitialiser()->GetPiggyBankManager(), nullptr);
    EXPECT_TRUE(GetInitialiser()->GetBaseExperimentManager()->IsInitialised());
    EXPECT_EQ(GetInitialiser()->GetLogoSplash(), nullptr) << "The splash goes once start-up has ended";
}

TEST_F(TemplateInitialiserTest, WaitsForTheRemoteConfigurationOnlyInTheFirstSession) {
    // With no configuration to deliver, start-up has to wait until it gives up. It is still
    // waiting at 3.8 s and has gone on by 4.3 s.
    analyticsSdk.remoteConfiguration.reset();
    BeginBoot();
    StepSeconds(3.8);
    ASSERT_TRUE(GetInitialiser());
    EXPECT_FALSE(GetInitialiser()->IsActivated());
    EXPECT_TRUE(StepUntil([] { return GetInitialiser()->IsActivated(); }, 0.5));
    AwaitReady();
    EXPECT_TRUE(GetInitialiser()->GetFirstSession());
    const auto& preferences = Engine::Service<Engine::Preferences>();
    EXPECT_TRUE(preferences.HasKey(LaunchedKey));
    EXPECT_EQ(preferences.GetString(FirstSessionVersionKey), Engine::Service<Engine::Application>().GetVersion());

    // The next launch neither waits nor notes the version again.
    Engine::Service<Engine::Preferences>().SetString(FirstSessionVersionKey, "0.1");
    QuitToNewRun();
    analyticsSdk.remoteConfiguration.reset();
    BeginBoot();
    // Here the initialiser may not exist yet in the first frames, so the condition tests for it.
    // Half a second is far less than the wait of a first session.
    EXPECT_TRUE(StepUntil([] { return GetInitialiser() && GetInitialiser()->IsActivated(); }, 0.5));
    EXPECT_FALSE(GetInitialiser()->GetFirstSession());
    EXPECT_EQ(Engine::Service<Engine::Preferences>().GetString(FirstSessionVersionKey), "0.1");
    AwaitReady();
}

TEST_F(TemplateInitialiserTest, RemembersThePlayerAndTheFirstLaunchAcrossRuns) {
    installation.deviceId = "first-device";
    Boot();
    const double firstLaunch = GetInitialiser()->GetFirstLaunchTime();
    // The ten seconds allow for the frames that the boot itself takes.
    EXPECT_NEAR(firstLaunch, Engine::Service<Engine::Clock>().GetLocalNow().ToEpochSeconds(), 10);
    EXPECT_EQ(GetInitialiser()->GetPlayerId(), "first-device");
    EXPECT_EQ(GetInitialiser()->GetSegment(), "default");
    installation.deviceId = "second-device";
    QuitToNewRun();
    // Three days and a new device id make the difference visible: a first launch worked out afresh
    // would be 259200 s later, and a player id taken from the device would be the second one.
    Engine::Service<Engine::ManualClock>().Advance(3 * 86400);
    Boot();
    // The stored value comes back unchanged, so it is compared exactly and without a tolerance.
    EXPECT_EQ(GetInitialiser()->GetFirstLaunchTime(), firstLaunch);
    EXPECT_EQ(GetInitialiser()->GetPlayerId(), "first-device");
    EXPECT_EQ(GetInitialiser()->GetDeviceId(), "second-device");
}

TEST_F(TemplateInitialiserTest, RestartKeepsSevenManagersAndMakesTheOthersAnew) {
    Boot();
    const auto before = GetInitialiser();
    // The order matters, because the survivors are gathered in the order of acquisition and the
    // two lists are compared element by element.
    const std::vector<Engine::Handle<Quorbit::BaseManager>> kept = {
        before->GetExecutionManager(), before->GetNotificationManager(), before->GetSceneManager(),
        before->GetAssetManager(),     before->GetDebugManager(),        before->GetTemplateSaveGameManager(),
        before->GetAdvertManager()};
    // The list is taken before the restart, as the new initialiser knows only its own managers.
    const auto managersBefore = GetManagers();
    Restart();
    ASSERT_NE(GetInitialiser(), before);

    std::vector<Engine::Handle<Quorbit::BaseManager>> survivors;
    for (const auto& manager : GetManagers()) {
        if (std::ranges::count(managersBefore, manager) > 0) survivors.push_back(manager);
    }
    EXPECT_EQ(survivors, kept);
    // An equal count together with the seven survivors shows that each of the other managers was
    // replaced and none was dropped.
    EXPECT_EQ(GetManagers().size(), managersBefore.size());

    // The save store's platform was set up by the first start, and a second restart works as well.
    Restart();
    EXPECT_TRUE(GetInitialiser()->IsReady());
}

// Links that arrive before anyone listens are kept and handed over in order on registration; later
// ones are passed on as they come. Of the four early links, the one with a foreign scheme and the
// text that is no link are dropped. The kept ones come out normalised, with the scheme in lower
// case and a slash after the host. The flag is true because this is a first session.
TEST_F(TemplateInitialiserTest, AcceptsDeepLinksOfItsOwnSchemeInAnyCase) {
    installation.launchLink = "playcamp://start?from=ad";
    Boot();
    auto& application = Engine::Service<Engine::Application>();
    application.DeepLinkActivated.Raise("https://example.org/x");
    application.DeepLinkActivated.Raise("PlayCamp://shop");
    application.DeepLinkActivated.Raise("not a link at all");

    std::vector<std::pair<std::string, bool>> heard;
    // The connection has to stay in scope, since the link raised below is meant to reach it too.
    const auto listening = GetInitialiser()->RegisterDeepLinkAction(
        [&](const Platform::Url& link, bool firstSession) { heard.emplace_back(link.ToString(), firstSession); });
    application.DeepLinkActivated.Raise("playcamp://later");
    EXPECT_THAT(heard, ElementsAre(Pair("playcamp://start/?from=ad", true), Pair("playcamp://shop/", true),
                                   Pair("playcamp://later/", true)));
}

TEST_F(TemplateInitialiserTest, AFailingDeepLinkListenerStopsNothing) {
    Boot();
    const auto failing = GetInitialiser()->RegisterDeepLinkAction(
        [](const Platform::Url&, bool) { throw Base::InvalidOperationError("listener failed"); });
    EXPECT_NO_THROW(Engine::Service<Engine::Application>().DeepLinkActivated.Raise("playcamp://offer"));

    int heard = 0;
    // A listener registered after the failure still receives the link, so an exception in one
    // listener does not use the link up.
    const auto listening = GetInitialiser()->RegisterDeepLinkAction([&](const Platform::Url&, bool) { ++heard; });
    EXPECT_EQ(heard, 1) << "The link was kept all the same";
}

TEST_F(TemplateInitialiserTest, AnUnreadableSaveHaltsAtTheBootErrorPanelAndIsLeftAlone) {
    // The JSON is cut off before its closing brace, as an interrupted write would leave it.
    const std::string damaged = "{\"IdleGameManager_SoftCurrency\": 12";
    // The helper's own ASSERTs return only from the helper, so this wrapper is needed to end the
    // test when one of them fails.
    ASSERT_NO_FATAL_FAILURE(BootOnDamagedSave(damaged));
    EXPECT_TRUE(FindOnSplash("Error/Report")->IsActiveSelf());

    Press("Report");
    ASSERT_EQ(urlOpener.opened.size(), 1);
    EXPECT_TRUE(urlOpener.opened.front().starts_with("mailto:help@example.org?subject=Crash%20report%20for%20"));
    EXPECT_THAT(urlOpener.opened.front(), testing::HasSubstr("DiagnosticStart"));

    // A further second is stepped so that a late or regular save would show. The damaged text must
    // stay as it was, since it is the only copy of the player's progress.
    StepSeconds(1);
    EXPECT_EQ(Engine::Service<Engine::Preferences>().GetString(TemplateSaveGameManager::ContentsKey), damaged);
}

// The JSON here is valid and only one value is null, so start-up does not halt: the first launch
// time falls back to the present and the splash goes as usual.
TEST_F(TemplateInitialiserTest, ASaveHoldingANullWhereAValueIsReadStartsWithTheDefaultInItsPlace) {
    Engine::Service<Engine::Preferences>().SetString(TemplateSaveGameManager::ContentsKey,
                                                     R"({"BaseTemplateInitialiser_FirstLaunchTime": null})");
    Boot();
    EXPECT_EQ(GetInitialiser()->GetLogoSplash(), nullptr);
    EXPECT_NEAR(GetInitialiser()->GetFirstLaunchTime(), Engine::Service<Engine::Clock>().GetLocalNow().ToEpochSeconds(),
                10);
}

TEST_F(TemplateInitialiserTest, HaltsWithoutASupportAddressTooAndHidesTheReportButton) {
    // The configuration is replaced by one without a support address. A report would have nowhere
    // to go, so the button is hidden, but the halt and the untouched save stay the same.
    AddContent("configuration/runtimeconfiguration", R"({ "type": "RuntimeConfiguration" })");
    ASSERT_NO_FATAL_FAILURE(BootOnDamagedSave("not json"));
    EXPECT_FALSE(FindOnSplash("Error/Report")->IsActiveSelf());
    EXPECT_EQ(Engine::Service<Engine::Preferences>().GetString(TemplateSaveGameManager::ContentsKey), "not json");
}

TEST_F(TemplateInitialiserTest, ShowsTheVersionAndTheTranslatedLoadingText) {
    deviceLocale.language = "de";
    BeginBoot();
    // Activation comes before readiness, and between the two the splash is still there to be read.
    ASSERT_TRUE(StepUntil([] { return GetInitialiser() && GetInitialiser()->IsActivated(); }));
    ASSERT_TRUE(GetInitialiser()->GetLogoSplash());
    EXPECT_EQ(FindOnSplash("Loading")->GetComponent<Engine::TextGraphic>()->GetText(), "Lädt")
        << "A translation written \"DE\" serves the language \"de\"";
    EXPECT_EQ(FindOnSplash("Version")->GetComponent<Engine::TextGraphic>()->GetText(),
              GetInitialiser()->GetVersionText());
    EXPECT_TRUE(GetInitialiser()->GetVersionText().starts_with("v"));
    EXPECT_FALSE(FindOnSplash("Error")->IsActiveSelf());
    AwaitReady();
}

}  // namespace
}  // namespace Template

namespace Template {
namespace {

TEST_F(TemplateInitialiserTest, TheTrackingPromptFadesInAsksAndFadesOut) {
    Boot();
    const auto prompt = LoadObject(R"({ "name": "Prompt", "layer": "UI", "components": {
        "Canvas": {}, "CanvasGroup": { "alpha": 0 }, "TrackingRequest": { "canvasGroup": ".", "fadeDuration": 0.1 } } })");
    const auto group = prompt->GetComponent<Engine::CanvasGroup>();
    // The prompt needs its advert manager before it is activated.
    prompt->GetComponent<TrackingRequest>()->Initialise(GetInitialiser()->GetAdvertManager());

    int completed = 0;
    std::vector<float> alphas;
    prompt->GetComponent<TrackingRequest>()->Activate([&] { ++completed; });
    // The handle turns empty once the prompt is destroyed, which ends the loop and keeps the group
    // from being read afterwards. Twenty frames are a limit in case it never goes.
    for (int frame = 0; frame < 20 && prompt; ++frame) {
        alphas.push_back(group->GetAlpha());
        Step();
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(prompt) << "The prompt goes once it has faded out";
    ASSERT_GE(alphas.size(), 12);
    // A fade of 0.1 s is six frames at 60 a second, so each adds 1/6. The first reading is taken
    // before any step, so activation itself already makes the first move.
    EXPECT_NEAR(alphas[0], 1.0f / 6, 0.01f);
    EXPECT_NEAR(*std::ranges::max_element(alphas), 1.0f, 1e-5f);
    // The alpha may only rise up to its peak. Six frames in and six out give at least 12 readings,
    // and at most 14 leaves room for two frames in between.
    EXPECT_TRUE(std::ranges::is_sorted(alphas.begin(), std::ranges::max_element(alphas)));
    EXPECT_LE(alphas.size(), 14);
}

}  // namespace
}  // namespace Template

namespace Template {
namespace {

TEST_F(TemplateInitialiserTest, CountsDaysOnTheLocalClockAsIfItWereUtc) {
    // The offset is set before the boot because the first launch time is taken during it.
    Engine::Service<Engine::ManualClock>().SetUtcOffset(7200);
    Boot();
    const double unixNow = Engine::Service<Engine::Clock>().GetUnixTime();
    EXPECT_NEAR(GetInitialiser()->GetFirstLaunchTime(), unixNow + 7200, 10);
    // 1700000000 is 22:13 UTC, so the local day has already turned.
    EXPECT_EQ(GetInitialiser()->GetLocalDayEpochSeconds(), 1700006400);
    GetInitialiser()->SetDebugOffsetDays(-1);
    EXPECT_EQ(GetInitialiser()->GetLocalDayEpochSeconds(), 1700006400 - 86400);
}

// Rows are tried from the top, so their order decides: on the first day both newcomer and regular
// fit tier t1, and newcomer wins by standing first. A day later its day1 condition fails and
// regular is next.
TEST_F(TemplateInitialiserTest, TheSegmentIsTheFirstRowThatFitsThePlayersTierAndDay) {
    AddContent("Data/segments", R"({ "components": { "MetaDataStorageTemplate": { "asset": {
        "type": "MetaDataStorageTemplateAsset", "rows": {
            "MetaDataStorageTemplateSegmentTier": [{ "region": "US", "tier": "t1" }, { "region": "US", "tier": "t2" }],
            "MetaDataStorageTemplateSegment": [
                { "id": "newcomer", "tier": "t1", "day1": true }, { "id": "regular", "tier": "t1" },
                { "id": "elsewhere", "tier": "" }] } } } } })");
    Boot();
    EXPECT_EQ(GetInitialiser()->GetSegment(), "newcomer");
    // No new boot follows the change of the clock or of the country, so the segment is worked out
    // when asked for and not fixed at start-up.
    Engine::Service<Engine::ManualClock>().Advance(86400);
    EXPECT_EQ(GetInitialiser()->GetSegment(), "regular");
    deviceLocale.country = "FR";
    EXPECT_EQ(GetInitialiser()->GetSegment(), "elsewhere") << "A region without a tier has the empty tier";
}

}  // namespace
}  // namespace Template
