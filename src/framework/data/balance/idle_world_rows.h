/*
 * Holds the rows that tune the idle economy as a whole and in single worlds and zones. They are
 * plain data with public fields and no getters: Describe presents a class to the type builder, and
 * GetDisplayName labels a row within its list. World and zone rows inherit one block of
 * multipliers, so a field added to that block becomes a member of both. The initialisers give the
 * state of a row before any content is written into it.
 */
#pragma once

#include <string>

#include "framework/data/balance/meta_data_storage_node_idle.h"

namespace Template {

/// The tuning of the idle economy as a whole, in one row. Times are in seconds.
class MetaDataStorageIdleGlobals : public MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleGlobals>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;

    float cycleTime = 0;
    int minimumOfflineTime = 0;
    int maximumOfflineTime = 0;
    int maximumManagedOfflineTime = 0;
    double offlineAdvertMultiplier = 0;
    double offlineEarningsModifier = 0;
    double offlineEarningsModifierTemp = 0;
    double minOfflineEarningPerSecond = 0;
    double bankCollectAdvertMultiplier = 3;
    int minimumOpportunityLockout = 0;
    bool useWorldId = false;
    double graduationEarnMultiplier = 0.1;
    float busArrivalTime = 7.8f;
    float busExitTime = 8;
    int spinsPerDay = 3;
    int spinRewardMultiplier = 2;
    float contructionTimeBase = 1;
    int contstructionTimeCostBase = 1;
    int offlineDurationForOneHardCurrency = 0;
    double surveyHardCurrencyReward = 500;
};

/// The tuning that belongs to this game alone, in one row.
class MetaDataStorageIdleGameGlobals : public MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleGameGlobals>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;

    float baseBonusCustomerSatisfactionTriggerChance = 0;
    float bonusCustomerSatisfactionValue = 0;
    float baseExcellenceService = 0;
    float baseExcellenceMultiplier = 0;
};

/// The multipliers that a world or a zone applies to every kind of station.
class MetaDataStorageIdleModifier : public MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleModifier>& type);

    int unlockLevel = 0;
    // From here down the factors start at 1, which leaves a figure as it is: 250 * 1 is 250. A new
    // multiplier must start at 1 too, since 0 would wipe out whatever it is applied to.
    double inputRateMultiplier = 1;
    double inputRateCostMultiplier = 1;
    double inputCapacity1CostMultiplier = 1;
    double inputCapacity2CostMultiplier = 1;
    double productValueMultiplier = 1;
    double productCostMultiplier = 1;
    double processingRateMultiplier = 1;
    double processingCostMultiplier = 1;
    double processingCapacity1CostMultiplier = 1;
    double processingCapacity2CostMultiplier = 1;
    double outputRateMultiplier = 1;
    double outputRateCostMultiplier = 1;
    double outputCapacity1CostMultiplier = 1;
    double outputCapacity2CostMultiplier = 1;
    double deliveryRateMultiplier = 1;
    double deliveryRateCostMultiplier = 1;
    double deliveryCapacity1CostMultiplier = 1;
    double deliveryCapacity2CostMultiplier = 1;

protected:
    // Protected, so that a modifier exists only as the base of another row and cannot be created
    // by itself.
    MetaDataStorageIdleModifier() = default;
};

/// One world, with its currencies.
class MetaDataStorageIdleWorld : public MetaDataStorageIdleModifier {
public:
    // Static, so it hides the Describe of the base class instead of overriding it. Each class
    // needs its own, because the builder is typed by class.
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleWorld>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;

    std::string world;
    std::string id;
    std::string unlockDependency;
    double unlockCost = 0;
    std::string currencyPrefix = "$";
    std::string currencySuffix;
    // In UTF-8 this sign takes two bytes, so the size of the string is not its number of
    // characters.
    std::string hardCurrencyPrefix = "£";
    double initialCurrency = 0;
    double initialHardCurrency = 0;
};

/// One zone of a world.
class MetaDataStorageIdleZone : public MetaDataStorageIdleModifier {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleZone>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;

    double cost = 0;
};

}  // namespace Template
