/*
 * Maps the upgrade rows to their sheet columns and sorts the effects of hard currency items. The
 * level rows build on each other: MetaDataStorageIdleUpgrade describes the cost and display
 * columns, and the product, multiplier, rate and capacity rows extend it with their own. Hard
 * currency items work differently, as they pull their levels from a second sheet and pass two text
 * columns through Effect::Parse. Later questions about an effect are answered from that parsed
 * result, without reading the text again.
 */
#include "framework/data/balance/idle_upgrade_rows.h"

#include <fmt/format.h>

namespace Template {

using Quorbit::DataManagement::ColumnAttribute;
using Quorbit::DataManagement::OptionalColumnAttribute;
using Quorbit::DataManagement::SheetAttribute;
using Quorbit::DataManagement::SheetConditionAttribute;

// Describes the columns shared by all the level rows below and names no sheet itself. A header
// changed here changes for each sheet whose row extends this class.
void MetaDataStorageIdleUpgrade::Describe(Base::TypeBuilder<MetaDataStorageIdleUpgrade>& type) {
    using Self = MetaDataStorageIdleUpgrade;
    type.Extends<MetaDataStorageNodeIdle>()
        .Field("cost", &Self::cost, ColumnAttribute("Cost"))
        .Field("display", &Self::display, ColumnAttribute("Display"))
        .Field("displayName", &Self::displayName, ColumnAttribute("Display Name"), OptionalColumnAttribute());
}

// Prints the index as it is passed in, without adding one, so index 0 gives "Level 0".
std::string MetaDataStorageIdleUpgrade::GetDisplayName(int index, const List&) const {
    return fmt::format("Level {}", index);
}

// Extending the upgrade row and not the node is what brings in the Cost and Display columns. Both
// milestone columns are marked optional and their members start at 0.
void MetaDataStorageIdleProduct::Describe(Base::TypeBuilder<MetaDataStorageIdleProduct>& type) {
    using Self = MetaDataStorageIdleProduct;
    type.Extends<MetaDataStorageIdleUpgrade>()
        .Mark(SheetAttribute("Product"))
        .Field("value", &Self::value, ColumnAttribute("Value"))
        .Field("displayMultiplier", &Self::displayMultiplier, ColumnAttribute("Display Multiplier"))
        .Field("nextMilestone", &Self::nextMilestone, ColumnAttribute("Next Milestone"), OptionalColumnAttribute())
        .Field("lastMilestone", &Self::lastMilestone, ColumnAttribute("Last Milestone"), OptionalColumnAttribute());
}

void MetaDataStorageIdlePremiumProductMultiplier::Describe(
    Base::TypeBuilder<MetaDataStorageIdlePremiumProductMultiplier>& type) {
    using Self = MetaDataStorageIdlePremiumProductMultiplier;
    type.Extends<MetaDataStorageIdleUpgrade>()
        .Mark(SheetAttribute("PremiumProductMultiplier"))
        .Field("productMultiplier", &Self::productMultiplier, ColumnAttribute("Multiplier"))
        .Field("displayMultiplier", &Self::displayMultiplier, ColumnAttribute("Display Multiplier"));
}

// The two cost headers say "Input 3" while the members do not. The row also takes over the
// upgrade's own Cost column, so it has three separate costs.
void MetaDataStorageIdleInput3Modifier::Describe(Base::TypeBuilder<MetaDataStorageIdleInput3Modifier>& type) {
    using Self = MetaDataStorageIdleInput3Modifier;
    type.Extends<MetaDataStorageIdleUpgrade>()
        .Mark(SheetAttribute("Input 3 Modifier"))
        .Field("id", &Self::id, ColumnAttribute("ID"))
        .Field("unlockLevel", &Self::unlockLevel, ColumnAttribute("Unlock Level"))
        .Field("inputRateCost", &Self::inputRateCost, ColumnAttribute("Input 3 Rate Cost"))
        .Field("inputCapacityCost", &Self::inputCapacityCost, ColumnAttribute("Input 3 Capacity 1 Cost"));
}

// Replaces the inherited "Level n" label, because a row here stands for an area and not for a
// level.
std::string MetaDataStorageIdleInput3Modifier::GetDisplayName(int, const List&) const {
    return Base::NameOf(id);
}

// Names no sheet. The row classes for the single stations supply the sheet name and share these
// two columns.
void MetaDataStorageIdleRate::Describe(Base::TypeBuilder<MetaDataStorageIdleRate>& type) {
    using Self = MetaDataStorageIdleRate;
    type.Extends<MetaDataStorageIdleUpgrade>()
        .Field("multiplier", &Self::multiplier, ColumnAttribute("Multiplier"))
        .Field("time", &Self::time, ColumnAttribute("Time"));
}

void MetaDataStorageIdleCapacity::Describe(Base::TypeBuilder<MetaDataStorageIdleCapacity>& type) {
    using Self = MetaDataStorageIdleCapacity;
    type.Extends<MetaDataStorageIdleUpgrade>().Field("amount", &Self::amount, ColumnAttribute("Amount"));
}

// A level is not a node and extends nothing, so it has no label and exists only inside an item's
// levelList.
void MetaDataStorageIdleHardCurrencyItem::Level::Describe(Base::TypeBuilder<Level>& type) {
    type.Field("cost", &Level::cost, ColumnAttribute("Cost"))
        .Field("multiplier", &Level::multiplier, ColumnAttribute("Multiplier"))
        .Field("offset", &Level::offset, ColumnAttribute("Offset"));
}

void MetaDataStorageIdleHardCurrencyItem::Describe(Base::TypeBuilder<MetaDataStorageIdleHardCurrencyItem>& type) {
    using Self = MetaDataStorageIdleHardCurrencyItem;
    // Both slots of an effect are read from one column, by whether its text names an upgrade or a modifier.
    const auto addEffect = [&type](const char* name, Effect Self::*effect, const char* column) {
        // The inner functions copy the member pointer, because the parameter is gone once
        // addEffect returns. The getter gives back the original text and the setter parses it, so
        // text that names no enum member still survives a read and a write.
        type.Property(
            name, [effect](const Self& item) { return (item.*effect).text; },
            [effect](Self& item, const std::string& text) { item.*effect = Effect::Parse(text); },
            ColumnAttribute(column));
    };
    // The levels come from the sheet "HC Upgrade Values", filtered by a condition on this item's
    // ID. An item and its levels are thus joined by ID text alone, and renaming one means renaming
    // it in both sheets.
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(SheetAttribute("HC Upgrade IDs"))
        .Field("id", &Self::id, ColumnAttribute("ID"))
        .Field("levelList", &Self::levelList, SheetConditionAttribute("HC Upgrade Values", "where [>ID<] = '{ID}'"));
    addEffect("type1", &Self::type1, "Type 1");
    addEffect("type2", &Self::type2, "Type 2");
}

// The label comes from the index that is passed in, not from the item's id or its levels.
std::string MetaDataStorageIdleHardCurrencyItem::GetDisplayName(int index, const List&) const {
    return fmt::format("Level {}", index);
}

// Tries the same text against both enums and keeps the text as well. "Product" sets only the
// upgrade, "ProductCost" sets only the modifier, and a word in neither list leaves both empty. An
// unknown word is not an error here, unlike in GetChainTrigger of the rewarded videos. The braces
// fill the members in the order of their declaration.
auto MetaDataStorageIdleHardCurrencyItem::Effect::Parse(const std::string& text) -> Effect {
    return {text, Base::ParseEnum<IdleUpgrade>(text), Base::ParseEnum<IdleModifier>(text)};
}

bool MetaDataStorageIdleHardCurrencyItem::Effect::GetIdentifier(std::string& identifier) const {
    // Assigned before the test, so the caller's string is overwritten even when the answer is
    // false.
    identifier = text;
    return !upgrade && !modifier;
}

}  // namespace Template
