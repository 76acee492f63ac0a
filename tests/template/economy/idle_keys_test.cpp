/*
 * Runs the same key checks twice, with the sheet's useWorldId off and on, because that flag
 * decides how a world's values are named in the save. The constructor puts the flag into the
 * balance rows before the game boots, and the test compares the game's keys with names spelled out
 * in full. Currency, upgrade, gate and area keys carry a world suffix, while the world key and the
 * hard-currency item's level do without one.
 */
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/data/balance/idle_upgrade_rows.h"
#include "support/game/game_test.h"
#include "template/economy/idle_save_keys.h"

namespace Testing {
namespace {

using Template::AreaId;

/// Two worlds with ids, which name their keys only when the sheet says so.
class IdleKeysTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    IdleKeysTest() {
        // Doubled braces are literal ones to fmt, so the single {} is the only placeholder. A bool
        // is formatted as true or false, which is valid JSON as it stands.
        SetRows("Data/balance", fmt::format(R"(
            "MetaDataStorageIdleGlobals": [{{ "useWorldId": {} }}],
            "MetaDataStorageIdleWorld": [{{ "world": "Camp", "id": "camp" }}, {{ "world": "Desert", "id": "desert" }}],
            "MetaDataStorageIdleHardCurrencyItem": [{{ "id": "boots", "levelList": [{{ "multiplier": 1 }}] }}])",
                                            UsesWorldId()));
    }

    static bool UsesWorldId() { return GetParam(); }
};

TEST_P(IdleKeysTest, EachWorldsValuesAreSavedUnderItsNumberOrItsIdAndSharedOnesUnderNeither) {
    Boot();
    auto& game = GetGame();
    struct Case {
        int world;
        std::string suffix;
    };
    // A world past the sheet's last has no id to use.
    const Case cases[] = {{0, UsesWorldId() ? "camp" : "_0"}, {1, UsesWorldId() ? "desert" : "_1"}, {2, "_2"}};
    for (const auto& [world, suffix] : cases) {
        SCOPED_TRACE(world);
        EXPECT_EQ(game.GetKeySuffix(world), suffix);
        EXPECT_EQ(game.GetSaveKeys(world).prefix, "IdleGameManager");
        // An id is appended without a separator: world 1's balance is
        // IdleGameManager_SoftCurrencydesert with ids and IdleGameManager_SoftCurrency_1 without.
        EXPECT_EQ(game.GetCurrencyKey(world), "IdleGameManager_SoftCurrency" + suffix);
        EXPECT_EQ(game.GetInvalidDeferredCurrencyKey(world), "IdleGameManager_DeferredCurrency" + suffix);
        EXPECT_EQ(game.GetWorldKey("Upgrade", AreaId::Entrance, world), "IdleGameManager_Upgrade_Entrance" + suffix);
        // The zone comes after the world's suffix, so world 0 gives IdleGameManager_Gate_0_3 or
        // IdleGameManager_Gatecamp_3.
        EXPECT_EQ(game.GetWorldZoneKey("Gate", world, 3), "IdleGameManager_Gate" + suffix + "_3");
        EXPECT_EQ(game.GetAreaUnlockedKey(AreaId::Area_Recruit_01, world),
                  game.GetAreaUnlockedKey("Area_Recruit_01", world));
        EXPECT_EQ(game.GetAreaUnlockedTimeKey(AreaId::Area_Recruit_01, world),
                  "IdleGameManager_IdleGameManager_AreaUnlockedTime__Area_Recruit_01" + suffix);
        for (const int zone : {0, 2}) {
            EXPECT_EQ(game.GetUpgradeLevelKey("drill", AreaId::Entrance, world, zone),
                      "IdleGameManager_Entrance_drill" + suffix + "_0")
                << "The same in every zone";
        }
    }
    EXPECT_EQ(game.GetKey("World"), "IdleGameManager_World");
    EXPECT_EQ(game.GetHardCurrencyItemLevelKey(*game.GetHardCurrencyItemList().at(0)),
              "IdleGameManager_HardCurrencyItemLevel_boots");

    game.SetCurrency(42);
    EXPECT_EQ(GetSave().GetDouble(game.GetCurrencyKey(0)), 42) << "The balance is written under its key";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWorldIds, IdleKeysTest, testing::Bool());

}  // namespace
}  // namespace Testing
