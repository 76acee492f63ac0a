/*
 * Ties the store's balance rows to the columns of their sheets and gives each row a short label. A
 * Describe names the base row, marks the sheet where the class has one, and pairs members with
 * column headers. The compiler checks the member pointers but not the strings, so a renamed column
 * has to be changed here by hand. The labels use the row's own members or a fixed text and ignore
 * the index and the list. Rewarded videos have a second step: their chain trigger is held as text,
 * and GetChainTrigger turns it into a type on demand.
 */
#include "framework/data/balance/idle_store_rows.h"

#include <fmt/format.h>

#include "base/number_format.h"
#include "engine/canvas/sprite.h"
#include "engine/core/game_object.h"
#include "framework/data/sheets/sheet_attributes.h"

namespace Template {

using Quorbit::DataManagement::ColumnAttribute;
using Quorbit::DataManagement::OptionalColumnAttribute;
using Quorbit::DataManagement::PreserveCaseAttribute;
using Quorbit::DataManagement::SheetAttribute;
using Quorbit::DataManagement::SingleElementAttribute;
using Quorbit::DataManagement::SubstituteAttribute;

// Only the starting amount and the cap lack the optional mark. The other four columns are marked
// optional, and their members start at 0.
void MetaDataStorageIdlePiggyBank::Describe(Base::TypeBuilder<MetaDataStorageIdlePiggyBank>& type) {
    using Self = MetaDataStorageIdlePiggyBank;
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(SheetAttribute("Piggy Bank"))
        .Mark(SingleElementAttribute())
        .Field("initialPiggyBankCurrency", &Self::initialPiggyBankCurrency,
               ColumnAttribute("Initial Piggy Bank Currency"))
        .Field("piggyBankCap", &Self::piggyBankCap, ColumnAttribute("Piggy Bank Cap"))
        .Field("areaUnlocked", &Self::areaUnlocked, ColumnAttribute("Area unlocked"), OptionalColumnAttribute())
        .Field("scUpgrade", &Self::scUpgrade, ColumnAttribute("SC upgrade"), OptionalColumnAttribute())
        .Field("hcUpgrade", &Self::hcUpgrade, ColumnAttribute("HC upgrade"), OptionalColumnAttribute())
        .Field("adWatched", &Self::adWatched, ColumnAttribute("Ad Watched"), OptionalColumnAttribute());
}

// A fixed label is enough because the sheet is marked as holding a single element, so there are no
// sibling rows to tell apart.
std::string MetaDataStorageIdlePiggyBank::GetDisplayName(int, const List&) const {
    return "Piggy Bank";
}

// Only id carries a substitution, under the key "AppID". None of the seven columns is marked
// optional, "Disabled" included, so a pack that is on sale still has that column in its sheet.
void MetaDataStorageIdleIap::Describe(Base::TypeBuilder<MetaDataStorageIdleIap>& type) {
    using Self = MetaDataStorageIdleIap;
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(SheetAttribute("IAPs"))
        .Field("id", &Self::id, ColumnAttribute("ID"), SubstituteAttribute("AppID"))
        .Field("value", &Self::value, ColumnAttribute("Value"))
        .Field("offlineSeconds", &Self::offlineSeconds, ColumnAttribute("OfflineSeconds"))
        .Field("banner", &Self::banner, ColumnAttribute("Banner"))
        .Field("bannerColour1", &Self::bannerColour1, ColumnAttribute("Banner Colour 1"))
        .Field("bannerColour2", &Self::bannerColour2, ColumnAttribute("Banner Colour 2"))
        .Field("disabled", &Self::disabled, ColumnAttribute("Disabled"));
}

// Gives the product id as it stands in the member, so a row whose id is empty has an empty label.
std::string MetaDataStorageIdleIap::GetDisplayName(int, const List&) const {
    return id;
}

// unlockArea is private, but its address can be taken here because Describe is a member of the
// class. Code outside the class reads it through GetUnlockArea.
void MetaDataStorageIdleNonConsumable::Describe(Base::TypeBuilder<MetaDataStorageIdleNonConsumable>& type) {
    using Self = MetaDataStorageIdleNonConsumable;
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(SheetAttribute("Non Consumables"))
        .Field("id", &Self::id, ColumnAttribute("ID"))
        .Field("iap", &Self::iap, ColumnAttribute("IAP"))
        .Field("currency", &Self::currency, ColumnAttribute("Currency"))
        .Field("hardCurrency", &Self::hardCurrency, ColumnAttribute("Hard Currency"))
        .Field("uiPrefab", &Self::uiPrefab, ColumnAttribute("UI"))
        .Field("sprite", &Self::sprite, ColumnAttribute("Sprite"))
        .Field("unlockArea", &Self::unlockArea, ColumnAttribute("Unlock Area"));
}

// The id is an enum value, so the label is its described name: NonConsumable::MMA gives "MMA".
std::string MetaDataStorageIdleNonConsumable::GetDisplayName(int, const List&) const {
    return Base::NameOf(id);
}

// Six of these columns also appear in the non-consumable row. They are described again because the
// two classes share only the node as a base, so a change to a header there does not reach this
// sheet.
void MetaDataStorageIdleSpecialOffer::Describe(Base::TypeBuilder<MetaDataStorageIdleSpecialOffer>& type) {
    using Self = MetaDataStorageIdleSpecialOffer;
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(SheetAttribute("Special Offers"))
        .Field("id", &Self::id, ColumnAttribute("ID"))
        .Field("iap", &Self::iap, ColumnAttribute("IAP"))
        .Field("oneOff", &Self::oneOff, ColumnAttribute("One Off"))
        .Field("delay", &Self::delay, ColumnAttribute("Delay"))
        .Field("duration", &Self::duration, ColumnAttribute("Duration"))
        .Field("currency", &Self::currency, ColumnAttribute("Currency"))
        .Field("hardCurrency", &Self::hardCurrency, ColumnAttribute("Hard Currency"))
        .Field("uiPrefab", &Self::uiPrefab, ColumnAttribute("UI"))
        .Field("unlockArea", &Self::unlockArea, ColumnAttribute("Unlock Area"));
}

std::string MetaDataStorageIdleSpecialOffer::GetDisplayName(int, const List&) const {
    return id;
}

void MetaDataStorageIdleSpin::Describe(Base::TypeBuilder<MetaDataStorageIdleSpin>& type) {
    using Self = MetaDataStorageIdleSpin;
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(SheetAttribute("Spin"))
        .Field("type", &Self::type, ColumnAttribute("Type"))
        .Field("value", &Self::value, ColumnAttribute("Value"))
        .Field("probability", &Self::probability, ColumnAttribute("Probability"))
        .Field("icon", &Self::icon, ColumnAttribute("Icon"))
        .Field("backgroundColour", &Self::backgroundColour, ColumnAttribute("Background Colour"))
        .Field("rewardPrefab", &Self::rewardPrefab, ColumnAttribute("Reward Prefab"))
        .Field("rewardMultipliedPrefab", &Self::rewardMultipliedPrefab, ColumnAttribute("Reward Multiplied Prefab"));
}

// The type alone would not tell two segments apart when they give different amounts of the same
// thing, so the value is added. Type HardCurrency with value 10 gives "HardCurrency 10". Segments
// that match in both still share a label, so it cannot serve as a key.
std::string MetaDataStorageIdleSpin::GetDisplayName(int, const List&) const {
    return fmt::format("{} {}", Base::NameOf(type), value);
}

// The chain trigger is described as plain text and not as a Type. A name that matches no type is
// therefore found when GetChainTrigger is called, not by this description.
void MetaDataStorageIdleRewardedVideo::Describe(Base::TypeBuilder<MetaDataStorageIdleRewardedVideo>& type) {
    using Self = MetaDataStorageIdleRewardedVideo;
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(SheetAttribute("Rewarded Videos"))
        .Field("type", &Self::type, ColumnAttribute("Type"))
        .Field("offerDuration", &Self::offerDuration, ColumnAttribute("Offer Duration"))
        .Field("duration1", &Self::duration1, ColumnAttribute("Duration 1"))
        .Field("duration2", &Self::duration2, ColumnAttribute("Duration 2"))
        .Field("lockout", &Self::lockout, ColumnAttribute("Lockout"))
        .Field("multiplier", &Self::multiplier, ColumnAttribute("Multiplier"))
        .Field("chainTrigger", &Self::chainTrigger, ColumnAttribute("Chain Trigger"), OptionalColumnAttribute(),
               PreserveCaseAttribute())
        .Field("allowStack", &Self::allowStack, ColumnAttribute("Allow Stack"), OptionalColumnAttribute());
}

// Uses the type alone, so two placements of the same type have the same label.
std::string MetaDataStorageIdleRewardedVideo::GetDisplayName(int, const List&) const {
    return Base::NameOf(type);
}

// Parses the text again on each call and stores nothing, so a later change to chainTrigger shows
// up in the next call.
MetaDataStorageIdleRewardedVideo::Type MetaDataStorageIdleRewardedVideo::GetChainTrigger() const {
    // An empty cell is a normal case and means no chain. It has to be tested before parsing,
    // because text that names no type ends in the exception below.
    if (chainTrigger.empty()) return Type::Undefined;
    // The text "GolfSpeedup" gives Type::GolfSpeedup. "Undefined" is also a described name, so
    // writing it out has the same result as leaving the text empty.
    const std::optional<Type> trigger = Base::ParseEnum<Type>(chainTrigger);
    if (!trigger) throw Base::ArgumentError("'{}' is not a type of rewarded video", chainTrigger);
    return *trigger;
}

// Sets no SheetAttribute, because this row is only a base. A concrete opportunity has to name its
// own sheet and extend this class to take over the four columns.
void MetaDataStorageIdleOpportunity::Describe(Base::TypeBuilder<MetaDataStorageIdleOpportunity>& type) {
    using Self = MetaDataStorageIdleOpportunity;
    type.Extends<MetaDataStorageNodeIdle>()
        .Field("offerDuration", &Self::offerDuration, ColumnAttribute("Offer Duration"))
        .Field("duration", &Self::duration, ColumnAttribute("Duration"))
        .Field("lockout", &Self::lockout, ColumnAttribute("Lockout"))
        .Field("multiplier", &Self::multiplier, ColumnAttribute("Multiplier"));
}

std::string MetaDataStorageIdleOpportunity::GetDisplayName(int, const List&) const {
    // The multiplier goes through FormatNumber while the duration is printed as a plain whole
    // number, so a duration of 30 ends the label with "30s".
    return fmt::format("x{} {}s", Base::FormatNumber(multiplier), duration);
}

}  // namespace Template
