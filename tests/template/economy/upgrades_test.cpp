/*
 * Covers buying upgrades for an area and items that cost hard currency, from price to payment to
 * stored level. A purchase reads the level from the save, takes the price from the balance rows,
 * checks the balance, and then pays, stores the new level and raises an event. The tests therefore
 * look at currency, level and events together, so that a refused purchase is seen to change none
 * of them. Some write levels straight into the save to reach states that buying would not give.
 */
#include <limits>

#include <gmock/gmock.h>

#include "base/errors.h"
#include "framework/data/balance/idle_area_rows.h"
#include "support/game/game_test.h"

namespace Testing {
namespace {

using Template::AreaClass;
using Template::AreaId;
using Template::IdleModifier;
using Template::IdleUpgrade;
using UpgradeType = Template::IdleTemplateGameManager::UpgradeType;
using testing::ElementsAre;

/// Two worlds; the drill of the first recruit area has five levels, starts at level 1, and its level 3 is bought with
/// hard currency. Two items bought with hard currency boost the rate of input.
class UpgradesTest : public GameTest {
protected:
    UpgradesTest() {
        // A drill row's position is its level, and its cost is the price of leaving that level.
        // capacityCostModifier doubles it: leaving level 1 costs 20 x 2 = 40 soft, and leaving
        // level 3 costs 4 x 2 = 8 hard. Item levels work the same way from 0, so boots cost 5 and
        // then 8, and their last entry has no price.
        SetRows("Data/balance", R"(
            "MetaDataStorageIdleWorld": [{ "world": "Camp" }, { "world": "Camp" }],
            "MetaDataStorageIdleAreasList": [{ "areaId": "Area_Recruit_01", "capacityCostModifier": 2 }],
            "MetaDataStorageIdleAreaEntrance": [
              { "itemId": "drill", "genericItemId": "training", "isActiveLevel": true, "cost": 10 },
              { "itemId": "drill", "isActiveLevel": true, "isDefaultState": true, "cost": 20, "totalAmount": 1 },
              { "itemId": "drill", "isActiveLevel": true, "cost": 30, "totalAmount": 2 },
              { "itemId": "drill", "isActiveLevel": true, "isHardCurrencyCost": true, "cost": 4, "totalAmount": 3 },
              { "itemId": "drill", "isActiveLevel": true, "cost": 50, "totalAmount": 4 }],
            "MetaDataStorageIdleHardCurrencyItem": [
              { "id": "boots", "type1": "InputRate", "type2": "InputRate",
                "levelList": [{ "cost": 5, "multiplier": 1 }, { "cost": 8, "multiplier": 1.5, "offset": 2 },
                              { "multiplier": 2, "offset": 3 }] },
              { "id": "whistle", "type1": "walkspeed", "type2": "InputRateCost",
                "levelList": [{ "multiplier": 3, "offset": 1 }] }])");
    }

    // The drill's rows are attached to the area on the running manager, so this has to follow the
    // boot.
    void BootWithDrill() {
        Boot();
        GetGame().AddUpgrade<Game::MetaDataStorageIdleAreaEntrance>(Drill, AreaClass::Area_Fake1);
    }

    // Writes past the purchase and its checks, so any number can be stored, even one beyond the
    // last level. The key comes from the manager, so the game must be booted first.
    static void StoreLevel(int world, int level) {
        GetSave().SetInt(GetGame().GetUpgradeLevelKey("drill", Drill, world, 0), level);
    }

    static constexpr AreaId Drill = AreaId::Area_Recruit_01;
};

TEST_F(UpgradesTest, AnUpgradeIsBoughtLevelByLevelAtItsAreasPrice) {
    BootWithDrill();
    auto& game = GetGame();
    std::vector<int> levels;
    const auto listening =
        game.AreaUpgradeHasChangedLevel.Connect([&](const std::string& upgradeId, AreaId area, int level) {
            EXPECT_EQ(upgradeId, "drill");
            EXPECT_EQ(area, Drill);
            levels.push_back(level);
        });

    EXPECT_THAT(game.GetAreaUpgrades(Drill), ElementsAre("drill"));
    EXPECT_EQ(game.GetGenericObjectId(Drill, "drill"), "training");
    EXPECT_EQ(game.GetUpgradeLevel(Drill, "drill", 0), 1) << "Its default level";
    EXPECT_EQ(game.GetMaximumUpgradeLevel(Drill, "drill"), 4);
    EXPECT_EQ(game.GetUpgradeType(Drill, "drill"), UpgradeType::Capacity);
    EXPECT_EQ(game.GetUpgradeCost(Drill, "drill", 0, 0).amount, 40) << "Twice the sheet's cost, for capacity";

    // One short of the price of 40. The refusal has to come before anything is stored, so the
    // level stays at 1.
    game.SetCurrency(39);
    EXPECT_FALSE(game.CanAffordUpgrade(Drill, "drill"));
    EXPECT_THAT([&] { game.Upgrade("drill", Drill, false); },
                testing::ThrowsMessage<Base::InvalidOperationError>(
                    "Insufficient currency to upgrade: drill: have: 39: require: 40"));
    EXPECT_EQ(game.GetUpgradeLevel(Drill, "drill", 0), 1);

    game.SetCurrency(100);
    game.Upgrade("drill", Drill, false);
    EXPECT_EQ(game.GetCurrency(), 60);
    EXPECT_EQ(game.GetUpgradeLevel(Drill, "drill", 0), 2);
    EXPECT_EQ(game.GetUpgradeCapacity(Drill, "drill"), 2);
    EXPECT_EQ(game.GetUpgradeVisualLevel(Drill, "drill"), 2);
    // Level 2 of a highest level of 4, with the drill as the area's one upgrade.
    EXPECT_EQ(game.GetAreaUpgradeCompletionPercentage(Drill), 0.5f);
    // A single event for the one purchase that went through; the refused attempt raised none.
    EXPECT_THAT(levels, ElementsAre(2));

    // A reset goes back to the default level from the rows, which is 1 here and not 0.
    game.ResetUpgrade(Drill, "drill");
    EXPECT_EQ(game.GetUpgradeLevel(Drill, "drill", 0), 1);
    EXPECT_THAT([&] { game.GetMaximumUpgradeLevel(Drill, "rope"); },
                testing::ThrowsMessage<Base::InvalidOperationError>(
                    "Cannot find value for area ID: Area_Recruit_01: and upgrade ID: rope"));
}

TEST_F(UpgradesTest, HardCurrencyPaysWhatTheSoftCurrencyLacksOnlyWhenItIsThere) {
    BootWithDrill();
    auto& game = GetGame();
    game.SetCurrency(30);
    game.SetHardCurrency(4);
    // The step costs 40 soft and 30 are there; the last argument is the hard currency asked for
    // the rest. With 4 of the 5 needed, both balances must stay whole, so the hard currency has to
    // be checked before the soft is spent.
    EXPECT_THAT([&] { game.UpgradeWithSoftAndHardCurrency("drill", Drill, 5); },
                testing::ThrowsMessage<Base::InvalidOperationError>(
                    "Insufficient currency to upgrade: drill: have: 4: require: 5"));
    EXPECT_EQ(game.GetCurrency(), 30);
    EXPECT_EQ(game.GetHardCurrency(), 4);
    EXPECT_EQ(game.GetUpgradeLevel(Drill, "drill", 0), 1);

    // Exactly enough: the 30 soft are taken instead of the full 40, and the 5 hard cover the rest.
    game.SetHardCurrency(5);
    game.UpgradeWithSoftAndHardCurrency("drill", Drill, 5);
    EXPECT_EQ(game.GetCurrency(), 0) << "The soft currency there was is spent";
    EXPECT_EQ(game.GetHardCurrency(), 0);
    EXPECT_EQ(game.GetUpgradeLevel(Drill, "drill", 0), 2);
}

TEST_F(UpgradesTest, TheUpgradesOfAnAreaWithoutARowHaveNoPrice) {
    BootWithDrill();
    auto& game = GetGame();
    // Entrance gets the drill's rows but has no row in the areas list, where the price modifier is
    // kept. Its level can be read, but its price cannot be worked out.
    game.AddUpgrade<Game::MetaDataStorageIdleAreaEntrance>(AreaId::Entrance, AreaClass::Area_Fake1);
    game.SetCurrency(1000);
    EXPECT_THAT([&] { game.GetUpgradeCost(AreaId::Entrance, "drill", 0, 0); },
                testing::ThrowsMessage<Base::KeyNotFoundError>("The key 'Entrance' was not found"));
    // The price is looked up before payment, so the failure leaves the currency and the default
    // level as they were.
    EXPECT_THROW(game.Upgrade("drill", AreaId::Entrance, false), Base::KeyNotFoundError);
    EXPECT_EQ(game.GetCurrency(), 1000);
    EXPECT_EQ(game.GetUpgradeLevel(AreaId::Entrance, "drill", 0), 1);
}

TEST_F(UpgradesTest, NothingIsPaidForALevelBeyondTheLastOrFromABalanceThatIsNotANumber) {
    BootWithDrill();
    auto& game = GetGame();
    int changes = 0;
    const auto listening = game.AreaUpgradeHasChangedLevel.Connect([&](auto&&...) { ++changes; });

    // 4 is the last level, 9 lies beyond it, and the largest int is where adding one for the next
    // level would overflow. All three read as 4, and both ways of buying return without charging
    // or throwing.
    for (const int stored : {4, 9, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(stored);
        StoreLevel(0, stored);
        game.SetCurrency(1000);
        game.SetHardCurrency(10);
        game.Upgrade("drill", Drill, false);
        game.UpgradeWithSoftAndHardCurrency("drill", Drill, 5);
        EXPECT_EQ(game.GetCurrency(), 1000);
        EXPECT_EQ(game.GetHardCurrency(), 10);
        EXPECT_EQ(game.GetUpgradeLevel(Drill, "drill", 0), 4);
    }

    // Back below the last level, so that a refusal here comes from the balance and not from the
    // level. The balance of 1 is a known value to find again after the bad ones are turned down.
    StoreLevel(0, 2);
    game.SetCurrency(1);
    for (const double balance : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(balance);
        game.SetCurrency(balance);
        EXPECT_EQ(game.GetCurrency(), 1) << "The balance is never set to it";
        EXPECT_FALSE(game.CanAffordUpgrade(Drill, "drill"));
        EXPECT_THROW(game.Upgrade("drill", Drill, false), Base::InvalidOperationError);
        EXPECT_EQ(game.GetUpgradeLevel(Drill, "drill", 0), 2);
    }
    // Counted over the whole test, both the levels past the end and the bad balances.
    EXPECT_EQ(changes, 0);
}

TEST_F(UpgradesTest, ALevelBoughtWithHardCurrencyIsSharedByEveryWorld) {
    BootWithDrill();
    auto& game = GetGame();
    // World 1 is stored at level 3, whose next step is paid in hard currency. World 0 has already
    // taken that step, so world 1 reads as 4 without paying for it again.
    StoreLevel(0, 4);
    StoreLevel(1, 3);
    EXPECT_EQ(game.GetUpgradeLevel(Drill, "drill", 1), 4) << "World 1 stands at a hard-currency level";
    StoreLevel(1, 9);
    EXPECT_EQ(game.GetUpgradeLevel(Drill, "drill", 1), 4) << "Read as the highest level";

    // World 0 goes back to before the hard-currency step: 4 x 2 = 8 is taken from 10 and leaves 2,
    // while the soft balance of 5 is not touched.
    StoreLevel(0, 3);
    game.SetHardCurrency(10);
    const auto cost = game.GetUpgradeCost(Drill, "drill", 0, 0);
    EXPECT_FALSE(cost.isSoftCurrency);
    EXPECT_EQ(cost.amount, 8);
    game.SetCurrency(5);
    game.Upgrade("drill", Drill, true);
    EXPECT_EQ(game.GetHardCurrency(), 2);
    EXPECT_EQ(game.GetCurrency(), 5);
    // Read from the save itself, to show that the bought level is stored and not just worked out
    // when asked for.
    EXPECT_EQ(GetSave().GetInt(game.GetUpgradeLevelKey("drill", Drill, 0, 0)), 4);
}

TEST_F(UpgradesTest, ItemsBoughtWithHardCurrencyScaleWhatTheirSlotsName) {
    Boot();
    auto& game = GetGame();
    const auto& items = game.GetHardCurrencyItemList();
    ASSERT_EQ(items.size(), 2U);
    const auto boots = items[0];
    std::vector<int> levels;
    const auto listening = game.HardCurrencyItemHasChangedLevel.Connect(
        [&](Engine::Handle<Template::MetaDataStorageIdleHardCurrencyItem>, int level) { levels.push_back(level); });

    // Items start at level 0 with its entry already in force: boots give 1 x 1 in their two slots,
    // and the whistle gives its 3 for walkspeed before anything is bought.
    EXPECT_EQ(game.GetHardCurrencyRateMultiplier(IdleUpgrade::InputRate), 1);
    EXPECT_EQ(game.GetHardCurrencyMultiplier("walkspeed"), 3);
    EXPECT_EQ(game.GetHardCurrencyOffset("walkspeed"), 1);
    EXPECT_EQ(game.GetHardCurrencyCostMultiplier(IdleUpgrade::InputRate), 3) << "Through the modifier of slot two";
    EXPECT_EQ(game.GetHardCurrencyRateMultiplier(IdleUpgrade::OutputRate), 1) << "No item names it";

    // One short of the first price of 5.
    game.SetHardCurrency(4);
    EXPECT_THAT([&] { game.UpgradeHardCurrencyItem(boots); },
                testing::ThrowsMessage<Base::InvalidOperationError>("Cannot afford this upgrade"));
    game.SetHardCurrency(20);
    game.UpgradeHardCurrencyItem(boots);
    game.UpgradeHardCurrencyItem(boots);
    // The two steps cost 5 and 8, so 20 - 13 = 7 is left.
    EXPECT_EQ(game.GetHardCurrency(), 7);
    EXPECT_EQ(game.GetHardCurrencyItemLevel(*boots), 2);
    EXPECT_THAT(levels, ElementsAre(1, 2));
    // At level 2 each slot of the boots gives a multiplier of 2 and an offset of 3. Multipliers
    // are multiplied, 2 x 2 = 4, and offsets are added, 3 + 3 = 6.
    EXPECT_EQ(game.GetHardCurrencyRateMultiplier(IdleUpgrade::InputRate), 4) << "Both slots count";
    EXPECT_EQ(game.GetHardCurrencyCapacityOffset(IdleUpgrade::InputRate), 6);

    game.SetHardCurrency(100);
    // With plenty of currency, buying at the last level does nothing: no error, no charge and no
    // event.
    game.UpgradeHardCurrencyItem(boots);
    EXPECT_EQ(game.GetHardCurrencyItemLevel(*boots), 2) << "The last level is not bought again";
    EXPECT_EQ(game.GetHardCurrency(), 100);
    EXPECT_THAT(levels, ElementsAre(1, 2));
    // The boots have three entries, so 3 is the first index outside the list.
    GetSave().SetInt(game.GetHardCurrencyItemLevelKey(*boots), 3);
    EXPECT_EQ(game.GetHardCurrencyItemLevel(*boots), 2) << "One past the last level reads as the last";
    // A stored level is brought into range when it is read, below zero to 0 and above the end to
    // 2, so the multiplier lookup does not index outside the entries.
    for (const int damaged : {1'000'000'000, -1}) {
        GetSave().SetInt(game.GetHardCurrencyItemLevelKey(*boots), damaged);
        EXPECT_EQ(game.GetHardCurrencyItemLevel(*boots), damaged < 0 ? 0 : 2) << damaged;
        EXPECT_NO_THROW(game.GetHardCurrencyRateMultiplier(IdleUpgrade::InputRate)) << damaged;
    }

    // An upgrade that has no matching modifier is reported with an error and not answered with a
    // neutral 1, unlike OutputRate above, which has a modifier that no item uses.
    EXPECT_THROW(game.GetHardCurrencyValueMultiplier(IdleUpgrade::InputRate), Base::NotImplementedError);
    EXPECT_THROW(Template::IdleTemplateGameManager::GetCostModifier(IdleUpgrade::RaidHQCapacity),
                 Base::NotImplementedError);
    EXPECT_EQ(Template::IdleTemplateGameManager::GetCostModifier(IdleUpgrade::DeliveryCapacity2),
              IdleModifier::DeliveryCapacity2Cost);
}

}  // namespace
}  // namespace Testing
