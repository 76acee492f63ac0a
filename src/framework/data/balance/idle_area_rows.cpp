#include "framework/data/balance/idle_area_rows.h"

namespace Template {

void MetaDataStorageIdleAreasModifier::Describe(Base::TypeBuilder<MetaDataStorageIdleAreasModifier>& type) {
    using Self = MetaDataStorageIdleAreasModifier;
    type.Extends<MetaDataStorageNodeIdle>()
        .Field("areaId", &Self::areaId)
        .Field("unlockLevel", &Self::unlockLevel)
        .Field("cost", &Self::cost)
        .Field("productValueMultiplier", &Self::productValueMultiplier)
        .Field("productCostMultiplier", &Self::productCostMultiplier)
        .Field("processingRateMultiplier", &Self::processingRateMultiplier)
        .Field("processingCostMultiplier", &Self::processingCostMultiplier)
        .Field("processingCapacity1CostMultiplier", &Self::processingCapacity1CostMultiplier)
        .Field("processingCapacity2CostMultiplier", &Self::processingCapacity2CostMultiplier)
        .Field("processingCapacity1Max", &Self::processingCapacity1Max)
        .Field("processingCapacity2Max", &Self::processingCapacity2Max)
        .Field("premiumProductMultiplier", &Self::premiumProductMultiplier)
        .Field("constructionTimeMultiplier", &Self::constructionTimeMultiplier);
}

std::string MetaDataStorageIdleAreasModifier::GetDisplayName(int, const List&) const {
    return Base::NameOf(areaId);
}

void MetaDataStorageIdleAchievement::Describe(Base::TypeBuilder<MetaDataStorageIdleAchievement>& type) {
    using Self = MetaDataStorageIdleAchievement;
    type.Extends<MetaDataStorageNodeIdle>()
        .Field("id", &Self::id)
        .Field("characterID", &Self::characterID)
        .Field("genericDialogueID", &Self::genericDialogueID)
        .Field("activeDialogueID", &Self::activeDialogueID)
        .Field("completedDialogueID", &Self::completedDialogueID)
        .Field("condition", &Self::condition)
        .Field("achievementAction", &Self::achievementAction)
        .Field("areaID", &Self::areaID)
        .Field("itemName", &Self::itemName)
        .Field("value", &Self::value)
        .Field("achievementValueType", &Self::achievementValueType)
        .Field("scReward", &Self::scReward)
        .Field("hcReward", &Self::hcReward);
}

std::string MetaDataStorageIdleAchievement::GetDisplayName(int, const List&) const {
    return "Achievement_" + id;
}

}  // namespace Template

namespace Game {

void MetaDataStorageIdleAreasList::Describe(Base::TypeBuilder<MetaDataStorageIdleAreasList>& type) {
    using Self = MetaDataStorageIdleAreasList;
    type.Extends<Template::MetaDataStorageNodeIdle>()
        .Field("areaId", &Self::areaId)
        .Field("areaClass", &Self::areaClass)
        .Field("cost", &Self::cost)
        .Field("defaultUnlock", &Self::defaultUnlock)
        .Field("valueCostModifier", &Self::valueCostModifier)
        .Field("valueIsGlobal", &Self::valueIsGlobal)
        .Field("baseValue", &Self::baseValue)
        .Field("rateCostModifier", &Self::rateCostModifier)
        .Field("rateIsGlobal", &Self::rateIsGlobal)
        .Field("baseRate", &Self::baseRate)
        .Field("fixedUseFrequency", &Self::fixedUseFrequency)
        .Field("capacityCostModifier", &Self::capacityCostModifier)
        .Field("capacityIsGlobal", &Self::capacityIsGlobal)
        .Field("baseCapacity", &Self::baseCapacity)
        .Field("speedIsGlobal", &Self::speedIsGlobal)
        .Field("queueSize", &Self::queueSize);
}

std::string MetaDataStorageIdleAreasList::GetDisplayName(int, const List&) const {
    return Base::NameOf(areaId);
}

void MetaDataStorageIdleAreaUpgrades::Describe(Base::TypeBuilder<MetaDataStorageIdleAreaUpgrades>& type) {
    using Self = MetaDataStorageIdleAreaUpgrades;
    type.Extends<Template::MetaDataStorageNodeIdle>()
        .Field("itemId", &Self::itemId)
        .Field("genericItemId", &Self::genericItemId)
        .Field("level", &Self::level)
        .Field("isActiveLevel", &Self::isActiveLevel)
        .Field("isDefaultState", &Self::isDefaultState)
        .Field("cost", &Self::cost)
        .Field("isHardCurrencyCost", &Self::isHardCurrencyCost)
        .Field("valueGain", &Self::valueGain)
        .Field("multiplierGain", &Self::multiplierGain)
        .Field("totalValue", &Self::totalValue)
        .Field("amountGain", &Self::amountGain)
        .Field("totalAmount", &Self::totalAmount)
        .Field("rateGain", &Self::rateGain)
        .Field("totalRate", &Self::totalRate);
}

void MetaDataStorageIdleNPCActions::Describe(Base::TypeBuilder<MetaDataStorageIdleNPCActions>& type) {
    using Self = MetaDataStorageIdleNPCActions;
    type.Extends<Template::MetaDataStorageNodeIdle>()
        .Field("actionID", &Self::actionID)
        .Field("description", &Self::description)
        .Field("liveFeed", &Self::liveFeed)
        .Field("consumesActionPoints", &Self::consumesActionPoints)
        .Field("canBeInterrupted", &Self::canBeInterrupted)
        .Field("interrupts", &Self::interrupts)
        .Field("drama", &Self::drama)
        .Field("customerSatisfaction", &Self::customerSatisfaction)
        .Field("earshotHorizontal", &Self::earshotHorizontal)
        .Field("earshotVertical", &Self::earshotVertical);
}

std::string MetaDataStorageIdleNPCActions::GetDisplayName(int, const List&) const {
    return actionID;
}

}  // namespace Game
