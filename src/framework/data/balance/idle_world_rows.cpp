/*
 * Maps the game-wide settings, the worlds and the zones to their sheets. The two globals rows are
 * marked as single elements, so each describes one set of values and not a list. Worlds and zones
 * both extend MetaDataStorageIdleModifier, which describes the long run of multiplier columns once
 * for the two sheets. GetDisplayName gives fixed text for the globals, the world's own name for a
 * world, and a number for a zone.
 */
#include "framework/data/balance/idle_world_rows.h"

#include <limits>

#include <fmt/format.h>

#include "base/field_range.h"
#include "framework/data/sheets/sheet_attributes.h"

namespace Template {

using Quorbit::DataManagement::ColumnAttribute;
using Quorbit::DataManagement::OptionalColumnAttribute;
using Quorbit::DataManagement::PreserveCaseAttribute;
using Quorbit::DataManagement::SheetAttribute;
using Quorbit::DataManagement::SingleElementAttribute;

// The first string of a field repeats the member's name and the column attribute holds the sheet's
// header. The two can differ widely: offlineDurationForOneHardCurrency is read from "HC to Time
// Conversion". Keep each header exactly as the sheet spells it, even where the spelling looks
// unusual.
void MetaDataStorageIdleGlobals::Describe(Base::TypeBuilder<MetaDataStorageIdleGlobals>& type) {
    using Self = MetaDataStorageIdleGlobals;
    // The minimum and maximum offline times are the only fields here with a range. It starts at 0,
    // which rules out negative times, and ends at the largest int, so for an int only the lower
    // bound can fail. The two are checked separately and never against each other, so a minimum of
    // 600 with a maximum of 60 passes both ranges. The managed maximum has no range of its own.
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(SheetAttribute("Globals"))
        .Mark(SingleElementAttribute())
        .Field("cycleTime", &Self::cycleTime, ColumnAttribute("Cycle Time"), OptionalColumnAttribute())
        .Field("minimumOfflineTime", &Self::minimumOfflineTime, ColumnAttribute("Minimum Offline Time"),
               Base::InRange(0, std::numeric_limits<int>::max()))
        .Field("maximumOfflineTime", &Self::maximumOfflineTime, ColumnAttribute("Maximum Offline Time"),
               Base::InRange(0, std::numeric_limits<int>::max()))
        .Field("maximumManagedOfflineTime", &Self::maximumManagedOfflineTime,
               ColumnAttribute("Maximum Managed Offline Time"))
        .Field("offlineAdvertMultiplier", &Self::offlineAdvertMultiplier, ColumnAttribute("Offline Advert Multiplier"))
        .Field("offlineEarningsModifier", &Self::offlineEarningsModifier, ColumnAttribute("Offline Earnings Modifier"))
        .Field("offlineEarningsModifierTemp", &Self::offlineEarningsModifierTemp,
               ColumnAttribute("Offline Earnings Modifier (TEMP)"))
        .Field("minOfflineEarningPerSecond", &Self::minOfflineEarningPerSecond,
               ColumnAttribute("Min Offline Earnings /s"))
        .Field("bankCollectAdvertMultiplier", &Self::bankCollectAdvertMultiplier,
               ColumnAttribute("Bank Collect Advert Multiplier"), OptionalColumnAttribute())
        .Field("minimumOpportunityLockout", &Self::minimumOpportunityLockout,
               ColumnAttribute("Minimum Opportunity Lockout"))
        .Field("useWorldId", &Self::useWorldId, ColumnAttribute("Use World ID"), OptionalColumnAttribute())
        .Field("graduationEarnMultiplier", &Self::graduationEarnMultiplier,
               ColumnAttribute("Graduation Earn Multiplier"), OptionalColumnAttribute())
        .Field("busArrivalTime", &Self::busArrivalTime, ColumnAttribute("Bus Arrival Time"), OptionalColumnAttribute())
        .Field("busExitTime", &Self::busExitTime, ColumnAttribute("Bus Exit Time"), OptionalColumnAttribute())
        .Field("spinsPerDay", &Self::spinsPerDay, ColumnAttribute("Spins Per Day"), OptionalColumnAttribute())
        .Field("spinRewardMultiplier", &Self::spinRewardMultiplier, ColumnAttribute("Spin Reward Multipler"),
               OptionalColumnAttribute())
        .Field("contructionTimeBase", &Self::contructionTimeBase, ColumnAttribute("Construction Time Base"))
        .Field("contstructionTimeCostBase", &Self::contstructionTimeCostBase,
               ColumnAttribute("Construction Time Cost Base"))
        .Field("offlineDurationForOneHardCurrency", &Self::offlineDurationForOneHardCurrency,
               ColumnAttribute("HC to Time Conversion"))
        .Field("surveyHardCurrencyReward", &Self::surveyHardCurrencyReward,
               ColumnAttribute("Survey Hard Currency Reward"));
}

// The index and the list are not needed, since the sheet holds a single element.
std::string MetaDataStorageIdleGlobals::GetDisplayName(int, const List&) const {
    return "Globals";
}

// A second, smaller set of globals with a sheet of its own. None of its four columns is marked
// optional, unlike several in the Globals sheet.
void MetaDataStorageIdleGameGlobals::Describe(Base::TypeBuilder<MetaDataStorageIdleGameGlobals>& type) {
    using Self = MetaDataStorageIdleGameGlobals;
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(SheetAttribute("Game Globals"))
        .Mark(SingleElementAttribute())
        .Field("baseBonusCustomerSatisfactionTriggerChance", &Self::baseBonusCustomerSatisfactionTriggerChance,
               ColumnAttribute("Base Bonus Customer Satisfaction Trigger Chance"))
        .Field("bonusCustomerSatisfactionValue", &Self::bonusCustomerSatisfactionValue,
               ColumnAttribute("Bonus Customer Satisfaction Value"))
        .Field("baseExcellenceService", &Self::baseExcellenceService, ColumnAttribute("Base Excellence Service"))
        .Field("baseExcellenceMultiplier", &Self::baseExcellenceMultiplier,
               ColumnAttribute("Base Excellence Multiplier"));
}

// Differs from the "Globals" label of the other row, so the two can be told apart where both are
// listed.
std::string MetaDataStorageIdleGameGlobals::GetDisplayName(int, const List&) const {
    return "Game Globals";
}

// Describes the columns that worlds and zones have in common and names no sheet. No column is
// marked optional, so a column added here is expected in the Worlds sheet and in the Zones sheet
// alike, unless it gets that mark.
void MetaDataStorageIdleModifier::Describe(Base::TypeBuilder<MetaDataStorageIdleModifier>& type) {
    using Self = MetaDataStorageIdleModifier;
    // Most stations have a rate multiplier and separate multipliers for the cost of rate and
    // capacity. The headers without "Cost" belong to the rate itself, so "Input Rate" and "Input
    // Rate Cost" fill different members. Processing breaks the pattern: its rate is read from
    // "Processing Speed", its rate cost from "Processing Cost", and its capacities are shortened
    // to "Cap".
    type.Extends<MetaDataStorageNodeIdle>()
        .Field("unlockLevel", &Self::unlockLevel, ColumnAttribute("Unlock Level"))
        .Field("inputRateMultiplier", &Self::inputRateMultiplier, ColumnAttribute("Input Rate"))
        .Field("inputRateCostMultiplier", &Self::inputRateCostMultiplier, ColumnAttribute("Input Rate Cost"))
        .Field("inputCapacity1CostMultiplier", &Self::inputCapacity1CostMultiplier,
               ColumnAttribute("Input Capacity 1 Cost"))
        .Field("inputCapacity2CostMultiplier", &Self::inputCapacity2CostMultiplier,
               ColumnAttribute("Input Capacity 2 Cost"))
        .Field("productValueMultiplier", &Self::productValueMultiplier, ColumnAttribute("Product Value"))
        .Field("productCostMultiplier", &Self::productCostMultiplier, ColumnAttribute("Product Cost"))
        .Field("processingRateMultiplier", &Self::processingRateMultiplier, ColumnAttribute("Processing Speed"))
        .Field("processingCostMultiplier", &Self::processingCostMultiplier, ColumnAttribute("Processing Cost"))
        .Field("processingCapacity1CostMultiplier", &Self::processingCapacity1CostMultiplier,
               ColumnAttribute("Processing Cap 1 Cost"))
        .Field("processingCapacity2CostMultiplier", &Self::processingCapacity2CostMultiplier,
               ColumnAttribute("Processing Cap 2 Cost"))
        .Field("outputRateMultiplier", &Self::outputRateMultiplier, ColumnAttribute("Output Rate"))
        .Field("outputRateCostMultiplier", &Self::outputRateCostMultiplier, ColumnAttribute("Output Rate Cost"))
        .Field("outputCapacity1CostMultiplier", &Self::outputCapacity1CostMultiplier,
               ColumnAttribute("Output Capacity 1 Cost"))
        .Field("outputCapacity2CostMultiplier", &Self::outputCapacity2CostMultiplier,
               ColumnAttribute("Output Capacity 2 Cost"))
        .Field("deliveryRateMultiplier", &Self::deliveryRateMultiplier, ColumnAttribute("Delivery Rate"))
        .Field("deliveryRateCostMultiplier", &Self::deliveryRateCostMultiplier, ColumnAttribute("Delivery Rate Cost"))
        .Field("deliveryCapacity1CostMultiplier", &Self::deliveryCapacity1CostMultiplier,
               ColumnAttribute("Delivery Capacity 1 Cost"))
        .Field("deliveryCapacity2CostMultiplier", &Self::deliveryCapacity2CostMultiplier,
               ColumnAttribute("Delivery Capacity 2 Cost"));
}

// Extends the modifier row and not the node directly. That is what adds the unlock level and the
// multipliers to the world's own columns.
void MetaDataStorageIdleWorld::Describe(Base::TypeBuilder<MetaDataStorageIdleWorld>& type) {
    using Self = MetaDataStorageIdleWorld;
    // The columns marked to preserve case are the unlock dependency and the currency prefixes and
    // suffix, where upper and lower case can matter. The ID, the dependency, the unlock cost and
    // the suffix are also marked optional, so a starting world can do without a cost or a
    // dependency. Both prefixes are not optional, though the suffix is.
    type.Extends<MetaDataStorageIdleModifier>()
        .Mark(SheetAttribute("Worlds"))
        .Field("world", &Self::world, ColumnAttribute("World"))
        .Field("id", &Self::id, ColumnAttribute("ID"), OptionalColumnAttribute())
        .Field("unlockDependency", &Self::unlockDependency, ColumnAttribute("Unlock Dependency"),
               OptionalColumnAttribute(), PreserveCaseAttribute())
        .Field("unlockCost", &Self::unlockCost, ColumnAttribute("Unlock Cost"), OptionalColumnAttribute())
        .Field("currencyPrefix", &Self::currencyPrefix, ColumnAttribute("Currency Prefix"), PreserveCaseAttribute())
        .Field("currencySuffix", &Self::currencySuffix, ColumnAttribute("Currency Suffix"), PreserveCaseAttribute(),
               OptionalColumnAttribute())
        .Field("hardCurrencyPrefix", &Self::hardCurrencyPrefix, ColumnAttribute("Hard Currency Prefix"),
               PreserveCaseAttribute())
        .Field("initialCurrency", &Self::initialCurrency, ColumnAttribute("Initial Currency"))
        .Field("initialHardCurrency", &Self::initialHardCurrency, ColumnAttribute("Initial hard Currency"));
}

// Uses the world column and not the ID, which is marked optional and so may not be there.
std::string MetaDataStorageIdleWorld::GetDisplayName(int, const List&) const {
    return world;
}

// Adds a single column to the shared modifiers. A zone has no name or ID among its own fields,
// which is why its label has to come from the index.
void MetaDataStorageIdleZone::Describe(Base::TypeBuilder<MetaDataStorageIdleZone>& type) {
    using Self = MetaDataStorageIdleZone;
    type.Extends<MetaDataStorageIdleModifier>()
        .Mark(SheetAttribute("Zones"))
        .Field("cost", &Self::cost, ColumnAttribute("Cost"));
}

// The index is printed unchanged, so index 0 gives "Zone 0". The label follows the row's position
// and changes when rows are moved, so it should not be stored as a key.
std::string MetaDataStorageIdleZone::GetDisplayName(int index, const List&) const {
    return fmt::format("Zone {}", index);
}

}  // namespace Template
