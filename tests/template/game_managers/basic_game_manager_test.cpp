/*
 * Boots a template game on simulated frames and checks its game manager through what a player or
 * an advert platform would notice: panels, sound volume, the hidden menu, adverts and the
 * changelog. The tests drive it by delivering remote configuration, pressing fingers or keys and
 * stepping time, then read the manager's state back. Busy and mute states are holds whose handles
 * must be disposed, and the state lasts until the last one is. Advert checks depend on run time
 * and on whether the session is the first, so the fixture offers a step to an absolute time and a
 * boot into a later session. A second fixture, built on the first, switches on simulated adverts
 * to follow a video from availability to completion or cancellation.
 */
#include "base/type_registry.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/machine/application.h"
#include "engine/core/machine/clock.h"
#include "engine/core/machine/input.h"
#include "engine/core/time.h"
#include "framework/data/save/template_save_game_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "support/game/template_test.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/ui/busy_panel.h"
#include "template/ui/overlay_panel.h"
#include "template/ui/template_panel_data.h"

namespace Template {
namespace {

using AdType = BasicTemplateGameManager::AdType;

class BasicGameManagerTest : public Testing::TemplateTest {
protected:
    /// Steps until this long has passed since the run began.
    void StepToTime(double seconds) {
        // The target is a point on the run's clock and not a duration, so the calls within one
        // test must name rising times, such as 55, 62, 85 and 93.
        ASSERT_TRUE(StepUntil([seconds] { return Engine::Time::GetUnscaledTime() >= seconds; }, seconds + 1));
    }

    /// Boots a run that is not the player's first analytics session.
    void BootLaterSession() {
        // The first boot uses up the first session, which has a longer block time of its own. The
        // ASSERT below leaves only this helper, not the test that called it.
        Boot();
        QuitToNewRun();
        Boot();
        ASSERT_FALSE(GetManager<TemplateAnalyticsManager>()->IsFirstSession());
    }
};

TEST_F(BasicGameManagerTest, ShowsTheBusyPanelWhileAnyHoldLasts) {
    Boot();
    BasicTemplateGameManager& game = GetGame();
    ASSERT_TRUE(game.GetBusyPanel());
    EXPECT_FALSE(game.GetBusyPanel()->GetVisible());

    // Two overlapping holds, one with a text and one with the defaults, show that the panel
    // depends on how many are open and not on which came last.
    const auto first = game.SetBusy(true, "loc_busy");
    const auto second = game.SetBusy();
    EXPECT_TRUE(game.IsBusy());
    EXPECT_TRUE(game.GetBusyPanel()->GetVisible());
    EXPECT_TRUE(game.GetBusyPanel()->GetSolid());

    first->Dispose();
    // If holds were a plain counter, this second call would also take away the other hold and hide
    // the panel too early.
    first->Dispose();
    EXPECT_TRUE(game.IsBusy()) << "A hold disposed twice gives back only itself";
    EXPECT_TRUE(game.GetBusyPanel()->GetVisible());

    second->Dispose();
    EXPECT_FALSE(game.IsBusy());
    EXPECT_FALSE(game.GetBusyPanel()->GetVisible());
    EXPECT_FALSE(game.GetBusyPanel()->GetSolid());

    // A restart keeps the panel up until the next game has started.
    game.RestartTemplate();
    // No frame has been stepped since the restart was asked for, so the panel must already be up
    // within the call. After the wait the manager is fetched again instead of using the old
    // reference.
    EXPECT_TRUE(game.GetBusyPanel()->GetVisible());
    AwaitReady();
    EXPECT_FALSE(GetGame().GetBusyPanel()->GetVisible());
}

// Setting the volume during a mute only stores it: 0.5 is set, two holds bring the listener to 0,
// 0.8 is stored, and the end of the second hold applies 0.8 and not the 0.5 from before the mute.
TEST_F(BasicGameManagerTest, MutesUntilTheLastHoldEndsAndNeverPassesTheMuteOn) {
    Boot();
    GetGame().SetSoundVolume(0.5f);
    const auto first = GetGame().MuteSound();
    const auto second = GetGame().MuteSound();
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 0);
    GetGame().SetSoundVolume(0.8f);
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 0) << "A new volume waits for the mute to end";
    first->Dispose();
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 0);
    second->Dispose();
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 0.8f);

    // A manager that goes while muted gives the volume back, so that the next one does not take 0 for the player's.
    const auto kept = GetGame().MuteSound();
    // The hold is still open here, so the listener stands at 0 when the old manager goes.
    Restart();
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 0.8f);
    EXPECT_EQ(GetGame().GetSoundVolume(), 0.8f);
    EXPECT_FALSE(GetGame().IsSoundMuted());
    // This handle belongs to the manager that has gone. Disposing it late must leave the volume of
    // the new one alone.
    kept->Dispose();
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 0.8f);
}

TEST_F(BasicGameManagerTest, TheOverlayCallsDoNothingWithoutAnOverlayButRunTheirCompletion) {
    Boot();
    ASSERT_FALSE(GetGame().GetOverlayPanel());
    const auto version = GetGame().GetChangelogVersionNumber();
    // With the key gone, its return after the calls below would show that the changelog had been
    // marked as seen. The version was read beforehand because the last check needs the value that
    // start-up stored.
    GetSave().DeleteKey("BasicTemplateGameManager_ChangelogVersionNumber");

    int completed = 0;
    GetGame().ShowChangelog([&] { ++completed; });
    GetGame().ShowMessage("loc_title", "Body", "loc_ok");
    GetGame().SetBannerBackgroundVisible(true);
    // No frame is stepped in between, so the completion has to run inside the call itself.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(GetSave().HasKey("BasicTemplateGameManager_ChangelogVersionNumber"))
        << "Nothing was shown, so nothing counts as seen";
    EXPECT_NE(version, Quorbit::VersionNumber()) << "A first session skips the changelog";
}

TEST_F(BasicGameManagerTest, OpensTheHiddenMenuAfterAThreeFingerHoldOfTwoSeconds) {
    Boot();
    int opened = 0;
    // The connection is detached, so the listener stays on without a handle being kept.
    GetGame().OnHiddenMenuEnabled.Connect([&] { ++opened; }).Detach();
    const auto hold = [this](double seconds) {
        // Each finger needs its own index to count as a separate touch. They land at x 100, 150
        // and 200, and the release repeats the same positions.
        for (int finger = 0; finger < 3; ++finger) Press({100.0f + 50.0f * static_cast<float>(finger), 400}, finger);
        StepSeconds(seconds);
        for (int finger = 0; finger < 3; ++finger) Release({100.0f + 50.0f * static_cast<float>(finger), 400}, finger);
    };

    // Two holds of 1.8 s add up to 3.6 s, well over the two seconds needed, so the menu would open
    // here if the time were summed across lifts.
    hold(1.8);
    hold(1.8);
    EXPECT_FALSE(GetGame().IsHiddenMenuEnabled()) << "Lifting the fingers starts the count again";
    hold(2.1);
    EXPECT_TRUE(GetGame().IsHiddenMenuEnabled());
    // The menu is already enabled, so another full hold must not raise the event a second time.
    hold(2.1);
    EXPECT_EQ(opened, 1);
}

TEST_F(BasicGameManagerTest, BypassedRewardedVideosCompleteOneFrameLaterWithoutAnAdvert) {
    Boot();
    analyticsSdk.DeliverRemoteConfiguration({{"rvs_bypassed", "yes"}});
    const float shownTime = GetGame().GetAdvertShownTime();

    int completed = 0;
    EXPECT_TRUE(GetGame().CanShowVideoReward("spin"));
    EXPECT_TRUE(GetGame().ShowVideoReward(
        AdvertServedReason::Spin, [&] { ++completed; }, {}, {}, "spin"));
    // The completion must not run inside the call: a caller may rely on the call having returned
    // before its reward arrives.
    EXPECT_EQ(completed, 0);
    Step();
    EXPECT_EQ(completed, 1);
    // A bypassed video leaves the advert time untouched, so it does not push back the next
    // interstitial.
    EXPECT_EQ(GetGame().GetAdvertShownTime(), shownTime);

    // Without the bypass and without an advert platform, nothing shows and nothing is called.
    analyticsSdk.DeliverRemoteConfiguration({});
    EXPECT_FALSE(GetGame().ShowVideoReward(
        AdvertServedReason::Spin, [&] { ++completed; }, {}, {}, "spin"));
    EXPECT_FALSE(GetGame().ShowInterstitial(AdvertServedReason::Continue, [&] { ++completed; }, {}));
    // Frames are stepped before the count is read, so that a completion arriving late would be
    // caught as well.
    StepSeconds(0.1);
    EXPECT_EQ(completed, 1);
}

// Each delivery replaces the whole configuration, so a row shows the effect of its own key alone.
// Segment patterns take * for any run of characters and ? for one, and they heed case: "def*" fits
// "default" while "Def*" does not. Switches may be written as true, false, 0, on or no. Bypassing
// rewarded videos counts as blocking them, and the offer wall gives way only to the key that
// disables all adverts.
TEST_F(BasicGameManagerTest, BlocksAdvertsByTheRemoteRulesAndTheSegment) {
    Boot();
    // The patterns in the table are written against this segment, so another one would make the
    // rows meaningless.
    ASSERT_EQ(GetInitialiser()->GetSegment(), "default");
    const struct {
        std::map<std::string, std::string> remote;
        bool interstitial, videoReward, banner, offerWall;
    } cases[] = {
        {{}, false, false, false, false},
        {{{"ads_disab", "true"}}, true, true, true, true},
        {{{"inter_enab", "false"}}, true, false, false, false},
        {{{"no_inter_seg", "def*"}}, true, false, false, false},
        {{{"no_inter_seg", "Def*"}}, false, false, false, false},
        {{{"rvs_enab", "0"}}, false, true, false, false},
        {{{"no_rvs_seg", "d?fault"}}, false, true, false, false},
        {{{"rvs_bypassed", "on"}}, false, true, false, false},
        {{{"byp_rvs_seg", "*"}}, false, true, false, false},
        {{{"bann_enab", "no"}}, false, false, true, false},
        {{{"no_bann_seg", "default"}}, false, false, true, false},
    };
    for (const auto& each : cases) {
        analyticsSdk.DeliverRemoteConfiguration(each.remote);
        // The key names the failing row in the output. The empty map has no first element to read,
        // hence the separate name.
        const std::string name = each.remote.empty() ? "none" : each.remote.begin()->first;
        EXPECT_EQ(GetGame().IsAdvertBlocked(AdType::Interstitial), each.interstitial) << name;
        EXPECT_EQ(GetGame().IsAdvertBlocked(AdType::VideoReward), each.videoReward) << name;
        EXPECT_EQ(GetGame().IsAdvertBlocked(AdType::Banner), each.banner) << name;
        EXPECT_EQ(GetGame().IsAdvertBlocked(AdType::OfferWall), each.offerWall) << name;
    }
}

TEST_F(BasicGameManagerTest, TheAdvertIntervalEndsOnTheSameFrameHoweverLongTheGameHasRun) {
    BootLaterSession();
    analyticsSdk.DeliverRemoteConfiguration({{"ad_interval", "30"}, {"ad_blktme", "60"}});
    // The shown time is a float. Near 36000 s neighbouring floats lie 1/256 s apart, about a
    // quarter of a 1/60 s frame, so rounding could move the end of the interval by a frame. All
    // four run times are also past the 60 s block time, which leaves the interval as the only
    // limit.
    for (const double runTime : {100.0, 1000.0, 36000.0, 36000.3}) {
        SCOPED_TRACE(runTime);
        SetRunTime(runTime);
        GetGame().ResetAdvertShownTime();
        // 30 s are 1800 frames, and the interval is over once more than that has passed.
        Step(1799);
        EXPECT_FALSE(GetGame().IsInterstitialApplicable());
        Step();
        EXPECT_TRUE(GetGame().IsInterstitialApplicable());
    }
}

TEST_F(BasicGameManagerTest, InterstitialsWaitForTheBlockTimeAndTheInterval) {
    BootLaterSession();
    analyticsSdk.DeliverRemoteConfiguration({{"ad_interval", "30"}, {"ad_blktme", "60"}});
    StepToTime(55);
    EXPECT_FALSE(GetGame().IsInterstitialApplicable()) << "The game started less than the block time ago";
    StepToTime(62);
    EXPECT_TRUE(GetGame().IsInterstitialApplicable());
    // The interval now counts from about 62 s: at 85 s only 23 s have passed, at 93 s about 31 s,
    // which is more than the 30 s asked for.
    GetGame().ResetAdvertShownTime();
    StepToTime(85);
    EXPECT_FALSE(GetGame().IsInterstitialApplicable()) << "An advert was shown less than the interval ago";
    StepToTime(93);
    EXPECT_TRUE(GetGame().IsInterstitialApplicable());

    // A block time under a second means the interval; an interval under a second means never.
    analyticsSdk.DeliverRemoteConfiguration({{"ad_interval", "100"}, {"ad_blktme", "0.5"}});
    // At about 93 s a block time of 0.5 s would be long over, but the 100 s interval that stands
    // in for it is not.
    EXPECT_FALSE(GetGame().IsInterstitialApplicable());
    analyticsSdk.DeliverRemoteConfiguration({{"ad_interval", "0.5"}, {"ad_blktme", "0"}});
    EXPECT_FALSE(GetGame().IsInterstitialApplicable());
}

// At 100 s the ordinary 60 s are over, so only the first session's 120 s can still hold the
// interstitial back; at 130 s both have passed.
TEST_F(BasicGameManagerTest, TheFirstSessionBlocksInterstitialsForTheLongerTime) {
    Boot();
    ASSERT_TRUE(GetManager<TemplateAnalyticsManager>()->IsFirstSession());
    analyticsSdk.DeliverRemoteConfiguration({{"ad_interval", "30"}, {"ad_blktme", "60"}, {"ad_blktme_1", "120"}});
    StepToTime(100);
    EXPECT_FALSE(GetGame().IsInterstitialApplicable());
    StepToTime(130);
    EXPECT_TRUE(GetGame().IsInterstitialApplicable());
}

}  // namespace
}  // namespace Template

namespace Template {
namespace {

TEST_F(BasicGameManagerTest, TheChangelogShowsTheVersionsSinceTheLastOneSeen) {
    AddContent("metadata_changelog", R"({ "components": { "MetaDataStorageChangelog": { "asset": {
        "type": "MetaDataStorageChangelogAsset", "rows": { "MetaDataStorageNodeChangelog": [
            { "version": "0.9", "changes": "Tanks" }, { "version": "1.1", "changes": "Future" },
            { "version": "1.0.0", "changes": "Buses" }, { "version": "0.8", "changes": "Seen" }] } } } } })");
    Boot();
    GetGame().LoadOverlay({});
    ASSERT_TRUE(StepUntil([] { return GetGame().GetOverlayPanel() != nullptr; }));
    Step();
    const auto overlay = GetGame().GetOverlayPanel();
    ASSERT_EQ(Engine::Service<Engine::Application>().GetVersion(), "1.0.0");

    // A first session starts with its changelog skipped, so the last version seen is set back to
    // leave something to show.
    GetSave().SetVersionNumber("BasicTemplateGameManager_ChangelogVersionNumber", Quorbit::VersionNumber("0.8"));
    int closed = 0;
    GetGame().ShowChangelog([&] { ++closed; });
    const auto& data = *overlay->GetPanelData();
    EXPECT_TRUE(data.messageEnable->enabledSelf.GetValue());
    EXPECT_EQ(data.messageBodyText->text.GetValue(),
              "<size=75%><alpha=#7f>v1.0.0<alpha=#ff></size><br>Buses<br><br>"
              "<size=75%><alpha=#7f>v0.9<alpha=#ff></size><br>Tanks<br><br>");
    EXPECT_EQ(closed, 0);

    overlay->SetMessageVisible(false);
    // The completion waits for the message to close, not for it to open, and by then 1.0.0 is
    // stored as seen.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(GetGame().GetChangelogVersionNumber(), Quorbit::VersionNumber("1.0.0"));
    overlay->SetMessageVisible(false);
    EXPECT_EQ(closed, 1) << "A closing is heard once";

    // Nothing new: no message, and the completion runs at once.
    GetGame().ShowChangelog([&] { ++closed; });
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(data.messageEnable->enabledSelf.GetValue());
}

}  // namespace
}  // namespace Template

namespace Template {
namespace {

/// A game manager whose template simulates an advert platform.
class DebugAdvertsTest : public BasicGameManagerTest {
protected:
    // The type and the content must be in place before a test boots, since start-up builds the
    // game manager from them by name.
    DebugAdvertsTest() {
        Base::GetTypes().Add<Game::StandaloneGameManager>("StandaloneGameManager");
        AddContent("Managers/StandaloneGameManager",
                   R"({ "components": { "StandaloneGameManager": { "showDebugAdverts": true } } })");
    }
};

TEST_F(DebugAdvertsTest, SimulatedVideosBecomeAvailableAndPlayWithTheSoundOff) {
    BootLaterSession();
    ASSERT_TRUE(GetGame().ShowsDebugAdverts());
    std::vector<bool> availability;
    const auto listening =
        GetGame().VideoRewardAvailabilityHasChanged.Connect([&](bool available) { availability.push_back(available); });
    EXPECT_FALSE(GetGame().CanShowVideoReward("spin"));

    // Requested every ten seconds, and ready once the platform's block time has passed outside its offline spells.
    StepToTime(36);
    EXPECT_TRUE(GetGame().CanShowVideoReward("spin"));
    // The three entries are the changes at 25, 30 and 35 s. Stopping at 36 s catches the platform
    // just after it has come back.
    EXPECT_EQ(availability, (std::vector<bool>{true, false, true})) << "Ready after 25 s, offline from 30 s to 35 s";

    int completed = 0;
    int cancelled = 0;
    ASSERT_TRUE(GetGame().ShowVideoReward(
        AdvertServedReason::Spin, [&] { ++completed; }, [&] { ++cancelled; }, {}, "spin"));
    EXPECT_TRUE(GetGame().IsSoundMuted());
    EXPECT_TRUE(GetGame().IsBusy());
    EXPECT_FALSE(GetGame().CanShowVideoReward("spin")) << "Nothing else shows meanwhile";
    // The simulated video is over within 1.6 s, and its end must give back both the mute and the
    // busy hold.
    StepSeconds(1.6);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(GetGame().IsSoundMuted());
    EXPECT_FALSE(GetGame().IsBusy());
    EXPECT_NEAR(GetGame().GetAdvertShownTime(), Engine::Time::GetUnscaledTime(), 0.1);

    // Escape ends the next one as cancelled. The override key A makes a video ready at once.
    PressKey(Engine::Key::A);
    Step();
    ASSERT_TRUE(GetGame().CanShowVideoReward("spin"));
    ASSERT_TRUE(GetGame().ShowVideoReward(
        AdvertServedReason::Spin, [&] { ++completed; }, [&] { ++cancelled; }, {}, "spin"));
    // The key is queued down, held for 0.2 s of frames and then queued up, so that it does not
    // stay pressed.
    Engine::Service<Engine::Input>().QueueKey(Engine::Key::Escape, true);
    StepSeconds(0.2);
    Engine::Service<Engine::Input>().QueueKey(Engine::Key::Escape, false);
    Step();
    // The count still stands at 1 from the first video: a cancelled one calls only the cancel
    // callback and grants nothing, yet it must release the mute just the same.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(GetGame().IsSoundMuted());
}

}  // namespace
}  // namespace Template
