/*
 * Ties the columns of the balance sheets to the members of the row types, and gives rows a
 * readable name. A Describe function extends the common node type, marks the sheet that the rows
 * belong to, and then pairs a member with a column header, adding attributes where a column is
 * optional or its value is bounded. The upgrade rows are the exception: their Describe holds just
 * the columns, and the sheet name comes from the type derived from them. Nothing is computed here,
 * so derived figures such as cumulative values are taken as the sheet gives them.
 */
#include "framework/data/balance/idle_area_rows.h"

#include <limits>

#include "base/field_range.h"

namespace Template {

using Quorbit::DataManagement::ColumnAttribute;
using Quorbit::DataManagement::OptionalColumnAttribute;
using Quorbit::DataManagement::SheetAttribute;

// The first string of a field repeats the member's name, while the one in ColumnAttribute is the
// header in the sheet, and the two often differ: processingRateMultiplier belongs to "Processing
// Speed" and productValueMultiplier to "Product Value". Renaming a member therefore must not touch
// the header text, and a header changed in the sheet has to be changed here as well. No column of
// this sheet is marked optional.
void MetaDataStorageIdleAreasModifier::Describe(Base::TypeBuilder<MetaDataStorageIdleAreasModifier>& type) {
    using Self = MetaDataStorageIdleAreasModifier;
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(SheetAttribute("Areas Modifier"))
        .Field("areaId", &Self::areaId, ColumnAttribute("Area ID"))
        .Field("unlockLevel", &Self::unlockLevel, ColumnAttribute("Unlock Level"))
        .Field("cost", &Self::cost, ColumnAttribute("Cost"))
        .Field("productValueMultiplier", &Self::productValueMultiplier, ColumnAttribute("Product Value"))
        .Field("productCostMultiplier", &Self::productCostMultiplier, ColumnAttribute("Product Cost"))
        .Field("processingRateMultiplier", &Self::processingRateMultiplier, ColumnAttribute("Processing Speed"))
        .Field("processingCostMultiplier", &Self::processingCostMultiplier, ColumnAttribute("Processing Cost"))
        .Field("processingCapacity1CostMultiplier", &Self::processingCapacity1CostMultiplier,
               ColumnAttribute("Processing Cap 1 Cost"))
        .Field("processingCapacity2CostMultiplier", &Self::processingCapacity2CostMultiplier,
               ColumnAttribute("Processing Cap 2 Cost"))
        .Field("processingCapacity1Max", &Self::processingCapacity1Max, ColumnAttribute("Processing Cap 1 Max"))
        .Field("processingCapacity2Max", &Self::processingCapacity2Max, ColumnAttribute("Processing Cap 2 Max"))
        .Field("premiumProductMultiplier", &Self::premiumProductMultiplier,
               ColumnAttribute("Premium Product Multiplier"))
        .Field("constructionTimeMultiplier", &Self::constructionTimeMultiplier,
               ColumnAttribute("Contruction Time Multiplier"));
}

// Depends on the area alone and ignores the index and the list, so two rows for the same area get
// the same name. A row whose area was not set is named after Area_Null.
std::string MetaDataStorageIdleAreasModifier::GetDisplayName(int, const List&) const {
    return Base::NameOf(areaId);
}

// Just the character and the three dialogue columns are optional; their members start as None and
// as empty strings. The soft currency reward is a double but is limited to the range of an int, so
// with 32 bits it runs from 0 to 2147483647. The hard currency reward has no range attached. The
// limits belong to this description, not to the member, so code that assigns scReward directly
// does not pass through them.
void MetaDataStorageIdleAchievement::Describe(Base::TypeBuilder<MetaDataStorageIdleAchievement>& type) {
    using Self = MetaDataStorageIdleAchievement;
    type.Extends<MetaDataStorageNodeIdle>()
        .Mark(SheetAttribute("Achievements"))
        .Field("id", &Self::id, ColumnAttribute("Achievement ID"))
        .Field("characterID", &Self::characterID, ColumnAttribute("Character ID"), OptionalColumnAttribute())
        .Field("genericDialogueID", &Self::genericDialogueID, ColumnAttribute("Generic Dialogue ID"),
               OptionalColumnAttribute())
        .Field("activeDialogueID", &Self::activeDialogueID, ColumnAttribute("Active Dialogue ID"),
               OptionalColumnAttribute())
        .Field("completedDialogueID", &Self::completedDialogueID, ColumnAttribute("Completed Dialogue ID"),
               OptionalColumnAttribute())
        .Field("condition", &Self::condition, ColumnAttribute("Condition"))
        .Field("achievementAction", &Self::achievementAction, ColumnAttribute("Action ID"))
        .Field("areaID", &Self::areaID, ColumnAttribute("Area ID"))
        .Field("itemName", &Self::itemName, ColumnAttribute("Item Name"))
        .Field("value", &Self::value, ColumnAttribute("Value"))
        .Field("achievementValueType", &Self::achievementValueType, ColumnAttribute("Value Type"))
        .Field("scReward", &Self::scReward, ColumnAttribute("SC Reward"),
               Base::InRange(0, std::numeric_limits<int>::max()))
        .Field("hcReward", &Self::hcReward, ColumnAttribute("HC Reward"));
}

// Puts a fixed prefix before the id: an id of "12" gives "Achievement_12", and a row without an id
// gives the bare prefix. Names are as distinct as the ids are.
std::string MetaDataStorageIdleAchievement::GetDisplayName(int, const List&) const {
    return "Achievement_" + id;
}

}  // namespace Template

namespace Game {

using Quorbit::DataManagement::ColumnAttribute;
using Quorbit::DataManagement::EmptyDefaultAttribute;
using Quorbit::DataManagement::OptionalColumnAttribute;
using Quorbit::DataManagement::SheetAttribute;

// Value, rate and capacity follow one pattern of three columns: a cost modifier, a flag for being
// global and a base figure. Speed has the flag alone. A new quantity of the same kind needs its
// members in the header and its columns here. The fixed use frequency is the one optional column,
// and its member starts at 0. The member cost is tied to "Unlock Cost" here, not to "Cost" as in
// the modifier rows.
void MetaDataStorageIdleAreasList::Describe(Base::TypeBuilder<MetaDataStorageIdleAreasList>& type) {
    using Self = MetaDataStorageIdleAreasList;
    type.Extends<Template::MetaDataStorageNodeIdle>()
        .Mark(SheetAttribute("Areas - List"))
        .Field("areaId", &Self::areaId, ColumnAttribute("Area ID"))
        .Field("areaClass", &Self::areaClass, ColumnAttribute("Area Class"))
        .Field("cost", &Self::cost, ColumnAttribute("Unlock Cost"))
        .Field("defaultUnlock", &Self::defaultUnlock, ColumnAttribute("Is Default Unlock"))
        .Field("valueCostModifier", &Self::valueCostModifier, ColumnAttribute("Value Cost Modifier"))
        .Field("valueIsGlobal", &Self::valueIsGlobal, ColumnAttribute("Value is Global"))
        .Field("baseValue", &Self::baseValue, ColumnAttribute("Base Value"))
        .Field("rateCostModifier", &Self::rateCostModifier, ColumnAttribute("Rate Cost Modifier"))
        .Field("rateIsGlobal", &Self::rateIsGlobal, ColumnAttribute("Rate is Global"))
        .Field("baseRate", &Self::baseRate, ColumnAttribute("Base Rate"))
        .Field("fixedUseFrequency", &Self::fixedUseFrequency, ColumnAttribute("Fixed Use Frequency"),
               OptionalColumnAttribute())
        .Field("capacityCostModifier", &Self::capacityCostModifier, ColumnAttribute("Capacity Cost Modifier"))
        .Field("capacityIsGlobal", &Self::capacityIsGlobal, ColumnAttribute("Capacity is Global"))
        .Field("baseCapacity", &Self::baseCapacity, ColumnAttribute("Base Capacity"))
        .Field("speedIsGlobal", &Self::speedIsGlobal, ColumnAttribute("Speed is Global"))
        .Field("queueSize", &Self::queueSize, ColumnAttribute("Basic Queue Size"));
}

// Uses the area as the modifier rows do, so rows of both types for one area carry the same name.
std::string MetaDataStorageIdleAreasList::GetDisplayName(int, const List&) const {
    return Base::NameOf(areaId);
}

// Carries no sheet mark, because these columns are shared and the sheet is named by the derived
// row type. A column added here therefore concerns the sheet of every type derived from this one.
// Gains and cumulative figures are separate columns: if level 1 gains 5 and level 2 gains 3, a
// cumulative value of 8 has to stand in the sheet, as no code here adds them up.
void MetaDataStorageIdleAreaUpgrades::Describe(Base::TypeBuilder<MetaDataStorageIdleAreaUpgrades>& type) {
    using Self = MetaDataStorageIdleAreaUpgrades;
    type.Extends<Template::MetaDataStorageNodeIdle>()
        .Field("itemId", &Self::itemId, ColumnAttribute("Item ID"))
        .Field("genericItemId", &Self::genericItemId, ColumnAttribute("Generic Item ID"))
        .Field("level", &Self::level, ColumnAttribute("Level"))
        .Field("isActiveLevel", &Self::isActiveLevel, ColumnAttribute("Is Active Level"))
        .Field("isDefaultState", &Self::isDefaultState, ColumnAttribute("Is Default State"))
        .Field("cost", &Self::cost, ColumnAttribute("Cost"))
        .Field("isHardCurrencyCost", &Self::isHardCurrencyCost, ColumnAttribute("Is HC Cost"),
               OptionalColumnAttribute())
        .Field("valueGain", &Self::valueGain, ColumnAttribute("Value Gain"))
        .Field("multiplierGain", &Self::multiplierGain, ColumnAttribute("Multiplier Gain"), OptionalColumnAttribute())
        .Field("totalValue", &Self::totalValue, ColumnAttribute("Cumulative Value"))
        .Field("amountGain", &Self::amountGain, ColumnAttribute("Amount Gain"), EmptyDefaultAttribute(""))
        .Field("totalAmount", &Self::totalAmount, ColumnAttribute("Cumulative Amount"))
        .Field("rateGain", &Self::rateGain, ColumnAttribute("Rate Gain"))
        .Field("totalRate", &Self::totalRate, ColumnAttribute("Cumulative Rate"));
}

// The headers do not share one style: "ActionID" and "LiveFeed" have no space, while "Action
// Points" and "Area ID" elsewhere do, and the earshot pair uses a spaced dash. Copy them from the
// sheet instead of deriving them from the member names.
void MetaDataStorageIdleNPCActions::Describe(Base::TypeBuilder<MetaDataStorageIdleNPCActions>& type) {
    using Self = MetaDataStorageIdleNPCActions;
    type.Extends<Template::MetaDataStorageNodeIdle>()
        .Mark(SheetAttribute("NPCs - Actions"))
        .Field("actionID", &Self::actionID, ColumnAttribute("ActionID"))
        .Field("description", &Self::description, ColumnAttribute("Description"))
        .Field("liveFeed", &Self::liveFeed, ColumnAttribute("LiveFeed"))
        .Field("consumesActionPoints", &Self::consumesActionPoints, ColumnAttribute("Consumes Action Points"))
        .Field("canBeInterrupted", &Self::canBeInterrupted, ColumnAttribute("Can Be Interrupted"))
        .Field("interrupts", &Self::interrupts, ColumnAttribute("Interrupts"))
        .Field("drama", &Self::drama, ColumnAttribute("Drama"))
        .Field("customerSatisfaction", &Self::customerSatisfaction, ColumnAttribute("Customer Satisfaction"))
        .Field("earshotHorizontal", &Self::earshotHorizontal, ColumnAttribute("Earshot - Horizontal"))
        .Field("earshotVertical", &Self::earshotVertical, ColumnAttribute("Earshot - Vertical"));
}

// The id is shown as it stands, without a prefix, so a row with no id has an empty name.
std::string MetaDataStorageIdleNPCActions::GetDisplayName(int, const List&) const {
    return actionID;
}

}  // namespace Game
