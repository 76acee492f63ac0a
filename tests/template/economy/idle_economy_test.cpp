/*
 * Plays the economy through whole runs of the game and checks its balances, areas, save text and
 * calls to the platform. The fixture sets the balance rows in its constructor, before a test
 * boots. A test changes state through GetGame and reads it again after Restart or Reload, which
 * shows what was stored. The tests of bad saves write the text before start-up and expect it to
 * halt without touching that text. A restart builds a new initialiser, so the game is fetched
 * again after one and not kept.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/machine/preferences.h"
#include "framework/data/assets/asset_manager.h"
#include "framework/data/cache/cache_manager.h"
#include "framework/data/files/file_manager.h"
#include "framework/data/localisation/locale.h"
#include "framework/data/localisation/template_data_manager.h"
#include "framework/runtime/diagnostics/debug_manager.h"
#include "framework/runtime/execution/execution_manager.h"
#include "framework/runtime/notifications/notification_manager.h"
#include "framework/runtime/scenes/scene_manager.h"
#include "framework/utilities/device/keyboard_manager.h"
#include "screens/achievements/achievement_manager.h"
#include "support/game/game_test.h"
#include "support/game/template_managers.h"
#include "template/economy/idle_presenter.h"
#include "template/initialisers/logo_splash.h"

namespace Testing {
namespace {

using Template::CurrencyAwardEffect;
using Template::DeferredCurrencyChange;

/// The camp's economy, booted from the small content of the tests: three areas in a row, the middle one sold by a
/// special offer.
class IdleEconomyTest : public GameTest {
protected:
    IdleEconomyTest() {
        // Area_Recruit_02 has a price as well as an offer, so a refusal to sell it comes from the
        // offer and not from a missing cost.
        SetRows("Data/balance", R"(
            "MetaDataStorageIdleAreasList": [
              { "areaId": "Area_Recruit_01", "defaultUnlock": true },
              { "areaId": "Area_Recruit_02", "cost": 40 },
              { "areaId": "Area_Recruit_03", "cost": 30 }],
            "MetaDataStorageIdleSpecialOffer": [{ "id": "Recruits", "unlockArea": "Area_Recruit_02" }])");
    }

    // Changes soft currency with no coin effect; a negative amount spends.
    static void Earn(double amount) { GetGame().ChangeSoftCurrency(amount, "Test", "test", CurrencyAwardEffect::None); }

    /// Boots on a save that cannot be read, as a damaged file would leave.
    void BootOnDamagedSave(const std::string& text) {
        // The text has to be in the preferences before start-up reads them. The boot is then only
        // begun and stepped for a fixed time, since it is expected to halt and never become ready.
        Engine::Service<Engine::Preferences>().SetString(Template::TemplateSaveGameManager::ContentsKey, text);
        BeginBoot();
        StepSeconds(6);
    }

    /// Start-up has halted at the error panel, and left the damaged save as it was.
    static void ExpectHaltedLeaving(const std::string& damaged) {
        // A failed assertion leaves only this helper, not the test that called it, but it does
        // keep the lines below from using a null initialiser.
        ASSERT_TRUE(GetInitialiser());
        EXPECT_TRUE(GetInitialiser()->IsHalted());
        EXPECT_FALSE(GetInitialiser()->IsReady());
        EXPECT_TRUE(GetInitialiser()->GetLogoSplash()->GetGameObject().FindChild("Error")->IsActiveSelf());
        // The text is compared whole, so even a rewrite with the same meaning would count as a
        // change.
        EXPECT_EQ(Engine::Service<Engine::Preferences>().GetString(Template::TemplateSaveGameManager::ContentsKey),
                  damaged);
    }
};

TEST_F(IdleEconomyTest, EarnsSpendsAndKeepsItAllOverRestartsAndANewRun) {
    Boot();
    const auto initialiser = GetInitialiser();
    // The order matters as well as the members: the template's managers come first, then the
    // achievements, and the game manager last.
    auto expected = GetTemplateManagersInOrder(*initialiser);
    expected.emplace_back(GetManager<Game::AchievementManager>());
    expected.emplace_back(initialiser->GetGameManager());
    // Checked on its own, because two lists with a null in the same place would still compare
    // equal.
    EXPECT_THAT(expected, testing::Each(testing::Ne(nullptr)));
    EXPECT_EQ(initialiser->GetAcquiredManagers(), expected);

    Earn(100);
    EXPECT_TRUE(GetGame().UnlockArea("Area_Recruit_03"));
    // The area's price of 30 is taken from the 100 earned.
    EXPECT_EQ(GetGame().GetCurrency(), 70);
    EXPECT_TRUE(GetGame().GetAreaUnlocked("Area_Recruit_03"));

    GoAway(4 * 3600);
    EXPECT_EQ(GetGame().GetCurrency(), 70) << "Offline earnings are nothing";

    // The second round starts from what the first one left stored, so a value that loads once but
    // is not carried on would show up here.
    for (int restart = 0; restart < 2; ++restart) {
        Restart();
        EXPECT_NE(GetInitialiser(), initialiser);
        EXPECT_EQ(GetGame().GetCurrency(), 70) << restart;
        EXPECT_TRUE(GetGame().GetAreaUnlocked("Area_Recruit_03")) << restart;
    }
    Earn(5);

    // The 5 were earned after the last restart, so 70 + 5 = 75 shows that a restarted game still
    // stores its changes.
    Reload(3600);
    EXPECT_EQ(GetGame().GetCurrency(), 75);
    EXPECT_TRUE(GetGame().GetAreaUnlocked("Area_Recruit_03"));
}

TEST_F(IdleEconomyTest, AnUnreadableSaveHaltsTheGameAndIsLeftAlone) {
    // The closing brace is missing, so the text as a whole cannot be parsed although the balance
    // in it looks complete.
    const std::string damaged = R"({"IdleTemplateGameManager_SoftCurrency": 12)";
    BootOnDamagedSave(damaged);

    ExpectHaltedLeaving(damaged);
}

TEST_F(IdleEconomyTest, ASaveHoldingANullWhereAValueIsReadPlaysOnWithTheDefault) {
    Boot();
    // The key comes from a running game, hence the first boot. The save is then replaced between
    // two runs, where the next boot will read it.
    const std::string currencyKey = GetGame().GetCurrencyKey(0);
    QuitToNewRun();
    Engine::Service<Engine::Preferences>().SetString(
        Template::TemplateSaveGameManager::ContentsKey,
        fmt::format(R"({{"BaseTemplateInitialiser_FirstLaunchTime": null, "{}": null, "Other": 12}})", currencyKey));
    Boot();
    EXPECT_EQ(GetGame().GetCurrency(), 0);
    Earn(5);
    // The pause makes the game store itself, so the preferences can be read back as text.
    GetRuntime().SetPaused(true);

    const Template::SaveGame stored(
        Engine::Service<Engine::Preferences>().GetString(Template::TemplateSaveGameManager::ContentsKey));
    // The new balance has taken the place of the null, and "Other", which the game does not use
    // here, has come through unchanged.
    EXPECT_EQ(stored.Get<double>(currencyKey), 5);
    EXPECT_EQ(stored.GetInt("Other"), 12);
}

TEST_F(IdleEconomyTest, ASavedBalanceThatIsNotAFiniteNumberHaltsTheGameAndIsLeftAlone) {
    // A second world is added so that the keys of world 1 in the cases below belong to a world
    // that exists.
    ChangeContent("Data/balance", R"({ "components": { "MetaDataStorageIdle": { "asset": { "rows": {
        "MetaDataStorageIdleWorld": [{ "world": "Camp", "id": "camp" }, { "world": "Camp", "id": "camp2" }] } } } } })");
    Boot();
    // The cases cover soft and hard currency, tokens and their deferred amounts, with NaN and both
    // infinities spread among them.
    const struct {
        std::string key;
        std::string_view value;
    } cases[] = {
        {GetGame().GetCurrencyKey(0), "NaN"},
        {GetGame().GetCurrencyKey(1), "Infinity"},
        {GetGame().GetHardCurrencyKey(0), "-Infinity"},
        {GetGame().GetHardCurrencyKey(1), "NaN"},
        {GetGame().GetTokensKey(0), "Infinity"},
        {GetGame().GetDeferredCurrencyKey(1), "NaN"},
        {GetGame().GetDeferredHardCurrencyKey(0), "Infinity"},
        {GetGame().GetDeferredTokensKey(0), "-Infinity"},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        QuitToNewRun();
        // JSON has no literal for NaN or infinity, so the save writes such a number as an object:
        // {"$real": "NaN"}.
        const std::string damaged = fmt::format(R"({{"{}": {{"$real": "{}"}}, "Other": 3}})", key, value);
        BootOnDamagedSave(damaged);
        // A pause stores a running game. After a halt it must store nothing, or the damaged save
        // would be overwritten.
        GetRuntime().SetPaused(true);
        StepSeconds(1);

        ExpectHaltedLeaving(damaged);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "As for an unreadable save";
        // Start-up logs no error, so the check is called directly on the same text to see that its
        // message names the key at fault.
        EXPECT_THAT([&] { GetInitialiser()->CheckStoredGame(Template::SaveGame(damaged)); },
                    testing::ThrowsMessage<Base::FormatError>(testing::HasSubstr(fmt::format(R"("{}" holds)", key))))
            << "The report names the key";
    }

    // The counterpart to the cases: the first key with a finite number boots as usual.
    QuitToNewRun();
    Engine::Service<Engine::Preferences>().SetString(Template::TemplateSaveGameManager::ContentsKey,
                                                     fmt::format(R"({{"{}": 12.5}})", cases[0].key));
    Boot();
    EXPECT_EQ(GetGame().GetCurrency(), 12.5) << "A finite balance is taken as it is";
}

TEST_F(IdleEconomyTest, ABalanceIsNeverSetToANumberThatIsNotFinite) {
    using Manager = Template::IdleTemplateGameManager;
    // Each row pairs a getter and a setter with the value expected after the reload, so the six
    // balances go through the same steps.
    const struct {
        const char* name;
        double (Template::IdleCurrencies::*get)() const;
        void (Template::IdleCurrencies::*set)(double);
        double afterReload;
    } balances[] = {
        // The deferred soft and hard currency are paid at the start.
        {"Currency", &Manager::GetCurrency, &Manager::SetCurrency, 14},
        {"HardCurrency", &Manager::GetHardCurrency, &Manager::SetHardCurrency, 14},
        {"Tokens", &Manager::GetTokens, &Manager::SetTokens, 7},
        {"DeferredCurrency", &Manager::GetDeferredCurrency, &Manager::SetDeferredCurrency, 0},
        {"DeferredHardCurrency", &Manager::GetDeferredHardCurrency, &Manager::SetDeferredHardCurrency, 0},
        {"DeferredTokens", &Manager::GetDeferredTokens, &Manager::SetDeferredTokens, 7},
    };
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    Boot();
    for (const auto& [name, get, set, afterReload] : balances) {
        (GetGame().*set)(7);
        // The balance is set to 7 first, so a refused value can be told from one that was turned
        // into zero.
        for (const double value : {std::numeric_limits<double>::quiet_NaN(), Infinity, -Infinity}) {
            (GetGame().*set)(value);
            EXPECT_EQ((GetGame().*get)(), 7) << name << " set to " << value;
        }
    }
    GetGame().SetCurrency(-3);
    EXPECT_EQ(GetGame().GetCurrency(), 0) << "A finite value below nothing still stops at nothing";
    // Back to 7 after the check above, so that the reload finds 7 in hand and 7 deferred and adds
    // them up to 14.
    GetGame().SetCurrency(7);

    // Reading the balances from the save again shows that a refused number did not reach it
    // either.
    Reload();
    for (const auto& [name, get, set, afterReload] : balances) {
        EXPECT_EQ((GetGame().*get)(), afterReload) << name << " as stored";
    }
}

TEST_F(IdleEconomyTest, ADeferredChangeNeverMakesItsBalanceANumberThatIsNotFinite) {
    Boot();
    const Engine::Handle<Template::IdleTemplateGameManager> game(&GetGame());
    constexpr double Largest = std::numeric_limits<double>::max();
    DeferredCurrencyChange::Create(game, Largest);
    // The change itself is created, but it adds nothing to the deferred tokens, and releasing it
    // later pays nothing.
    const auto second = Template::DeferredTokensChange::Create(game, std::numeric_limits<double>::quiet_NaN());
    // The sum of two largest doubles overflows to infinity, so the second change must leave the
    // deferred balance alone.
    DeferredCurrencyChange::Create(game, Largest);
    EXPECT_EQ(GetGame().GetDeferredCurrency(), Largest) << "Past the largest number, the balance stays as it was";
    EXPECT_EQ(GetGame().GetDeferredTokens(), 0);
    second->Release(CurrencyAwardEffect::None);
    EXPECT_EQ(GetGame().GetDeferredTokens(), 0);
    EXPECT_EQ(GetGame().GetTokens(), 0);

    Reload();
    EXPECT_EQ(GetGame().GetDeferredTokens(), 0) << "A save that can be read again";
}

TEST_F(IdleEconomyTest, AnAreaOfAnUnboughtOfferIsNeverSoldForCurrency) {
    Boot();
    // Enough for the price of 40, with hard currency to spare, so neither refusal can be put down
    // to a lack of money.
    Earn(100);
    GetGame().SetHardCurrency(50);

    EXPECT_FALSE(GetGame().UnlockArea("Area_Recruit_02"));
    EXPECT_FALSE(GetGame().UnlockAreaWithHardAndSoftCurrency("Area_Recruit_02", 20));
    EXPECT_EQ(GetGame().GetCurrency(), 100);
    EXPECT_EQ(GetGame().GetHardCurrency(), 50);
    EXPECT_FALSE(GetGame().GetAreaUnlocked("Area_Recruit_02"));

    // The new run reads the save, so a flag written in spite of the refusal would open the area
    // now.
    Restart();
    EXPECT_FALSE(GetGame().GetAreaUnlocked("Area_Recruit_02")) << "No flag was stored";
    EXPECT_EQ(GetGame().GetCurrency(), 100);
}

TEST_F(IdleEconomyTest, SoftCurrencyStopsAtNothingAndDeferredChangesPayOnceInAChain) {
    Boot();
    Earn(20);
    // 20 - 50 would be -30, but the balance stops at 0.
    Earn(-50);
    EXPECT_EQ(GetGame().GetCurrency(), 0);
    // Compared with the world's starting amount, which need not be zero.
    GetGame().ChangeHardCurrency(-5, "Test", "test", CurrencyAwardEffect::None);
    EXPECT_EQ(GetGame().GetHardCurrency(), GetGame().GetStartingHardCurrency(0) - 5) << "Hard currency may go below";

    const auto reward =
        DeferredCurrencyChange::Create(Engine::Handle<Template::IdleTemplateGameManager>(&GetGame()), 10);
    // The bonus is linked to the reward before it, so its linked amount is 10 + 5 = 15, and both
    // count as deferred until one release pays them.
    const auto bonus = DeferredCurrencyChange::Create(reward, 5);
    EXPECT_EQ(GetGame().GetDeferredCurrency(), 15);
    EXPECT_EQ(bonus->GetLinkedAmount(), 15);

    // The first release pays the whole chain. Neither repeating it nor releasing the reward, which
    // has been paid with the bonus, adds anything to the 15.
    bonus->Release(CurrencyAwardEffect::None);
    bonus->Release(CurrencyAwardEffect::None);
    reward->Release(CurrencyAwardEffect::None);
    EXPECT_EQ(GetGame().GetCurrency(), 15);
    EXPECT_EQ(GetGame().GetDeferredCurrency(), 0);
}

TEST_F(IdleEconomyTest, ARewardLeftUncollectedAtQuitIsPaidAtTheNextStart) {
    Boot();
    const double currency = GetGame().GetCurrency();
    const double hardCurrency = GetGame().GetHardCurrency();
    const auto game = Engine::Handle<Template::IdleTemplateGameManager>(&GetGame());
    // The returned changes are dropped without a release, as if the game had been quit first. The
    // amounts live on in the deferred balances, which are stored.
    DeferredCurrencyChange::Create(game, 12);
    Template::DeferredHardCurrencyChange::Create(game, 3);
    EXPECT_EQ(GetGame().GetCurrency(), currency);

    Reload();
    EXPECT_EQ(GetGame().GetCurrency(), currency + 12);
    EXPECT_EQ(GetGame().GetHardCurrency(), hardCurrency + 3);
    EXPECT_EQ(GetGame().GetDeferredCurrency(), 0);
    EXPECT_EQ(GetGame().GetDeferredHardCurrency(), 0);
}

TEST_F(IdleEconomyTest, OlderHardCurrencyOfOtherWorldsIsMergedOnce) {
    // Only a game with a second world can have hard currency stored under another world's key.
    ChangeContent("Data/balance", R"({ "components": { "MetaDataStorageIdle": { "asset": { "rows": {
        "MetaDataStorageIdleWorld": [{ "world": "Camp", "id": "camp" }, { "world": "Camp", "id": "camp2" }] } } } } })");
    Boot();
    GetGame().SetHardCurrency(3);
    const std::string otherWorld = GetGame().GetHardCurrencyKey(1);
    // If both worlds used one key, the 7 written below would replace the 3 and there would be
    // nothing to merge.
    ASSERT_NE(otherWorld, GetGame().GetHardCurrencyKey(0));
    GetSave().SetDouble(otherWorld, 7);
    // With the flag cleared, the next start takes the save for one that has not been merged yet: 3
    // + 7 gives 10.
    GetSave().SetBoolean("HardCurrencyPatched_1.5.0", false);

    Reload();
    EXPECT_EQ(GetGame().GetHardCurrency(), 10);
    // The merged amount is cleared at its source. The fallback of -1 tells a stored zero from a
    // missing key.
    EXPECT_EQ(GetSave().GetDouble(otherWorld, -1), 0);
    EXPECT_TRUE(GetSave().GetBoolean("HardCurrencyPatched_1.5.0"));

    // The flag is set by now, so a new amount under the old key is left out of the balance.
    GetSave().SetDouble(otherWorld, 7);
    Reload();
    EXPECT_EQ(GetGame().GetHardCurrency(), 10) << "A second start adds nothing";
}

TEST_F(IdleEconomyTest, AbsencesEndTheOfflineTimeWithNoRewardOnlyPastTheMinimum) {
    Boot();
    Earn(10);
    std::vector<int> ended;
    // The signal carries a reward even when it is worth nothing, so a listener can read its
    // amount.
    const auto listening = GetGame().OfflineHasEnded.Connect(
        [&](int duration, const std::shared_ptr<DeferredCurrencyChange>& reward, int, int) {
            ended.push_back(duration);
            EXPECT_EQ(reward->GetAmount(), 0);
        });

    // This absence ends before the minimum and raises no signal, so the one entry checked below
    // belongs to the ten hours.
    GoAway(30);
    EXPECT_TRUE(ended.empty()) << "Under the minimum of 60 s";
    GoAway(10 * 3600);
    ASSERT_EQ(ended.size(), 1U);
    EXPECT_GE(ended[0], 7200);
    EXPECT_EQ(GetGame().GetCurrency(), 10);
    EXPECT_EQ(GetGame().GetDeferredCurrency(), 0);
}

TEST_F(IdleEconomyTest, ALongAbsenceIsCappedAndEachDayCountsItsOwnSessions) {
    Boot();
    std::vector<std::array<int, 3>> ended;
    const auto listening = GetGame().OfflineHasEnded.Connect(
        [&](int duration, const std::shared_ptr<DeferredCurrencyChange>&, int rawDuration, int maximum) {
            ended.push_back({duration, rawDuration, maximum});
        });

    GoAway(10 * 3600);
    // Ten hours are 36000 s, and the maximum is 2 h, or 7200 s. The signal gives the capped time
    // first, then the real one, then the limit.
    EXPECT_THAT(ended, testing::ElementsAre(std::array{7200, 36000, 7200}));
    const int firstDay = GetGame().GetToday();
    EXPECT_EQ(GetGame().GetSessionDay(), firstDay);
    EXPECT_EQ(GetGame().GetDailySessionCount(), 1);

    GoAway(60);
    EXPECT_EQ(GetGame().GetDailySessionCount(), 1) << "A minute is within the session";
    // The balance climbs to 40 and falls to 25, which sets the day's maximum apart from the amount
    // left at its end.
    Earn(40);
    Earn(-15);
    // Earlier calls are thrown away, so those found later come from the change of day.
    analyticsSdk.TakeCalls();

    // A full day away moves the date on whatever the time of day, and the session count starts
    // again at 1.
    GoAway(86400);
    const int secondDay = GetGame().GetToday();
    ASSERT_GT(secondDay, firstDay);
    EXPECT_EQ(GetGame().GetSessionDay(), secondDay);
    EXPECT_EQ(GetGame().GetDailySessionCount(), 1);
    const auto calls = analyticsSdk.TakeCalls();
    // The maximum is reported for the day that has ended, numbered from the day of the first
    // launch, and not for the one just begun.
    const std::string day = std::to_string(firstDay - GetGame().GetFirstLaunchDay());
    EXPECT_THAT(calls, testing::Contains(fmt::format("NewDesignEvent(MaxCurrency:{}, 40)", day)));
    EXPECT_THAT(calls, testing::Contains(testing::StartsWith(fmt::format("NewDesignEvent(MaxHardCurrency:{}, ", day))));
    EXPECT_EQ(GetGame().GetMaximumDailyCurrency(), 25) << "The new day starts from the balance";
}

TEST_F(IdleEconomyTest, APauseSchedulesTheOfflineNoticeNoSoonerThanFourHoursAndAReturnDismissesIt) {
    // Set before the boot, so that the notification manager finds the service when it starts.
    localNotifications.available = true;
    Boot();
    ASSERT_TRUE(GetGame().IsNotificationManagerInitialised());

    GetRuntime().SetPaused(true);
    const int id = Template::BaseTemplateGameManager::GetNotificationId("offline", 0);
    ASSERT_EQ(localNotifications.scheduled.count(id), 1U);
    const Platform::LocalNotification& notice = localNotifications.scheduled.at(id);
    // The delivery is 4 h, or 14400 s, from now, with a second of slack for the time that passes
    // in between.
    EXPECT_NEAR(notice.deliveryTime - GetGame().GetRealEpochSeconds(), 14400, 1) << "The 2 h maximum is shorter";
    EXPECT_EQ(notice.group, "offline");
    EXPECT_FALSE(notice.reschedule);
    EXPECT_EQ(notice.smallIcon, "default_small");

    GetRuntime().SetPaused(false);
    EXPECT_TRUE(localNotifications.scheduled.empty());
}

/// Within four hours of the calendar's last second the notice would fall after it: the pause schedules none, and
/// records its time as any other pause does.
TEST_F(IdleEconomyTest, APauseNearTheCalendarsEndSchedulesNoOfflineNoticeBeyondIt) {
    localNotifications.available = true;
    Boot();
    constexpr double CalendarEnd = 253402300800;  // 10000-01-01, in seconds from 1970
    // The notice is due 14400 s after the pause. In the first case it falls 60 s before the end of
    // the calendar and is scheduled; in the second it would come 1 s past the end, and in the
    // third almost four hours past it.
    const struct {
        double now;
        bool scheduled;
    } cases[] = {{CalendarEnd - 14400 - 60, true}, {CalendarEnd - 14400 + 1, false}, {CalendarEnd - 1, false}};
    const int id = Template::BaseTemplateGameManager::GetNotificationId("offline", 0);
    for (const auto& [now, scheduled] : cases) {
        SCOPED_TRACE(now);
        Engine::Service<Engine::ManualClock>().SetUnixTime(now);
        GetRuntime().SetPaused(true);
        // The return at the end of each round dismisses the notice, so the count belongs to this
        // pause alone.
        EXPECT_EQ(localNotifications.scheduled.count(id), scheduled ? 1U : 0U);
        EXPECT_NEAR(GetGame().GetOfflineTime(), now, 1);
        GetRuntime().SetPaused(false);
    }
}

TEST_F(IdleEconomyTest, TheScreenStaysCoveredUntilEveryHandleHasGone) {
    Boot();
    std::vector<bool> heard;
    const auto listening = GetGame().UiHasCoveredScreen.Connect([&](bool covered) { heard.push_back(covered); });

    auto first = GetGame().SetScreenCovered();
    auto second = GetGame().SetScreenCovered();
    // Disposing of one handle twice counts once; otherwise the second call would use up the other
    // handle's hold and uncover the screen too early.
    first->Dispose();
    first->Dispose();
    // Two handles give a single signal: listeners hear of the first cover and the last release,
    // not of those in between.
    EXPECT_THAT(heard, testing::ElementsAre(true));
    second->Dispose();
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(IdleEconomyTest, SoundSwitchedOffBeforeARestartCanBeSwitchedOnAfterIt) {
    Boot();
    // The volume is noted before muting. If the new manager took the muted 0 for the normal
    // volume, switching the sound on again would stay silent.
    const float volume = Engine::AudioListener::GetVolume();
    ASSERT_GT(volume, 0);
    GetGame().SetSoundEnabled(false);
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 0);

    Restart();
    EXPECT_FALSE(GetGame().GetSoundEnabled());
    EXPECT_EQ(Engine::AudioListener::GetVolume(), 0) << "The new manager mutes it again";
    GetGame().SetSoundEnabled(true);
    EXPECT_EQ(Engine::AudioListener::GetVolume(), volume);
}

TEST_F(IdleEconomyTest, SettingsChangeOnlyWhenTheyDifferAndTheFirstBootIsDated) {
    Boot();
    auto& game = GetGame();
    // Drops whatever the boot itself has sent to the vibrator.
    vibrator.TakeCalls();

    game.SetHapticEnabled(true);
    EXPECT_TRUE(vibrator.TakeCalls().empty()) << "Already on";
    game.SetHapticEnabled(false);
    EXPECT_TRUE(vibrator.TakeCalls().empty()) << "Switching off gives no buzz";
    EXPECT_FALSE(game.GetHapticEnabled());
    game.SetHapticEnabled(true);
    EXPECT_EQ(vibrator.TakeCalls().size(), 1U);

    int languageChanges = 0;
    const auto listening = game.LanguageHasChanged.Connect([&] { ++languageChanges; });
    const std::string language = Quorbit::Locale::GetLanguage();
    game.SetLanguage("fr");
    game.SetLanguage(language);
    EXPECT_EQ(languageChanges, 0) << "Unsupported, or the current one";
    // Picks whichever of the two is not current, so the test does not depend on the language of
    // the machine.
    game.SetLanguage(language == "de" ? "en" : "de");
    EXPECT_EQ(languageChanges, 1);
    EXPECT_NE(Quorbit::Locale::GetLanguage(), language);

    EXPECT_FALSE(game.IsFirstBoot());
    EXPECT_GT(game.GetFirstBootDate().GetTicks(), 0);
    // The first boot is known by this key alone: without it the game counts as never booted and
    // the date falls back to zero ticks.
    GetSave().DeleteKey("FirstBootKey");
    EXPECT_TRUE(game.IsFirstBoot());
    EXPECT_EQ(game.GetFirstBootDate().GetTicks(), 0);
}

TEST_F(IdleEconomyTest, WithoutOverlayOrStorePanelNothingShowsAndEveryCallerHearsTheEnd) {
    Boot();
    int completed = 0;
    const auto count = [&] { ++completed; };
    GetGame().ShowChangelog(count);
    EXPECT_NO_THROW(GetGame().ShowMessage("Title", "Body", "OK"));
    // Only the changelog was given the callback; the message merely has to return without
    // throwing.
    EXPECT_EQ(completed, 1);

    GetGame().ShowIapStorePanel({});
    GetGame().SetIapVisible(true);
    EXPECT_FALSE(GetGame().GetIapVisible());
    GetGame().ShowManagerIapError(count);
    GetGame().ShowIapError("Title", "Body", "OK", count);
    // With no panel to show, the dialog ends as dismissed, so the retry must not run and only the
    // second callback is called.
    GetGame().ShowIapRetry([] { ADD_FAILURE() << "Nobody could press retry"; }, count);
    // One call from the changelog and one from each of the three store dialogs.
    EXPECT_EQ(completed, 4);
}

// A run whose presenter shows nothing, as a game without the screens has: the economy goes on, no prompt counts as
// shown, and a store dialog that cannot be shown is taken as dismissed at once.
TEST_F(IdleEconomyTest, WithoutMenusTheEconomyRunsAndNothingIsShown) {
    // Provided before the boot, so that start-up makes its presenter with this function.
    Engine::Provide(std::make_shared<Template::IdlePresenterMaker>(
        Template::IdlePresenterMaker{[] { return std::make_shared<Template::IdlePresenter>(); }}));
    Boot();
    Earn(25);
    GetGame().SetShowUIButtons(false);
    StepSeconds(1);

    EXPECT_EQ(GetGame().GetCurrency(), 25);
    EXPECT_FALSE(GetGame().GetMainMenuPanel());
    EXPECT_FALSE(GetGame().IsDisplayingMenu());
    // The result tells the caller that nothing was shown, so a prompt is not taken for one the
    // player has seen.
    EXPECT_FALSE(GetGame().ShowPopup("Title", nullptr, [] {}));
    EXPECT_FALSE(GetGame().ShowCampaign());
    int dismissed = 0;
    GetGame().ShowIapError("Title", "Body", "OK", [&dismissed] { ++dismissed; });
    GetGame().ShowIapRetry([] {}, [&dismissed] { ++dismissed; });
    // One dismissal from the error and one from the retry, both without a step in between.
    EXPECT_EQ(dismissed, 2);
}

}  // namespace
}  // namespace Testing
