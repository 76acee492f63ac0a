#include "framework/data/balance/idle_store_rows.h"

#include <fmt/format.h>

#include "base/number_format.h"
#include "engine/canvas/sprite.h"
#include "engine/core/game_object.h"
#include "framework/data/sheets/sheet_attributes.h"

namespace Template {

void MetaDataStorageIdlePiggyBank::Describe(Base::TypeBuilder<MetaDataStorageIdlePiggyBank>& type) {
    using Self = MetaDataStorageIdlePiggyBank;
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(Quorbit::DataManagement::SingleElementAttribute())
        .Field("initialPiggyBankCurrency", &Self::initialPiggyBankCurrency)
        .Field("piggyBankCap", &Self::piggyBankCap)
        .Field("areaUnlocked", &Self::areaUnlocked)
        .Field("scUpgrade", &Self::scUpgrade)
        .Field("hcUpgrade", &Self::hcUpgrade)
        .Field("adWatched", &Self::adWatched);
}

std::string MetaDataStorageIdlePiggyBank::GetDisplayName(int, const List&) const {
    return "Piggy Bank";
}

void MetaDataStorageIdleIap::Describe(Base::TypeBuilder<MetaDataStorageIdleIap>& type) {
    using Self = MetaDataStorageIdleIap;
    type.Extends<MetaDataStorageNodeIdle>()
        .Field("id", &Self::id)
        .Field("value", &Self::value)
        .Field("offlineSeconds", &Self::offlineSeconds)
        .Field("banner", &Self::banner)
        .Field("bannerColour1", &Self::bannerColour1)
        .Field("bannerColour2", &Self::bannerColour2)
        .Field("disabled", &Self::disabled);
}

std::string MetaDataStorageIdleIap::GetDisplayName(int, const List&) const {
    return id;
}

void MetaDataStorageIdleNonConsumable::Describe(Base::TypeBuilder<MetaDataStorageIdleNonConsumable>& type) {
    using Self = MetaDataStorageIdleNonConsumable;
    type.Extends<MetaDataStorageNodeIdle>()
        .Field("id", &Self::id)
        .Field("iap", &Self::iap)
        .Field("currency", &Self::currency)
        .Field("hardCurrency", &Self::hardCurrency)
        .Field("uiPrefab", &Self::uiPrefab)
        .Field("sprite", &Self::sprite)
        .Field("unlockArea", &Self::unlockArea);
}

std::string MetaDataStorageIdleNonConsumable::GetDisplayName(int, const List&) const {
    return Base::NameOf(id);
}

void MetaDataStorageIdleSpecialOffer::Describe(Base::TypeBuilder<MetaDataStorageIdleSpecialOffer>& type) {
    using Self = MetaDataStorageIdleSpecialOffer;
    type.Extends<MetaDataStorageNodeIdle>()
        .Field("id", &Self::id)
        .Field("iap", &Self::iap)
        .Field("oneOff", &Self::oneOff)
        .Field("delay", &Self::delay)
        .Field("duration", &Self::duration)
        .Field("currency", &Self::currency)
        .Field("hardCurrency", &Self::hardCurrency)
        .Field("uiPrefab", &Self::uiPrefab)
        .Field("unlockArea", &Self::unlockArea);
}

std::string MetaDataStorageIdleSpecialOffer::GetDisplayName(int, const List&) const {
    return id;
}

void MetaDataStorageIdleSpin::Describe(Base::TypeBuilder<MetaDataStorageIdleSpin>& type) {
    using Self = MetaDataStorageIdleSpin;
    type.Extends<MetaDataStorageNodeIdle>()
        .Field("type", &Self::type)
        .Field("value", &Self::value)
        .Field("probability", &Self::probability)
        .Field("icon", &Self::icon)
        .Field("backgroundColour", &Self::backgroundColour)
        .Field("rewardPrefab", &Self::rewardPrefab)
        .Field("rewardMultipliedPrefab", &Self::rewardMultipliedPrefab);
}

std::string MetaDataStorageIdleSpin::GetDisplayName(int, const List&) const {
    return fmt::format("{} {}", Base::NameOf(type), value);
}

void MetaDataStorageIdleRewardedVideo::Describe(Base::TypeBuilder<MetaDataStorageIdleRewardedVideo>& type) {
    using Self = MetaDataStorageIdleRewardedVideo;
    type.Extends<MetaDataStorageNodeIdle>()
        .Field("type", &Self::type)
        .Field("offerDuration", &Self::offerDuration)
        .Field("duration1", &Self::duration1)
        .Field("duration2", &Self::duration2)
        .Field("lockout", &Self::lockout)
        .Field("multiplier", &Self::multiplier)
        .Field("chainTrigger", &Self::chainTrigger)
        .Field("allowStack", &Self::allowStack);
}

std::string MetaDataStorageIdleRewardedVideo::GetDisplayName(int, const List&) const {
    return Base::NameOf(type);
}

MetaDataStorageIdleRewardedVideo::Type MetaDataStorageIdleRewardedVideo::GetChainTrigger() const {
    if (chainTrigger.empty()) return Type::Undefined;
    const std::optional<Type> trigger = Base::ParseEnum<Type>(chainTrigger);
    if (!trigger) throw Base::ArgumentError("'{}' is not a type of rewarded video", chainTrigger);
    return *trigger;
}

void MetaDataStorageIdleOpportunity::Describe(Base::TypeBuilder<MetaDataStorageIdleOpportunity>& type) {
    using Self = MetaDataStorageIdleOpportunity;
    type.Extends<MetaDataStorageNodeIdle>()
        .Field("offerDuration", &Self::offerDuration)
        .Field("duration", &Self::duration)
        .Field("lockout", &Self::lockout)
        .Field("multiplier", &Self::multiplier);
}

std::string MetaDataStorageIdleOpportunity::GetDisplayName(int, const List&) const {
    return fmt::format("x{} {}s", Base::FormatNumber(multiplier), duration);
}

}  // namespace Template
