/*
 * Holds the row types for areas, achievements, upgrades and character actions as plain public
 * members with starting values. The static Describe of a type ties those members to sheet columns,
 * so a member added here stays at its starting value until it is described there too. The upgrade
 * columns sit in a base type that cannot be created freely, and a small derived type adds the
 * sheet and the display name.
 */
#pragma once

#include <string>

#include "framework/data/balance/achievement_enums.h"
#include "framework/data/balance/idle_enums.h"
#include "framework/data/balance/meta_data_storage_node_idle.h"
#include "framework/data/sheets/sheet_attributes.h"

namespace Template {

/// The multipliers and limits of one area.
class MetaDataStorageIdleAreasModifier : public MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleAreasModifier>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;

    AreaId areaId = AreaId::Area_Null;
    int unlockLevel = 0;
    double cost = 1;
    // The multipliers start at 1, the neutral factor, so one that is left unset changes nothing
    // when multiplied in; 0 would wipe out the product.
    double productValueMultiplier = 1;
    double productCostMultiplier = 1;
    double processingRateMultiplier = 1;
    double processingCostMultiplier = 1;
    double processingCapacity1CostMultiplier = 1;
    double processingCapacity2CostMultiplier = 1;
    int processingCapacity1Max = 1;
    int processingCapacity2Max = 1;
    double premiumProductMultiplier = 1;
    // A whole number, unlike the multipliers above, which are doubles: a factor of 1.5 cannot be
    // held here.
    int constructionTimeMultiplier = 1;
};

/// One achievement, with its rewards in soft and hard currency.
class MetaDataStorageIdleAchievement : public MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleAchievement>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;

    std::string id;
    Game::AchievementCharacterID characterID = Game::AchievementCharacterID::None;
    std::string genericDialogueID;
    std::string activeDialogueID;
    std::string completedDialogueID;
    Game::AchievementCondition condition = Game::AchievementCondition::Upgrade;
    Game::AchievementAction achievementAction = Game::AchievementAction::Unlock_Activity;
    AreaId areaID = AreaId::Area_Null;
    std::string itemName;
    int value = 0;
    // Lifetime as the start value means that progress made before the achievement began counts,
    // unless the row says Delta.
    Game::AchievementValueType achievementValueType = Game::AchievementValueType::Lifetime;
    // A double holds whole numbers exactly up to 2^53, far beyond the int range that Describe sets
    // for this reward.
    double scReward = 0;
    double hcReward = 0;
};

}  // namespace Template

namespace Game {

/// One area: what it costs to unlock, and the values that its upgrades start from.
class MetaDataStorageIdleAreasList : public Template::MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleAreasList>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;

    Template::AreaId areaId = Template::AreaId::Area_Null;
    Template::AreaClass areaClass = Template::AreaClass::Area_Fake1;
    double cost = 1;
    bool defaultUnlock = false;
    float valueCostModifier = 1;
    bool valueIsGlobal = false;
    double baseValue = 0;
    float rateCostModifier = 1;
    bool rateIsGlobal = false;
    double baseRate = 0;
    double fixedUseFrequency = 0;
    float capacityCostModifier = 1;
    bool capacityIsGlobal = false;
    double baseCapacity = 0;
    bool speedIsGlobal = false;
    int queueSize = 0;
};

/// One level of one item of an area.
class MetaDataStorageIdleAreaUpgrades : public Template::MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleAreaUpgrades>& type);

    std::string itemId;
    std::string genericItemId;
    int level = 0;
    bool isActiveLevel = false;
    bool isDefaultState = false;
    double cost = 0;
    bool isHardCurrencyCost = false;
    double valueGain = 0;
    double multiplierGain = 0;
    // Stored beside the gain and not derived from it, so changing valueGain in code leaves this
    // figure as it was. The same holds for the amount and rate totals.
    double totalValue = 0;
    double amountGain = 0;
    double totalAmount = 0;
    double rateGain = 0;
    double totalRate = 0;

protected:
    // Protected, so that rows are created through a derived type, which is what supplies the sheet
    // name.
    MetaDataStorageIdleAreaUpgrades() = default;
};

// Takes its columns from the upgrade base and names its sheet in the template argument. The type
// passes itself as the second argument, so a copy made for another sheet must change that argument
// along with the class name and the sheet name.
class MetaDataStorageIdleAreaEntrance
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleAreaUpgrades, MetaDataStorageIdleAreaEntrance,
                                                 "Upgrades - Entrance"> {
public:
    // The level is left out, so all levels of one item share a name.
    std::string GetDisplayName(int, const List&) const override { return itemId; }
};

/// The tuning of one thing that a character does.
class MetaDataStorageIdleNPCActions : public Template::MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleNPCActions>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;

    std::string actionID;
    std::string description;
    std::string liveFeed;
    bool consumesActionPoints = false;
    bool canBeInterrupted = false;
    bool interrupts = false;
    int drama = 0;
    int customerSatisfaction = 0;
    float earshotHorizontal = 0;
    float earshotVertical = 0;
};

}  // namespace Game
