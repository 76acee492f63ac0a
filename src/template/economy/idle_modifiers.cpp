/*
 * Works out the multipliers and offsets that scale rates, values and costs, from levelled hard
 * currency items and from the columns of world and zone rows. An item query becomes two
 * predicates, one for each effect slot; FindItem picks the first match for each, and the item's
 * saved level picks the number. CostRules ties an upgrade to both its item effect and its row
 * column, so both kinds of cost query share one table. UpgradeHardCurrencyItem spends currency and
 * saves the new level that later queries read. SetupGateModifiers has to run before the gate
 * lookups can find a row.
 */
#include "template/economy/idle_modifiers.h"

#include <algorithm>
#include <array>

#include "base/errors.h"
#include "base/payment.h"
#include "framework/data/save/save_game_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/economy/idle_world.h"
#include "template/economy/wallet.h"

namespace Template {
namespace {

using Item = MetaDataStorageIdleHardCurrencyItem;
using Modifiers = MetaDataStorageIdleModifier;

/// What scales the cost of an upgrade: a kind of item, and a column of the worlds and zones if they have one for it.
struct CostRule {
    IdleUpgrade upgrade;
    IdleModifier modifier;
    // Null makes GetModifierCostMuliplier answer 1, while the item effect beside it still applies.
    double Modifiers::*multiplier;
};

// An upgrade missing from this table has a row multiplier of 1, but GetCostModifier throws for it.
// Each upgrade should appear once, since the search stops at the first match.
constexpr auto CostRules = std::to_array<CostRule>({
    {IdleUpgrade::InputRate, IdleModifier::InputRateCost, &Modifiers::inputRateCostMultiplier},
    {IdleUpgrade::InputCapacity1, IdleModifier::InputCapacity1Cost, &Modifiers::inputCapacity1CostMultiplier},
    {IdleUpgrade::InputCapacity2, IdleModifier::InputCapacity2Cost, &Modifiers::inputCapacity2CostMultiplier},
    {IdleUpgrade::Input3Rate, IdleModifier::Input3RateCost, nullptr},
    {IdleUpgrade::Input3Capacity1, IdleModifier::Input3Capacity1Cost, nullptr},
    {IdleUpgrade::Input3Modifier, IdleModifier::Input3ModifierCost, nullptr},
    {IdleUpgrade::Product, IdleModifier::ProductCost, &Modifiers::productCostMultiplier},
    {IdleUpgrade::ProcessingRate, IdleModifier::ProcessingRateCost, &Modifiers::processingCostMultiplier},
    {IdleUpgrade::ProcessingCapacity1, IdleModifier::ProcessingCapacity1Cost,
     &Modifiers::processingCapacity1CostMultiplier},
    {IdleUpgrade::ProcessingCapacity2, IdleModifier::ProcessingCapacity2Cost,
     &Modifiers::processingCapacity2CostMultiplier},
    {IdleUpgrade::OutputRate, IdleModifier::OutputRateCost, &Modifiers::outputRateCostMultiplier},
    {IdleUpgrade::OutputCapacity1, IdleModifier::OutputCapacity1Cost, &Modifiers::outputCapacity1CostMultiplier},
    {IdleUpgrade::OutputCapacity2, IdleModifier::OutputCapacity2Cost, &Modifiers::outputCapacity2CostMultiplier},
    {IdleUpgrade::DeliveryRate, IdleModifier::DeliveryRateCost, &Modifiers::deliveryRateCostMultiplier},
    {IdleUpgrade::DeliveryCapacity1, IdleModifier::DeliveryCapacity1Cost, &Modifiers::deliveryCapacity1CostMultiplier},
    {IdleUpgrade::DeliveryCapacity2, IdleModifier::DeliveryCapacity2Cost, &Modifiers::deliveryCapacity2CostMultiplier},
});

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// upgrade has no rule.
const CostRule* FindCostRule(IdleUpgrade upgrade) {
    const auto found = std::ranges::find(CostRules, upgrade, &CostRule::upgrade);
    return found == CostRules.end() ? nullptr : &*found;
}

// An item without levels ends in this exception, because GetHardCurrencyItemLevel passes its saved
// number through unclamped.
const Item::Level& GetLevel(const Item& item, int level) {
    if (level < 0 || level >= item.GetLevelCount()) {
        throw Base::ArgumentOutOfRangeError("The item '{}' has no level {}", item.id, level);
    }
    return item.levelList[static_cast<std::size_t>(level)];
}

// Whether the effect in an item's first or second slot is this one.

enum class Slot { First, Second };

bool Holds(const Item& item, Slot slot, IdleUpgrade upgrade) {
    return (slot == Slot::First ? item.GetType1Upgrade() : item.GetType2Upgrade()) == upgrade;
}

bool Holds(const Item& item, Slot slot, IdleModifier modifier) {
    return (slot == Slot::First ? item.GetType1Modifier() : item.GetType2Modifier()) == modifier;
}

bool Holds(const Item& item, Slot slot, const std::string& identifier) {
    std::string held;
    // When the getter returns false the slot does not match, whatever `held` contains.
    return (slot == Slot::First ? item.GetType1Identifier(held) : item.GetType2Identifier(held)) && held == identifier;
}

/// The predicate refers to `effect`, and must not outlive it.
template <class Effect>
IdleModifiers::ItemPredicate Holding(Slot slot, const Effect& effect) {
    return [slot, &effect](const Item& item) { return Holds(item, slot, effect); };
}

// Only the first match in list order counts, so a second item with the same effect in the same
// slot adds nothing. The list's handle keeps the item; the caller gets a plain pointer to it.
const Item* FindItem(const std::vector<Engine::Handle<Item>>& items, const IdleModifiers::ItemPredicate& predicate) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return predicate(*item); });
    return found == items.end() ? nullptr : found->Get();
}

}  // namespace

IdleTemplateGameManager& IdleModifiers::Owner() {
    return static_cast<IdleTemplateGameManager&>(*this);
}

const IdleTemplateGameManager& IdleModifiers::Owner() const {
    return static_cast<const IdleTemplateGameManager&>(*this);
}

double IdleModifiers::GetHardCurrencyMultiplier(AreaId area, const std::string& upgradeId) const {
    // The gain is a fraction on top of 1, so 0.25 gives 1.25. The level is read in the shared
    // world, whichever world is being played.
    return 1 + Owner().GetUpgradeRow(area, upgradeId, Wallet::SharedWorld).multiplierGain;
}

double IdleModifiers::GetNextLevelHardCurrencyMultiplier(AreaId area, const std::string& upgradeId) const {
    // The final 1 asks for the row one level ahead, which lets a caller compare it with the
    // current multiplier.
    return 1 + Owner().GetUpgradeRow(area, upgradeId, Wallet::SharedWorld, 1).multiplierGain;
}

auto IdleModifiers::GetHardCurrencyItemList() const -> const Rows<HardCurrencyItem>& {
    return Owner().GetBalanceRows().GetHardCurrencyItems();
}

/// A level past the item's last, bought once too often or read from a damaged save, counts as the last.
int IdleModifiers::GetHardCurrencyItemLevel(const HardCurrencyItem& item) const {
    const auto& manager = Owner();
    const int level = manager.GetSaveGameManager()->GetInt(manager.GetHardCurrencyItemLevelKey(item));
    // With five levels, a saved 7 becomes 4 and a saved -1 becomes 0. The count is checked first
    // because std::clamp is undefined when its upper bound, here -1, lies below the lower one.
    return item.GetLevelCount() > 0 ? std::clamp(level, 0, item.GetLevelCount() - 1) : level;
}

// The price sits in the row of the current level, so it is what leaving that level costs.
double IdleModifiers::GetHardCurrencyItemUpgradeCost(const HardCurrencyItem& item) const {
    return GetLevel(item, GetHardCurrencyItemLevel(item)).cost;
}

float IdleModifiers::GetHardCurrencyItemMultiplier(const HardCurrencyItem& item) const {
    return GetLevel(item, GetHardCurrencyItemLevel(item)).multiplier;
}

int IdleModifiers::GetHardCurrencyItemOffset(const HardCurrencyItem& item) const {
    return GetLevel(item, GetHardCurrencyItemLevel(item)).offset;
}

// The item must not be null, as it is dereferenced at once. With three levels, the moves from 0 to
// 1 and from 1 to 2 can be bought, and a call at 2 returns without charging or raising the event.
void IdleModifiers::UpgradeHardCurrencyItem(Engine::Handle<HardCurrencyItem> item) {
    // The last level cannot be bought again.
    if (GetHardCurrencyItemLevel(*item) >= item->GetLevelCount() - 1) return;
    // Read before the new level is saved; afterwards the same call would give the next level's
    // price.
    const double cost = GetHardCurrencyItemUpgradeCost(*item);
    auto& manager = Owner();
    // Comes before any change, so a failed purchase leaves the balance and the level as they were.
    if (!Base::CanPay(manager.GetHardCurrency(), cost)) throw Base::InvalidOperationError("Cannot afford this upgrade");

    const int level = GetHardCurrencyItemLevel(*item) + 1;
    manager.ChangeHardCurrency(-cost, "Upgrade", item->id, CurrencyAwardEffect::None);
    manager.GetSaveGameManager()->SetInt(manager.GetHardCurrencyItemLevelKey(*item), level);
    manager.LogHardCurrencySink("Upgrade", item->id, cost);
    // Raised once the level is saved, so a listener that asks for a multiplier, as UpdateWalkSpeed
    // does, gets the one for the new level.
    HardCurrencyItemHasChangedLevel.Raise(item, level);
}

// The changed item only decides whether to update, by its first slot. The speed itself comes from
// the query over the whole list, so an item with this effect in its second slot contributes too,
// and the level argument is not needed.
void IdleModifiers::UpdateWalkSpeed(Engine::Handle<HardCurrencyItem> item, int) {
    const std::string walkSpeed = "walkspeed";
    if (!Holds(*item, Slot::First, walkSpeed)) return;
    const auto multiplier = static_cast<float>(GetHardCurrencyMultiplier(walkSpeed));
    IdleWorld::Get().SetCharacterSpeedMultiplier(multiplier);
}

double IdleModifiers::GetHardCurrencyMultiplier(const ItemPredicate& type1Predicate,
                                                const ItemPredicate& type2Predicate) const {
    // A slot without a match is neutral at 1. An item at 1.5 in the first slot and another at 2 in
    // the second give 3; one item at 1.5 with the effect in both slots counts twice and gives
    // 2.25.
    const auto factor = [this](const ItemPredicate& predicate) {
        const Item* item = FindItem(GetHardCurrencyItemList(), predicate);
        return item ? GetHardCurrencyItemMultiplier(*item) : 1.0;
    };
    return factor(type1Predicate) * factor(type2Predicate);
}

double IdleModifiers::GetHardCurrencyMultiplier(IdleUpgrade upgrade) const {
    // Both predicates refer to the parameter, which outlives them because they are used up within
    // this statement.
    return GetHardCurrencyMultiplier(Holding(Slot::First, upgrade), Holding(Slot::Second, upgrade));
}

double IdleModifiers::GetHardCurrencyMultiplier(IdleModifier modifier) const {
    return GetHardCurrencyMultiplier(Holding(Slot::First, modifier), Holding(Slot::Second, modifier));
}

double IdleModifiers::GetHardCurrencyMultiplier(const std::string& identifier) const {
    return GetHardCurrencyMultiplier(Holding(Slot::First, identifier), Holding(Slot::Second, identifier));
}

int IdleModifiers::GetHardCurrencyOffset(const ItemPredicate& type1Predicate,
                                         const ItemPredicate& type2Predicate) const {
    const auto offset = [this](const ItemPredicate& predicate) {
        const Item* item = FindItem(GetHardCurrencyItemList(), predicate);
        return item ? GetHardCurrencyItemOffset(*item) : 0;
    };
    // Offsets add where multipliers multiply, and a slot without a match gives 0: 2 and 3 make 5.
    // A sum too large for an int stays at the limit.
    return Base::SaturatingAdd(offset(type1Predicate), offset(type2Predicate));
}

int IdleModifiers::GetHardCurrencyOffset(IdleUpgrade upgrade) const {
    return GetHardCurrencyOffset(Holding(Slot::First, upgrade), Holding(Slot::Second, upgrade));
}

int IdleModifiers::GetHardCurrencyOffset(IdleModifier modifier) const {
    return GetHardCurrencyOffset(Holding(Slot::First, modifier), Holding(Slot::Second, modifier));
}

int IdleModifiers::GetHardCurrencyOffset(const std::string& identifier) const {
    return GetHardCurrencyOffset(Holding(Slot::First, identifier), Holding(Slot::Second, identifier));
}

// Works for Product alone; any other upgrade throws from GetValueModifier before an item is looked
// at.
double IdleModifiers::GetHardCurrencyValueMultiplier(IdleUpgrade upgrade) const {
    return GetHardCurrencyMultiplier(GetValueModifier(upgrade));
}

double IdleModifiers::GetHardCurrencyCostMultiplier(IdleUpgrade upgrade) const {
    return GetHardCurrencyMultiplier(GetCostModifier(upgrade));
}

// Only these four upgrades have a rate column. Others throw instead of counting as 1, and that
// includes Input3Rate, although it has a cost rule.
double IdleModifiers::GetModifierRateMuliplier(IdleUpgrade upgrade, const Modifiers& row) {
    switch (upgrade) {
        case IdleUpgrade::InputRate: return row.inputRateMultiplier;
        case IdleUpgrade::ProcessingRate: return row.processingRateMultiplier;
        case IdleUpgrade::OutputRate: return row.outputRateMultiplier;
        case IdleUpgrade::DeliveryRate: return row.deliveryRateMultiplier;
        default: throw Base::InvalidOperationError("Cannot get the rate multiplier for: {}", Base::NameOf(upgrade));
    }
}

double IdleModifiers::GetModifierValueMuliplier(IdleUpgrade upgrade, const Modifiers& row) {
    if (upgrade == IdleUpgrade::Product) return row.productValueMultiplier;
    throw Base::InvalidOperationError("Cannot get the value multiplier for: {}", Base::NameOf(upgrade));
}

double IdleModifiers::GetModifierCostMuliplier(IdleUpgrade upgrade, const Modifiers& row) {
    const CostRule* rule = FindCostRule(upgrade);
    // The arrow binds before the member access, so this reads the rule's column from the row. An
    // InputRate column of 0.5 gives 0.5, while Input3Rate, whose rule has no column, gives 1.
    return rule && rule->multiplier ? row.*rule->multiplier : 1;
}

IdleModifier IdleModifiers::GetValueModifier(IdleUpgrade upgrade) {
    if (upgrade == IdleUpgrade::Product) return IdleModifier::ProductValue;
    throw Base::NotImplementedError("{} has no value modifier", Base::NameOf(upgrade));
}

// Stricter than GetModifierCostMuliplier: without a rule there is no item effect to name, so it
// throws instead of falling back to a neutral value.
IdleModifier IdleModifiers::GetCostModifier(IdleUpgrade upgrade) {
    if (const CostRule* rule = FindCostRule(upgrade)) return rule->modifier;
    throw Base::NotImplementedError("{} has no cost modifier", Base::NameOf(upgrade));
}

// A world's row is itself a set of modifiers, so the world and zone queries share the same column
// lookups and their exceptions.
double IdleModifiers::GetWorldRateMuliplier(IdleUpgrade upgrade, int world) const {
    return GetModifierRateMuliplier(upgrade, Owner().GetWorld(world));
}

double IdleModifiers::GetWorldValueMuliplier(IdleUpgrade upgrade, int world) const {
    return GetModifierValueMuliplier(upgrade, Owner().GetWorld(world));
}

double IdleModifiers::GetWorldCostMuliplier(IdleUpgrade upgrade, int world) const {
    return GetModifierCostMuliplier(upgrade, Owner().GetWorld(world));
}

double IdleModifiers::GetZoneRateMuliplier(IdleUpgrade upgrade, int zone) const {
    const auto& manager = Owner();
    // Without zones the answer is 1 and neither argument is looked at, so an upgrade that has no
    // rate column throws only in a game with zones.
    return manager.HasZones() ? GetModifierRateMuliplier(upgrade, manager.GetZone(zone)) : 1;
}

double IdleModifiers::GetZoneValueMuliplier(IdleUpgrade upgrade, int zone) const {
    const auto& manager = Owner();
    return manager.HasZones() ? GetModifierValueMuliplier(upgrade, manager.GetZone(zone)) : 1;
}

double IdleModifiers::GetZoneCostMuliplier(IdleUpgrade upgrade, int zone) const {
    const auto& manager = Owner();
    return manager.HasZones() ? GetModifierCostMuliplier(upgrade, manager.GetZone(zone)) : 1;
}

void IdleModifiers::SetupGateModifiers() {
    // Replaces the whole list. Until this has run, the lookup by area finds nothing and the lookup
    // by index throws.
    gateModifierList = Owner().GetBalanceSheet()->GetDataStorage<MetaDataStorageIdleInput3Modifier>();
}

// Compares names because the caller has the area as text. The first matching row wins, and null
// means the area has no gate, so callers have to check.
Engine::Handle<MetaDataStorageIdleInput3Modifier> IdleModifiers::GetGateModifier(const std::string& areaId) const {
    const auto found =
        std::ranges::find_if(gateModifierList, [&](const auto& gate) { return Base::NameOf(gate->id) == areaId; });
    return found == gateModifierList.end() ? nullptr : *found;
}

// The index is the row's place in sheet order. Unlike the lookup by area, a wrong one throws,
// whether negative or at or past the end.
Engine::Handle<MetaDataStorageIdleInput3Modifier> IdleModifiers::GetGateModifier(int gateIndex) const {
    if (gateIndex < 0 || gateIndex >= std::ssize(gateModifierList)) {
        throw Base::ArgumentOutOfRangeError("There is no gate {}", gateIndex);
    }
    return gateModifierList[static_cast<std::size_t>(gateIndex)];
}

}  // namespace Template
