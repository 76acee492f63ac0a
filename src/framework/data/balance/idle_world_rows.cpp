#include "framework/data/balance/idle_world_rows.h"

#include <fmt/format.h>

#include "framework/data/sheets/sheet_attributes.h"

namespace Template {

void MetaDataStorageIdleGlobals::Describe(Base::TypeBuilder<MetaDataStorageIdleGlobals>& type) {
    using Self = MetaDataStorageIdleGlobals;
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(Quorbit::DataManagement::SingleElementAttribute())
        .Field("cycleTime", &Self::cycleTime)
        .Field("minimumOfflineTime", &Self::minimumOfflineTime)
        .Field("maximumOfflineTime", &Self::maximumOfflineTime)
        .Field("maximumManagedOfflineTime", &Self::maximumManagedOfflineTime)
        .Field("offlineAdvertMultiplier", &Self::offlineAdvertMultiplier)
        .Field("offlineEarningsModifier", &Self::offlineEarningsModifier)
        .Field("offlineEarningsModifierTemp", &Self::offlineEarningsModifierTemp)
        .Field("minOfflineEarningPerSecond", &Self::minOfflineEarningPerSecond)
        .Field("bankCollectAdvertMultiplier", &Self::bankCollectAdvertMultiplier)
        .Field("minimumOpportunityLockout", &Self::minimumOpportunityLockout)
        .Field("useWorldId", &Self::useWorldId)
        .Field("graduationEarnMultiplier", &Self::graduationEarnMultiplier)
        .Field("busArrivalTime", &Self::busArrivalTime)
        .Field("busExitTime", &Self::busExitTime)
        .Field("spinsPerDay", &Self::spinsPerDay)
        .Field("spinRewardMultiplier", &Self::spinRewardMultiplier)
        .Field("contructionTimeBase", &Self::contructionTimeBase)
        .Field("contstructionTimeCostBase", &Self::contstructionTimeCostBase)
        .Field("offlineDurationForOneHardCurrency", &Self::offlineDurationForOneHardCurrency)
        .Field("surveyHardCurrencyReward", &Self::surveyHardCurrencyReward);
}

std::string MetaDataStorageIdleGlobals::GetDisplayName(int, const List&) const {
    return "Globals";
}

void MetaDataStorageIdleGameGlobals::Describe(Base::TypeBuilder<MetaDataStorageIdleGameGlobals>& type) {
    using Self = MetaDataStorageIdleGameGlobals;
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(Quorbit::DataManagement::SingleElementAttribute())
        .Field("baseBonusCustomerSatisfactionTriggerChance", &Self::baseBonusCustomerSatisfactionTriggerChance)
        .Field("bonusCustomerSatisfactionValue", &Self::bonusCustomerSatisfactionValue)
        .Field("baseExcellenceService", &Self::baseExcellenceService)
        .Field("baseExcellenceMultiplier", &Self::baseExcellenceMultiplier);
}

std::string MetaDataStorageIdleGameGlobals::GetDisplayName(int, const List&) const {
    return "Game Globals";
}

void MetaDataStorageIdleModifier::Describe(Base::TypeBuilder<MetaDataStorageIdleModifier>& type) {
    using Self = MetaDataStorageIdleModifier;
    type.Extends<MetaDataStorageNodeIdle>()
        .Field("unlockLevel", &Self::unlockLevel)
        .Field("inputRateMultiplier", &Self::inputRateMultiplier)
        .Field("inputRateCostMultiplier", &Self::inputRateCostMultiplier)
        .Field("inputCapacity1CostMultiplier", &Self::inputCapacity1CostMultiplier)
        .Field("inputCapacity2CostMultiplier", &Self::inputCapacity2CostMultiplier)
        .Field("productValueMultiplier", &Self::productValueMultiplier)
        .Field("productCostMultiplier", &Self::productCostMultiplier)
        .Field("processingRateMultiplier", &Self::processingRateMultiplier)
        .Field("processingCostMultiplier", &Self::processingCostMultiplier)
        .Field("processingCapacity1CostMultiplier", &Self::processingCapacity1CostMultiplier)
        .Field("processingCapacity2CostMultiplier", &Self::processingCapacity2CostMultiplier)
        .Field("outputRateMultiplier", &Self::outputRateMultiplier)
        .Field("outputRateCostMultiplier", &Self::outputRateCostMultiplier)
        .Field("outputCapacity1CostMultiplier", &Self::outputCapacity1CostMultiplier)
        .Field("outputCapacity2CostMultiplier", &Self::outputCapacity2CostMultiplier)
        .Field("deliveryRateMultiplier", &Self::deliveryRateMultiplier)
        .Field("deliveryRateCostMultiplier", &Self::deliveryRateCostMultiplier)
        .Field("deliveryCapacity1CostMultiplier", &Self::deliveryCapacity1CostMultiplier)
        .Field("deliveryCapacity2CostMultiplier", &Self::deliveryCapacity2CostMultiplier);
}

void MetaDataStorageIdleWorld::Describe(Base::TypeBuilder<MetaDataStorageIdleWorld>& type) {
    using Self = MetaDataStorageIdleWorld;
    type.Extends<MetaDataStorageIdleModifier>()
        .Field("world", &Self::world)
        .Field("id", &Self::id)
        .Field("unlockDependency", &Self::unlockDependency)
        .Field("unlockCost", &Self::unlockCost)
        .Field("currencyPrefix", &Self::currencyPrefix)
        .Field("currencySuffix", &Self::currencySuffix)
        .Field("hardCurrencyPrefix", &Self::hardCurrencyPrefix)
        .Field("initialCurrency", &Self::initialCurrency)
        .Field("initialHardCurrency", &Self::initialHardCurrency);
}

std::string MetaDataStorageIdleWorld::GetDisplayName(int, const List&) const {
    return world;
}

void MetaDataStorageIdleZone::Describe(Base::TypeBuilder<MetaDataStorageIdleZone>& type) {
    using Self = MetaDataStorageIdleZone;
    type.Extends<MetaDataStorageIdleModifier>().Field("cost", &Self::cost);
}

std::string MetaDataStorageIdleZone::GetDisplayName(int index, const List&) const {
    return fmt::format("Zone {}", index);
}

}  // namespace Template
