/*
 * Boots a game on rows that scale particular stations, and checks the multipliers it gives for
 * worlds, zones, gates and an area's medal. World and zone factors are looked up by upgrade and
 * index; a missing factor counts as 1, but some upgrades are refused with an exception. The medal
 * test writes levels straight into the save and then selects each world in turn, to show which
 * world's level is used.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "framework/data/balance/idle_area_rows.h"
#include "framework/data/balance/idle_upgrade_rows.h"
#include "support/game/game_test.h"

namespace Testing {
namespace {

using Template::AreaClass;
using Template::AreaId;
using Template::IdleUpgrade;

/// The second world and the second zone scale some stations; two areas have gates; the first recruit area has a
/// medal that raises the hard-currency multiplier, and whose levels after the first are bought with hard currency.
class ModifiersTest : public GameTest {
protected:
    ModifiersTest() {
        // The world and zone factors are different primes, so a lookup that read the wrong column
        // could not give the expected number by chance. The first world and the first zone name no
        // factors and so scale by 1.
        SetRows("Data/balance", R"(
            "MetaDataStorageIdleWorld": [
              { "world": "Camp" },
              { "world": "Desert", "inputRateMultiplier": 2, "productValueMultiplier": 3, "productCostMultiplier": 5 }],
            "MetaDataStorageIdleZone": [{}, { "processingRateMultiplier": 7, "deliveryCapacity2CostMultiplier": 11 }],
            "MetaDataStorageIdleInput3Modifier": [{ "id": "Area_Worker_01" }, { "id": "Area_Recruit_01" }],
            "MetaDataStorageIdleAreasList": [{ "areaId": "Area_Recruit_01" }],
            "MetaDataStorageIdleAreaEntrance": [
              { "itemId": "medal", "isActiveLevel": true, "cost": 1 },
              { "itemId": "medal", "isActiveLevel": true, "isHardCurrencyCost": true, "cost": 2, "multiplierGain": 0.5 },
              { "itemId": "medal", "isActiveLevel": true, "isHardCurrencyCost": true, "multiplierGain": 1.5 }])");
    }

    static constexpr AreaId Medal = AreaId::Area_Recruit_01;
};

TEST_F(ModifiersTest, WorldsAndZonesScaleTheStationsThatTheirColumnsName) {
    Boot();
    const auto& game = GetGame();
    struct Case {
        const char* what;
        // A pointer to a member of IdleModifiers can be called on the game because the game
        // derives from that class, which lets one table cover all the lookups.
        double (Template::IdleModifiers::*multiplier)(IdleUpgrade, int) const;
        IdleUpgrade upgrade;
        int index;
        double expected;
    };
    using Modifiers = Template::IdleModifiers;
    const Case cases[] = {
        {"world rate", &Modifiers::GetWorldRateMuliplier, IdleUpgrade::InputRate, 1, 2},
        {"first world's rate", &Modifiers::GetWorldRateMuliplier, IdleUpgrade::InputRate, 0, 1},
        {"world value", &Modifiers::GetWorldValueMuliplier, IdleUpgrade::Product, 1, 3},
        {"world cost", &Modifiers::GetWorldCostMuliplier, IdleUpgrade::Product, 1, 5},
        {"a cost without a column", &Modifiers::GetWorldCostMuliplier, IdleUpgrade::Input3Rate, 1, 1},
        {"zone rate", &Modifiers::GetZoneRateMuliplier, IdleUpgrade::ProcessingRate, 1, 7},
        {"zone cost", &Modifiers::GetZoneCostMuliplier, IdleUpgrade::DeliveryCapacity2, 1, 11},
        {"first zone's cost", &Modifiers::GetZoneCostMuliplier, IdleUpgrade::DeliveryCapacity2, 0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ((game.*c.multiplier)(c.upgrade, c.index), c.expected) << c.what;

    // Asking for the rate of an upgrade that has none is an error, unlike the cost without a
    // column above, which is simply 1.
    EXPECT_THAT([&] { game.GetWorldRateMuliplier(IdleUpgrade::Product, 1); },
                testing::ThrowsMessage<Base::InvalidOperationError>("Cannot get the rate multiplier for: Product"));
    EXPECT_THROW(game.GetZoneValueMuliplier(IdleUpgrade::InputRate, 1), Base::InvalidOperationError);
}

TEST_F(ModifiersTest, WithoutZonesNoZoneScalesAnything) {
    // Set before Boot, this leaves a single zone, which counts as having none: its factor of 7 is
    // ignored, and even index 5, past the list, gives 1. The value lookup for InputRate, which
    // throws when there are two zones, gives 1 as well.
    SetRows("Data/balance", R"("MetaDataStorageIdleZone": [{ "processingRateMultiplier": 7 }])");
    Boot();
    const auto& game = GetGame();
    EXPECT_EQ(game.GetZoneRateMuliplier(IdleUpgrade::ProcessingRate, 0), 1);
    EXPECT_EQ(game.GetZoneValueMuliplier(IdleUpgrade::InputRate, 0), 1) << "Not even asked";
    EXPECT_EQ(game.GetZoneCostMuliplier(IdleUpgrade::ProcessingRate, 5), 1);
}

TEST_F(ModifiersTest, GatesAreFoundByTheirAreaOrTheirPlace) {
    Boot();
    const auto& game = GetGame();
    ASSERT_TRUE(game.GetGateModifier("Area_Recruit_01"));
    EXPECT_EQ(game.GetGateModifier("Area_Recruit_01")->id, AreaId::Area_Recruit_01);
    // A gate's place is its row's position in the sheet, counted from 0, so Area_Worker_01 comes
    // first.
    EXPECT_EQ(game.GetGateModifier(0)->id, AreaId::Area_Worker_01);
    EXPECT_FALSE(game.GetGateModifier("Area_Recruit_02"));
    // These are the places just outside the two gates. A bad place throws, while an area without a
    // gate gives an empty result.
    for (const int missing : {-1, 2}) {
        EXPECT_THAT([&] { game.GetGateModifier(missing); }, testing::ThrowsMessage<Base::ArgumentOutOfRangeError>(
                                                                "There is no gate " + std::to_string(missing)));
    }
}

TEST_F(ModifiersTest, AnAreasMultiplierUpgradeCountsTheLevelThatEveryWorldShares) {
    Boot();
    auto& game = GetGame();
    game.AddUpgrade<Game::MetaDataStorageIdleAreaEntrance>(Medal, AreaClass::Area_Fake1);
    // Writes the level under the given world's key directly, so no cost has to be paid in either
    // currency.
    const auto store = [&](int world, int level) {
        GetSave().SetInt(game.GetUpgradeLevelKey("medal", Medal, world, 0), level);
    };
    // The level picks the medal's row, and the multiplier is 1 plus that row's gain: 1 + 0, 1 +
    // 0.5, 1 + 1.5. Gains are not summed over the levels, or level 2 would give 3.
    struct Case {
        int sharedLevel;
        double now;
        double next;
    };
    // The next level stops at the last.
    for (const Case& c : {Case{0, 1, 1.5}, Case{1, 1.5, 2.5}, Case{2, 2.5, 2.5}}) {
        SCOPED_TRACE(c.sharedLevel);
        store(0, c.sharedLevel);
        // World 1 stays at level 0, so if the multiplier followed the selected world, the second
        // pass would give 1 instead of 1.5 or 2.5.
        store(1, 0);
        for (const int world : {0, 1}) {
            game.SelectWorld(world);
            EXPECT_EQ(game.GetHardCurrencyMultiplier(Medal, "medal"), c.now);
            EXPECT_EQ(game.GetNextLevelHardCurrencyMultiplier(Medal, "medal"), c.next);
        }
    }
    EXPECT_EQ(game.GetHardCurrencyMultiplier("walkspeed"), 1) << "No item names it";
}

}  // namespace
}  // namespace Testing
