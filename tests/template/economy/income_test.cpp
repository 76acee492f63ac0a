/*
 * Boots a game with two worlds and one recruit area, then checks the numbers that earnings are
 * made of and the saved average of those earnings. The first test reads value, capacity and rate
 * again after an upgrade, a purchase and a change of world. The second moves time on through
 * periods of two minutes and reads the average from the save, also after a reload. Both begin with
 * BootWithUpgrades, which attaches the drill and the bench to the area.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "framework/data/balance/idle_area_rows.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "support/game/game_test.h"

namespace Testing {
namespace {

using Template::AreaClass;
using Template::AreaId;

/// Two worlds, and a recruit area whose drill has two levels and whose bench has one.
class IncomeTest : public GameTest {
protected:
    IncomeTest() {
        // Rows that share an itemId are that item's levels in order, and a level's totals replace
        // those of the level before: the drill's second level gives 15, not 5 + 15. The bench has
        // no totalRate and so adds nothing to the rate.
        SetRows("Data/balance", R"(
            "MetaDataStorageIdleWorld": [{ "world": "Camp" }, { "world": "Camp" }],
            "MetaDataStorageIdleAreasList": [
              { "areaId": "Area_Recruit_01", "defaultUnlock": true, "baseValue": 10, "baseCapacity": 3,
                "baseRate": 2, "fixedUseFrequency": 0.5, "queueSize": 4 }],
            "MetaDataStorageIdleAreaEntrance": [
              { "itemId": "drill", "isActiveLevel": true, "isDefaultState": true, "cost": 10,
                "totalValue": 5, "multiplierGain": 0.5, "totalAmount": 1, "totalRate": 0.25 },
              { "itemId": "drill", "isActiveLevel": true, "cost": 20,
                "totalValue": 15, "multiplierGain": 1, "totalAmount": 2, "totalRate": 1 },
              { "itemId": "bench", "isActiveLevel": true, "isDefaultState": true,
                "totalValue": 1, "multiplierGain": 0.25, "totalAmount": 1 }])");
    }

    void BootWithUpgrades() {
        Boot();
        GetGame().AddUpgrade<Game::MetaDataStorageIdleAreaEntrance>(Recruits, AreaClass::Area_Fake1);
    }

    // Reads the save and not the game, so the test sees what the next run will start from.
    static double SavedAverage() { return GetSave().GetDouble("OfflineEarnings120sMovingAverage"); }

    static constexpr AreaId Recruits = AreaId::Area_Recruit_01;
};

TEST_F(IncomeTest, AnAreasNumbersAreItsRowsPlusItsUpgradesAtTheirLevelsInTheCurrentWorld) {
    BootWithUpgrades();
    auto& game = GetGame();
    struct Numbers {
        double value, valueWithoutVideoBonus, capacity, rate;
    };
    const auto numbers = [&] {
        return Numbers{game.GetAreaProductValue(Recruits), game.GetAreaProductValue(Recruits, false),
                       game.GetAreaCapacity(Recruits), game.GetAreaProcessingRate(Recruits)};
    };
    // Comparing doubles exactly works here because the inputs and results are exact in binary: 16
    // * 1.75 is 28 and 26 * 2.25 is 58.5.
    const auto expect = [&](const Numbers& expected, const char* when) {
        const Numbers actual = numbers();
        EXPECT_EQ(actual.value, expected.value) << when;
        EXPECT_EQ(actual.valueWithoutVideoBonus, expected.valueWithoutVideoBonus) << when;
        EXPECT_EQ(actual.capacity, expected.capacity) << when;
        EXPECT_EQ(actual.rate, expected.rate) << when;
    };

    // (base + each upgrade's value) * (1 + each upgrade's multiplier gain) * the money multiplier.
    expect({(10 + 5 + 1) * 1.75, (10 + 5 + 1) * 1.75, 3 + 1 + 1, 2.25}, "at the default levels");
    EXPECT_EQ(game.GetAreaInitialFrequency(Recruits), 0.5);
    EXPECT_EQ(game.GetAreaQueueSize(Recruits), 4);

    // A balance of 100 covers either of the drill's costs, 10 or 20.
    game.SetCurrency(100);
    game.Upgrade("drill", Recruits, false);
    expect({(10 + 15 + 1) * 2.25, (10 + 15 + 1) * 2.25, 3 + 2 + 1, 3}, "with the drill a level up");

    game.GetIapManager()->SetDoubleMoneyPurchased(true);
    expect({(10 + 15 + 1) * 2.25 * 2, (10 + 15 + 1) * 2.25 * 2, 6, 3}, "with double money");

    // Levels belong to a world but the purchase does not: world 1 has the drill at its default
    // level, and its value of 28 is still doubled to 56.
    game.SelectWorld(1);
    expect({(10 + 5 + 1) * 1.75 * 2, (10 + 5 + 1) * 1.75 * 2, 5, 2.25}, "in a world where nothing was bought");

    const AreaId withoutRow = AreaId::Area_Worker_01;
    EXPECT_THROW(game.GetAreaProductValue(withoutRow), Base::KeyNotFoundError);
    EXPECT_THROW(game.GetAreaCapacity(withoutRow), Base::KeyNotFoundError);
    EXPECT_THROW(game.GetAreaProcessingRate(withoutRow), Base::KeyNotFoundError);
    EXPECT_THROW(game.GetAreaInitialFrequency(withoutRow), Base::KeyNotFoundError);
    EXPECT_THROW(game.GetAreaQueueSize(withoutRow), Base::KeyNotFoundError);
}

/// The average is of the last twelve periods of two minutes, and a new run starts with all twelve at the saved one.
TEST_F(IncomeTest, EveryTwoMinutesTheEarningsJoinASavedAverageOfTheLastTwelve) {
    BootWithUpgrades();
    auto& game = GetGame();
    const double drillValue = game.GetUpgradeProductValue(Recruits, "drill");
    ASSERT_EQ(drillValue, 5);

    // 24 products at 5 each earn 120, and with the other eleven periods at zero the average is 10.
    // Waiting for the saved value to change finds the end of a period, from which the steps below
    // are counted.
    game.ProcessProduct(Recruits, 24, nullptr, 0, "drill");
    ASSERT_TRUE(StepUntil([] { return SavedAverage() != 0; }, 121));
    EXPECT_EQ(SavedAverage(), 120.0 / 12);

    game.ProcessProduct(Recruits, 48, nullptr, 0, "drill");
    // 119 seconds stay just inside the period and two more cross its end. The 48 products add 240,
    // which makes the average 360 / 12 = 30.
    StepSeconds(119);
    EXPECT_EQ(SavedAverage(), 120.0 / 12) << "Not before the period has ended";
    StepSeconds(2);
    EXPECT_EQ(SavedAverage(), (120.0 + 240) / 12) << "Each period's earnings count once";

    Reload();
    // The new run starts from twelve periods of 30. An empty one pushes out a single 30, leaving
    // 330 / 12 = 27.5.
    ASSERT_TRUE(StepUntil([] { return SavedAverage() != 30; }, 121));
    EXPECT_EQ(SavedAverage(), 30.0 * 11 / 12) << "A period without earnings";
}

}  // namespace
}  // namespace Testing
