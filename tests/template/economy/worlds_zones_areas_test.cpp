/*
 * Plays through the game manager's unlocking of zones and areas, its change of worlds and its
 * payment of held-back currency. Rows of metadata set the costs and starting balances before the
 * game boots; the tests then act on the manager, listen to its signals and look at the balances
 * left. Reloading shows which state was saved and which lives only for the run. Soft currency,
 * unlocks and held-back amounts belong to a world, while hard currency and tokens are common to
 * both.
 */
#include <limits>

#include <gmock/gmock.h>

#include "base/errors.h"
#include "engine/core/machine/preferences.h"
#include "framework/data/save/template_save_game_manager.h"
#include "support/game/game_test.h"

namespace Testing {
namespace {

using Template::AreaId;
using Template::CurrencyAwardEffect;
using Unlock = Template::IdleTemplateGameManager::AreaUnlockState;
using testing::ElementsAre;
using testing::Pair;

/// Two worlds of three zones, and three areas in a row of which the first is open from the start.
class WorldsZonesAreasTest : public GameTest {
protected:
    // The rows have to be in place before Boot. The two worlds differ in both starting balances, 5
    // and 2 against 9 and 4, so a test can tell which row was read. The first zone has no cost
    // because it is open without being bought.
    WorldsZonesAreasTest() {
        SetRows("Data/balance", R"(
            "MetaDataStorageIdleWorld": [
              { "world": "Camp", "initialCurrency": 5, "initialHardCurrency": 2 },
              { "world": "Camp", "initialCurrency": 9, "initialHardCurrency": 4 }],
            "MetaDataStorageIdleZone": [{}, { "cost": 50 }, { "cost": 80 }],
            "MetaDataStorageIdleAreasList": [
              { "areaId": "Area_Recruit_01", "defaultUnlock": true },
              { "areaId": "Area_Recruit_02", "cost": 40 },
              { "areaId": "Area_Recruit_03", "cost": 30 }])");
    }

    // Goes through the game's own change of balance instead of setting a total, as a reward would.
    static void Earn(double amount) { GetGame().ChangeSoftCurrency(amount, "Test", "test", CurrencyAwardEffect::None); }

    // Gives the text of the refusal so that a test can compare it whole. Another type of exception
    // passes through and fails the test, and a call that succeeds gives a text that matches no
    // expected message.
    template <class Call>
    static std::string MessageOf(Call call) {
        try {
            call();
        } catch (const Base::InvalidOperationError& error) {
            return error.what();
        }
        return "nothing was thrown";
    }
};

TEST_F(WorldsZonesAreasTest, ZonesOpenInTurnForTheirCostAndOnlyAnOpenOneIsChosen) {
    Boot();
    auto& game = GetGame();
    std::vector<int> unlocked;
    std::vector<std::pair<int, int>> changed;
    const auto onUnlock = game.ZoneHasUnlocked.Connect([&](int zone) { unlocked.push_back(zone); });
    const auto onChange =
        game.ZoneHasChanged.Connect([&](int previous, int zone) { changed.emplace_back(previous, zone); });

    EXPECT_TRUE(game.HasZones());
    EXPECT_TRUE(game.GetZoneUnlocked(0));
    // Asking whether the first zone can be unlocked is an error, not a plain no, because it has no
    // lock to open.
    EXPECT_EQ(MessageOf([&] { game.CanUnlockZone(0); }), "Zone zero is implicitly unlocked");
    // The second argument leaves the balance out of the question but not the order: zone 2 stays
    // refused while zone 1 is locked. With a balance of 40 against a cost of 50, zone 1 is refused
    // without it and allowed with it.
    EXPECT_FALSE(game.CanUnlockZone(2, true)) << "Its previous zone is locked";

    game.SetCurrency(40);
    EXPECT_FALSE(game.CanUnlockZone(1));
    EXPECT_TRUE(game.CanUnlockZone(1, true));
    EXPECT_EQ(MessageOf([&] { game.UnlockZone(1); }), "Insufficient currency to unlock zone: 1: have: 40: require: 50");
    EXPECT_FALSE(game.GetZoneUnlocked(1));
    // No balance is ever set to one, but one that is not a finite number, past the guards, still opens nothing.
    game.GetWallet().SetCurrency(0, std::numeric_limits<double>::infinity());
    // Infinity would pass a plain comparison with 50, so this refusal needs a check of its own.
    EXPECT_FALSE(game.CanUnlockZone(1));
    EXPECT_EQ(MessageOf([&] { game.UnlockZone(1); }),
              "Insufficient currency to unlock zone: 1: have: Infinity: require: 50");
    // A finite balance is put back for the sums that follow: 40 and 20 earned make 60, and the
    // zone's 50 leave 10.
    game.GetWallet().SetCurrency(0, 40);

    Earn(20);
    game.UnlockZone(1);
    EXPECT_TRUE(game.GetZoneUnlocked(1));
    EXPECT_EQ(game.GetCurrency(), 10);
    EXPECT_THAT(unlocked, ElementsAre(1));
    EXPECT_EQ(MessageOf([&] { game.UnlockZone(1); }), "Zone 1 is already unlocked");
    // The rows give zones 0 to 2. A number past them raises a different exception from a zone that
    // is merely locked or already open.
    EXPECT_THROW(game.UnlockZone(3), Base::ArgumentOutOfRangeError);

    EXPECT_EQ(MessageOf([&] { game.SelectZone(2); }), "Zone 2 is not unlocked");
    game.SelectZone(1);
    EXPECT_EQ(game.GetZone(), 1);
    // Only the successful choice was announced; the refused choice of zone 2 left no pair here.
    EXPECT_THAT(changed, ElementsAre(Pair(0, 1)));

    Reload();
    EXPECT_TRUE(GetGame().GetZoneUnlocked(1));
    EXPECT_EQ(GetGame().GetZone(), 0) << "The chosen zone is not kept";
}

TEST_F(WorldsZonesAreasTest, AreasOpenOnlyAfterThoseBeforeThemAndForTheirWholeCost) {
    Boot();
    auto& game = GetGame();
    std::vector<std::string> unlocked;
    const auto onUnlock = game.AreaHasUnlocked.Connect([&](const std::string& area) { unlocked.push_back(area); });

    EXPECT_TRUE(game.GetAreaUnlocked(AreaId::Area_Recruit_01)) << "Open from the start";
    // An area open by default is treated like one that was bought: a second unlock is refused
    // before any currency is spent.
    EXPECT_EQ(MessageOf([&] { game.UnlockArea("Area_Recruit_01"); }), "Area Area_Recruit_01 is already unlocked");

    game.SetCurrency(1000);
    EXPECT_EQ(game.CanUnlockArea("Area_Recruit_02"), Unlock::CanUnlock);
    EXPECT_EQ(game.CanUnlockArea("Area_Recruit_03"), Unlock::PreviousLocked) << "whatever the balance";
    // A missing row is reported as a locked predecessor here, while asking below whether the same
    // area is unlocked throws.
    EXPECT_EQ(game.CanUnlockArea("Area_Worker_01"), Unlock::PreviousLocked) << "An area without a row";

    game.SetCurrency(35);
    EXPECT_EQ(MessageOf([&] { game.UnlockArea("Area_Recruit_02"); }),
              "Insufficient currency to unlock area: Area_Recruit_02: have: 35: require: 40");
    // The refused purchase must not announce an unlock.
    EXPECT_TRUE(unlocked.empty());

    // 35 and 5 make exactly the cost of 40, which is enough and leaves nothing.
    Earn(5);
    EXPECT_TRUE(game.UnlockArea("Area_Recruit_02"));
    EXPECT_EQ(game.GetCurrency(), 0);
    EXPECT_TRUE(game.GetAreaUnlocked("Area_Recruit_02"));
    // The balance is 0 and this area costs 30, yet the answer is yes: this state speaks of the
    // order of areas, and the price is checked when unlocking.
    EXPECT_EQ(game.CanUnlockArea("Area_Recruit_03"), Unlock::CanUnlock);
    EXPECT_THAT(unlocked, ElementsAre("Area_Recruit_02"));
    EXPECT_THROW(game.GetAreaUnlocked("Area_Worker_01"), Base::KeyNotFoundError);
}

TEST_F(WorldsZonesAreasTest, HardCurrencyIsTakenForAnAreaOnlyWhenTheSoftCurrencyFallsShort) {
    Boot();
    auto& game = GetGame();
    std::vector<std::string> unlocked;
    const auto onUnlock = game.AreaHasUnlocked.Connect([&](const std::string& area) { unlocked.push_back(area); });
    game.SetHardCurrency(5);
    game.SetCurrency(30);
    // Soft currency is 10 short of 40, so the hard price of 6 applies. The message then counts
    // hard currency, 5 against 6, and the checks below show that neither balance was touched.
    EXPECT_EQ(MessageOf([&] { game.UnlockAreaWithHardAndSoftCurrency("Area_Recruit_02", 6); }),
              "Insufficient currency to unlock area: Area_Recruit_02: have: 5: require: 6");
    EXPECT_EQ(game.GetHardCurrency(), 5);
    EXPECT_EQ(game.GetCurrency(), 30);
    EXPECT_FALSE(game.GetAreaUnlocked("Area_Recruit_02"));

    game.SetHardCurrency(10);
    // Paying the hard price takes 6 of 10 and also the 30 soft currency, although that is less
    // than the area's cost.
    EXPECT_TRUE(game.UnlockAreaWithHardAndSoftCurrency("Area_Recruit_02", 6));
    EXPECT_EQ(game.GetHardCurrency(), 4);
    EXPECT_EQ(game.GetCurrency(), 0) << "The soft currency there was is spent";

    game.SetCurrency(35);
    // 35 covers the cost of 30, so the hard price is ignored and 5 soft currency is left.
    EXPECT_TRUE(game.UnlockAreaWithHardAndSoftCurrency("Area_Recruit_03", 6));
    EXPECT_EQ(game.GetHardCurrency(), 4) << "Enough soft currency";
    EXPECT_EQ(game.GetCurrency(), 5);

    EXPECT_THAT(unlocked, ElementsAre("Area_Recruit_02", "Area_Recruit_03"));
    EXPECT_EQ(MessageOf([&] { game.UnlockAreaWithHardAndSoftCurrency("Area_Recruit_02", 6); }),
              "Area Area_Recruit_02 is already unlocked");
    Reload();
    EXPECT_TRUE(GetGame().GetAreaUnlocked("Area_Recruit_03"));
}

TEST_F(WorldsZonesAreasTest, EachWorldHasItsOwnCurrencyAndUnlocksWhileHardCurrencyIsShared) {
    Boot();
    auto& game = GetGame();
    std::vector<std::pair<int, int>> changed;
    const auto onChange =
        game.WorldHasChanged.Connect([&](int previous, int world) { changed.emplace_back(previous, world); });
    EXPECT_EQ(game.GetCurrency(), 5);
    EXPECT_EQ(game.GetHardCurrency(), 2);
    // 100 less 40 for the area and 50 for the zone leaves 10, the amount looked for when the
    // player returns to this world after the reload.
    game.SetCurrency(100);
    game.UnlockArea("Area_Recruit_02");
    game.UnlockZone(1);

    game.SelectWorld(1);
    EXPECT_THAT(changed, ElementsAre(Pair(0, 1)));
    EXPECT_EQ(game.GetCurrency(), 9) << "The new world's starting balance";
    // The second world's row offers 4, but hard currency is shared and already has a balance, so
    // the 2 stays.
    EXPECT_EQ(game.GetHardCurrency(), 2);
    EXPECT_FALSE(game.GetAreaUnlocked("Area_Recruit_02"));
    EXPECT_FALSE(game.GetZoneUnlocked(1));
    EXPECT_EQ(game.GetWorld(7).initialCurrency, 5) << "A world past the rows reads the first";

    // Unlike the chosen zone, the chosen world survives a reload.
    Reload();
    EXPECT_EQ(GetGame().GetWorld(), 1);
    GetGame().SelectWorld(0);
    EXPECT_EQ(GetGame().GetCurrency(), 10);
    EXPECT_TRUE(GetGame().GetAreaUnlocked("Area_Recruit_02"));
    EXPECT_TRUE(GetGame().GetZoneUnlocked(1));
}

TEST_F(WorldsZonesAreasTest, WhatIsHeldBackForAWorldStaysWithThatWorld) {
    Boot();
    auto& game = GetGame();
    const Engine::Handle<Template::IdleTemplateGameManager> manager(&game);
    // Holds 7 soft currency back for the first world. The handle is kept so that the reward can be
    // released later, from the other world; the held-back hard currency is left unreleased.
    const auto reward = Template::DeferredCurrencyChange::Create(manager, 7);
    Template::DeferredHardCurrencyChange::Create(manager, 3);

    game.SelectWorld(1);
    EXPECT_EQ(game.GetDeferredCurrency(), 0);
    EXPECT_EQ(game.GetDeferredHardCurrency(), 0) << "The first world's is not carried over";
    Template::DeferredHardCurrencyChange::Create(manager, 2);
    game.SetWorld(0);
    EXPECT_EQ(game.GetDeferredHardCurrency(), 3) << "Choosing a world by its setter reads that world's too";
    game.SetWorld(1);

    // The keys name their world, so amounts held in one cannot overwrite the other's.
    EXPECT_EQ(GetSave().GetDouble(game.GetDeferredHardCurrencyKey(0)), 3);
    EXPECT_EQ(GetSave().GetDouble(game.GetDeferredHardCurrencyKey(1)), 2);
    EXPECT_EQ(GetSave().GetDouble(game.GetDeferredCurrencyKey(0)), 7);
    // Reading a held-back amount of 0 in the second world must not create an entry for it.
    EXPECT_FALSE(GetSave().HasKey(game.GetDeferredCurrencyKey(1)));

    reward->Release(CurrencyAwardEffect::None);
    // The second world's starting 9 and the reward's 7 make 16.
    EXPECT_EQ(game.GetCurrency(), 16) << "Paid where the player is";
    EXPECT_EQ(GetSave().GetDouble(game.GetDeferredCurrencyKey(0)), 0) << "and taken from where it was held";
    EXPECT_EQ(game.GetDeferredCurrency(), 0);
}

/// A save of two worlds as the game writes it, with balances held back in both.
TEST_F(WorldsZonesAreasTest, ASaveOfTwoWorldsReadsBackTheSameBalances) {
    // Put into the preferences before Boot, because the save is read from there on start-up. The
    // two worlds hold different amounts, so a mix-up between them would show in the sums.
    Engine::Service<Engine::Preferences>().SetString(Template::TemplateSaveGameManager::ContentsKey, R"({
        "BaseTemplateInitialiser_FirstLaunchTime": 1700000004.0333333, "Analytics_First_Launch": 1700000004,
        "IdleGameManager_FirstLaunchDay": 19675, "IdleGameManager_World": 0, "HardCurrencyPatched_1.5.0": true,
        "IdleGameManager_HardCurrency_0": 33.0, "IdleGameManager_HardCurrency_1": 0.0,
        "IdleGameManager_Tokens_0": 4.0, "IdleGameManager_DeferredTokens_0": 2.0,
        "IdleGameManager_SoftCurrency_0": 120.0, "IdleGameManager_DeferredSoftCurrency_0": 7.0,
        "IdleGameManager_DeferredHardCurrency_0": 3.0,
        "IdleGameManager_SoftCurrency_1": 250.0, "IdleGameManager_DeferredSoftCurrency_1": 11.0,
        "IdleGameManager_DeferredHardCurrency_1": 6.0,
        "IdleGameManager_MaximumDailyCurrency": 250.0, "IdleGameManager_MaximumDailyHardCurrency": 33.0})");
    Boot();
    auto& game = GetGame();

    // Start-up pays what the current world held back, but not the tokens.
    EXPECT_EQ(game.GetCurrency(), 127);
    // 33 and the 3 held back make 36, just as 120 and 7 make the 127 above.
    EXPECT_EQ(game.GetHardCurrency(), 36);
    EXPECT_EQ(game.GetTokens(), 4);
    EXPECT_EQ(game.GetDeferredCurrency(), 0);
    EXPECT_EQ(game.GetDeferredHardCurrency(), 0);
    EXPECT_EQ(game.GetDeferredTokens(), 2);
    EXPECT_EQ(game.GetMaximumDailyCurrency(), 250);
    // The payment lifts the hard currency maximum from 33 to 36. The soft one stays at its saved
    // 250, since 127 is below it.
    EXPECT_EQ(game.GetMaximumDailyHardCurrency(), 36);

    game.SelectWorld(1);
    // Entering the second world does not pay what it held back: the balance stays at 250 and the
    // 11 and 6 are still waiting.
    EXPECT_EQ(game.GetCurrency(), 250);
    EXPECT_EQ(game.GetDeferredCurrency(), 11);
    EXPECT_EQ(game.GetDeferredHardCurrency(), 6);
    EXPECT_EQ(game.GetHardCurrency(), 36);
    EXPECT_EQ(game.GetTokens(), 4);
}

}  // namespace
}  // namespace Testing
