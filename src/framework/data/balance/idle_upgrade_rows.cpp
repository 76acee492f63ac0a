#include "framework/data/balance/idle_upgrade_rows.h"

#include <fmt/format.h>

namespace Template {

void MetaDataStorageIdleUpgrade::Describe(Base::TypeBuilder<MetaDataStorageIdleUpgrade>& type) {
    using Self = MetaDataStorageIdleUpgrade;
    type.Extends<MetaDataStorageNodeIdle>()
        .Field("cost", &Self::cost)
        .Field("display", &Self::display)
        .Field("displayName", &Self::displayName);
}

std::string MetaDataStorageIdleUpgrade::GetDisplayName(int index, const List&) const {
    return fmt::format("Level {}", index);
}

void MetaDataStorageIdleProduct::Describe(Base::TypeBuilder<MetaDataStorageIdleProduct>& type) {
    using Self = MetaDataStorageIdleProduct;
    type.Extends<MetaDataStorageIdleUpgrade>()
        .Field("value", &Self::value)
        .Field("displayMultiplier", &Self::displayMultiplier)
        .Field("nextMilestone", &Self::nextMilestone)
        .Field("lastMilestone", &Self::lastMilestone);
}

void MetaDataStorageIdlePremiumProductMultiplier::Describe(
    Base::TypeBuilder<MetaDataStorageIdlePremiumProductMultiplier>& type) {
    using Self = MetaDataStorageIdlePremiumProductMultiplier;
    type.Extends<MetaDataStorageIdleUpgrade>()
        .Field("productMultiplier", &Self::productMultiplier)
        .Field("displayMultiplier", &Self::displayMultiplier);
}

void MetaDataStorageIdleInput3Modifier::Describe(Base::TypeBuilder<MetaDataStorageIdleInput3Modifier>& type) {
    using Self = MetaDataStorageIdleInput3Modifier;
    type.Extends<MetaDataStorageIdleUpgrade>()
        .Field("id", &Self::id)
        .Field("unlockLevel", &Self::unlockLevel)
        .Field("inputRateCost", &Self::inputRateCost)
        .Field("inputCapacityCost", &Self::inputCapacityCost);
}

std::string MetaDataStorageIdleInput3Modifier::GetDisplayName(int, const List&) const {
    return Base::NameOf(id);
}

void MetaDataStorageIdleRate::Describe(Base::TypeBuilder<MetaDataStorageIdleRate>& type) {
    using Self = MetaDataStorageIdleRate;
    type.Extends<MetaDataStorageIdleUpgrade>().Field("multiplier", &Self::multiplier).Field("time", &Self::time);
}

void MetaDataStorageIdleCapacity::Describe(Base::TypeBuilder<MetaDataStorageIdleCapacity>& type) {
    using Self = MetaDataStorageIdleCapacity;
    type.Extends<MetaDataStorageIdleUpgrade>().Field("amount", &Self::amount);
}

void MetaDataStorageIdleHardCurrencyItem::Level::Describe(Base::TypeBuilder<Level>& type) {
    type.Field("cost", &Level::cost).Field("multiplier", &Level::multiplier).Field("offset", &Level::offset);
}

void MetaDataStorageIdleHardCurrencyItem::Describe(Base::TypeBuilder<MetaDataStorageIdleHardCurrencyItem>& type) {
    using Self = MetaDataStorageIdleHardCurrencyItem;
    const auto addEffect = [&type](const char* name, Effect Self::*effect) {
        type.Property(
            name, [effect](const Self& item) { return (item.*effect).text; },
            [effect](Self& item, const std::string& text) { item.*effect = Effect::Parse(text); });
    };
    type.Extends<MetaDataStorageNodeIdle>().Field("id", &Self::id).Field("levelList", &Self::levelList);
    addEffect("type1", &Self::type1);
    addEffect("type2", &Self::type2);
}

std::string MetaDataStorageIdleHardCurrencyItem::GetDisplayName(int index, const List&) const {
    return fmt::format("Level {}", index);
}

auto MetaDataStorageIdleHardCurrencyItem::Effect::Parse(const std::string& text) -> Effect {
    return {text, Base::ParseEnum<IdleUpgrade>(text), Base::ParseEnum<IdleModifier>(text)};
}

bool MetaDataStorageIdleHardCurrencyItem::Effect::GetIdentifier(std::string& identifier) const {
    identifier = text;
    return !upgrade && !modifier;
}

}  // namespace Template
