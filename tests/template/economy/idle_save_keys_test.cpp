/*
 * Pins the exact strings that IdleSaveKeys builds from a prefix and a world suffix, without
 * booting a game. A value is found again only under the name it was written with, so a changed
 * separator would leave existing progress unread.
 */
#include "template/economy/idle_save_keys.h"

#include <gtest/gtest.h>

namespace Template {
namespace {

// Saves of earlier versions use exactly these names.
TEST(IdleSaveKeysTest, NamesEachValueAsSavesAlreadyHoldIt) {
    const std::string campId = "camp";
    // World 0 is run with both of its suffixes, _0 from a null id and camp from a given one.
    for (const IdleSaveKeys& keys : {IdleSaveKeys{"IdleGameManager", IdleSaveKeys::GetWorldSuffix(0, nullptr)},
                                     IdleSaveKeys{"IdleGameManager", IdleSaveKeys::GetWorldSuffix(0, &campId)}}) {
        const std::string& suffix = keys.worldSuffix;
        SCOPED_TRACE(suffix);
        EXPECT_EQ(keys.GetKey("World"), "IdleGameManager_World");
        EXPECT_EQ(keys.GetWorldKey("SoftCurrency"), "IdleGameManager_SoftCurrency" + suffix);
        EXPECT_EQ(keys.GetWorldKey("Upgrade", "Entrance"), "IdleGameManager_Upgrade_Entrance" + suffix);
        EXPECT_EQ(keys.GetWorldZoneKey("Gate", 3), "IdleGameManager_Gate" + suffix + "_3");
        // The repeated prefix, and the double underscore in the area keys below, are part of the
        // stored names and must stay.
        EXPECT_EQ(keys.GetZoneUnlockedKey(2), "IdleGameManager_IdleGameManager_ZoneUnlocked_2" + suffix);
        EXPECT_EQ(keys.GetAreaUnlockedKey("Area_Recruit_01"),
                  "IdleGameManager_IdleGameManager_AreaUnlocked__Area_Recruit_01" + suffix);
        EXPECT_EQ(keys.GetAreaUnlockedTimeKey("Area_Recruit_01"),
                  "IdleGameManager_IdleGameManager_AreaUnlockedTime__Area_Recruit_01" + suffix);
        EXPECT_EQ(keys.GetUpgradeLevelKey("Entrance", "queue"), "IdleGameManager_Entrance_queue" + suffix + "_0");
        EXPECT_EQ(keys.GetHardCurrencyItemLevelKey("boots"), "IdleGameManager_HardCurrencyItemLevel_boots");
    }
}

TEST(IdleSaveKeysTest, AWorldIsNumberedUnlessItsIdIsUsed) {
    const std::string id = "desert";
    EXPECT_EQ(IdleSaveKeys::GetWorldSuffix(0, nullptr), "_0");
    EXPECT_EQ(IdleSaveKeys::GetWorldSuffix(12, nullptr), "_12");
    // The id replaces the whole suffix, underscore included.
    EXPECT_EQ(IdleSaveKeys::GetWorldSuffix(1, &id), "desert");
}

}  // namespace
}  // namespace Template
