/*
 * Works out the level, price and effect of each area's upgrades and carries out their purchase.
 * Levels come from the save, while the rows with costs and totals come from the areaUpgrades
 * table; GetUpgradeRow joins the two, and the price and effect getters go through it. A purchase
 * checks the level and the price, takes the currency, and then CompleteUpgrade stores the new
 * level, logs it and tells the listeners. Upgrades bought as hard currency ones are kept under
 * SharedWorld, the others under the current world, so a read must use the same world as the
 * purchase.
 */
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/payment.h"
#include "framework/data/localisation/localisation_helper.h"
#include "framework/data/localisation/template_data_manager.h"
#include "framework/data/save/save_game_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"

namespace Template {

const std::string& IdleTemplateGameManager::GetGenericObjectId(AreaId area, const std::string& upgradeId) const {
    return areaUpgrades.At(area, upgradeId).genericId;
}

/// Throws InvalidOperationError for an area without that upgrade.
auto IdleTemplateGameManager::GetUpgrade(AreaId area, const std::string& upgradeId) const
    -> const AreaUpgradeTable::Upgrade& {
    // Level queries pass through here, so an unknown upgrade fails with an error that names the
    // area and the upgrade.
    if (const auto* upgrade = areaUpgrades.Find(area, upgradeId)) return *upgrade;
    throw Base::InvalidOperationError("Cannot find value for area ID: {}: and upgrade ID: {}", Base::NameOf(area),
                                      upgradeId);
}

int IdleTemplateGameManager::GetMaximumUpgradeLevel(AreaId area, const std::string& upgradeId) const {
    return GetUpgrade(area, upgradeId).GetMaximumLevel();
}

int IdleTemplateGameManager::GetUpgradeDefaultLevel(AreaId area, const std::string& upgradeId) const {
    return GetUpgrade(area, upgradeId).GetDefaultLevel();
}

int IdleTemplateGameManager::GetUpgradeLevel(AreaId area, const std::string& upgradeId, int world) const {
    // The upgrade decides which world to read and what to fall back on; this callback only fetches
    // the number from the save.
    const auto stored = [&](int storedWorld, int fallback) {
        return GetSaveGameManager()->GetInt(GetUpgradeLevelKey(upgradeId, area, storedWorld, 0), fallback);
    };
    return GetUpgrade(area, upgradeId).GetLevel(world, SharedWorld, stored);
}

// With levelsAhead at 1 this is the row of the next level. The level is held to the maximum: at
// level 5 of 5, one ahead gives min(6, 5) = 5, so the last row is read again instead of one past
// the end.
auto IdleTemplateGameManager::GetUpgradeRow(AreaId area, const std::string& upgradeId, int world, int levelsAhead) const
    -> const AreaUpgradeRow& {
    const int level = GetUpgradeLevel(area, upgradeId, world) + levelsAhead;
    const AreaUpgradeTable::Upgrade& upgrade = areaUpgrades.At(area, upgradeId);
    return upgrade.At(std::min(level, upgrade.GetMaximumLevel()));
}

bool IdleTemplateGameManager::IsHardCurrencyUpgrade(AreaId area, const std::string& upgradeId, int level) const {
    return areaUpgrades.At(area, upgradeId).At(level).isHardCurrencyCost;
}

// Judged by the totals of the last level, so the type stays the same whatever level the player
// has. The order of the tests decides when several totals are set: an upgrade with both an amount
// and a rate counts as Capacity. An amount below 1, such as 0.5, truncates to 0 and does not
// count, and whatever matches no test is Speed.
auto IdleTemplateGameManager::GetUpgradeType(AreaId area, const std::string& upgradeId) const -> UpgradeType {
    const int maximum = GetMaximumUpgradeLevel(area, upgradeId);
    const AreaUpgradeRow& last = areaUpgrades.At(area, upgradeId).At(maximum);
    if (Base::TruncateToInt(last.totalAmount) != 0) return UpgradeType::Capacity;
    if (last.totalRate != 0) return UpgradeType::Rate;
    if (last.totalValue > 0) return UpgradeType::Value;
    return last.multiplierGain > 0 ? UpgradeType::HardCurrencyMultiplier : UpgradeType::Speed;
}

float IdleTemplateGameManager::GetAreaCostModifier(UpgradeType type, AreaId area) const {
    // Looked up only when a case calls it, so types without a modifier cost the plain price and
    // need no entry in areaControllerMap.
    const auto row = [&] { return areaControllerMap.At(Base::NameOf(area)); };
    switch (type) {
        case UpgradeType::Capacity: return row()->capacityCostModifier;
        case UpgradeType::Rate: return row()->rateCostModifier;
        case UpgradeType::Value: return row()->valueCostModifier;
        default: return 1;
    }
}

// The price stands in the row of the level the player has now, not in the row of the next one. A
// cost of 200 with a modifier of 1.5 gives 300. The modifier applies to hard currency costs as
// well, and the zone has no influence.
auto IdleTemplateGameManager::GetUpgradeCost(AreaId area, const std::string& upgradeId, int world, int) const
    -> UpgradeCost {
    const AreaUpgradeRow& row = GetUpgradeRow(area, upgradeId, world);
    return {row.cost * GetAreaCostModifier(GetUpgradeType(area, upgradeId), area), !row.isHardCurrencyCost};
}

// Compares money only, in the current world; whether there is a level left to buy is checked in
// Upgrade.
bool IdleTemplateGameManager::CanAffordUpgrade(AreaId area, const std::string& upgradeId) const {
    const UpgradeCost cost = GetUpgradeCost(area, upgradeId, GetWorld(), GetZone());
    return Base::CanPay(cost.isSoftCurrency ? GetCurrency() : GetHardCurrency(), cost.amount);
}

// The flag only picks the world under which the level is kept. Which currency is charged follows
// from the upgrade's row.
void IdleTemplateGameManager::Upgrade(const std::string& upgradeId, AreaId area, bool isHardCurrency) {
    Upgrade(upgradeId, area, isHardCurrency ? SharedWorld : GetWorld(), GetZone());
}

void IdleTemplateGameManager::Upgrade(const std::string& upgradeId, AreaId area, int world, int zone) {
    // The last level cannot be bought again.
    if (GetUpgradeLevel(area, upgradeId, world) >= GetMaximumUpgradeLevel(area, upgradeId)) return;
    const UpgradeCost cost = GetUpgradeCost(area, upgradeId, world, zone);
    const double balance = cost.isSoftCurrency ? GetCurrency() : GetHardCurrency();
    // Checked before anything changes, so a shortfall leaves both the balance and the level as
    // they were. It throws instead of returning false; call CanAffordUpgrade first where being
    // short of money is a normal case.
    if (!Base::CanPay(balance, cost.amount)) {
        throw Base::InvalidOperationError("Insufficient currency to upgrade: {}: have: {}: require: {}", upgradeId,
                                          Base::FormatNumber(balance), Base::FormatNumber(cost.amount));
    }

    if (cost.isSoftCurrency) {
        ChangeSoftCurrency(-cost.amount, "Upgrade", Base::NameOf(area), CurrencyAwardEffect::None);
    } else {
        ChangeHardCurrency(-cost.amount, "Upgrade", Base::NameOf(area), CurrencyAwardEffect::None);
    }
    CompleteUpgrade(upgradeId, area, world, cost.amount);
}

void IdleTemplateGameManager::UpgradeWithSoftAndHardCurrency(const std::string& upgradeId, AreaId area,
                                                             double hcAmount) {
    // At the last level this returns before either currency is touched.
    if (GetUpgradeLevel(area, upgradeId, GetWorld()) >= GetMaximumUpgradeLevel(area, upgradeId)) return;
    const UpgradeCost cost = GetUpgradeCost(area, upgradeId, GetWorld(), GetZone());
    if (cost.isSoftCurrency) {
        ChangeHardCurrency(-hcAmount, "Upgrading with hc", Base::NameOf(area), CurrencyAwardEffect::None);
        ChangeSoftCurrency(-cost.amount, "Upgrading with hc and sc", Base::NameOf(area), CurrencyAwardEffect::None);
    }
    CompleteUpgrade(upgradeId, area, GetWorld(), cost.amount);
}

// Sets no limit of its own: the buying methods compare with the maximum before they get here.
// Returns the new level so that callers can report it without reading it again.
int IdleTemplateGameManager::StoreNextUpgradeLevel(const std::string& upgradeId, AreaId area, int world) {
    const int level = GetUpgradeLevel(area, upgradeId, world) + 1;
    GetSaveGameManager()->SetInt(GetUpgradeLevelKey(upgradeId, area, world, GetZone()), level);
    return level;
}

// Expects the payment to have been taken already; the cost is used only for the logs. The level is
// stored first and the event raised last, so listeners that ask for the level get the new one.
void IdleTemplateGameManager::CompleteUpgrade(const std::string& upgradeId, AreaId area, int world, double cost) {
    const int level = StoreNextUpgradeLevel(upgradeId, area, world);
    LogCurrencySink("Upgrade", upgradeId, cost);
    GetAnalyticsManager()->LogIdleUpgrade("Upgrade", upgradeId, level, cost);
    ShowInterstitial(AdvertServedReason::Upgrade, {}, {});
    AreaUpgradeHasChangedLevel.Raise(upgradeId, area, level);
}

// Writes the default level over the stored one in the current world. No event is raised, so
// displays that follow AreaUpgradeHasChangedLevel are not told.
void IdleTemplateGameManager::ResetUpgrade(AreaId area, const std::string& upgradeId) {
    GetSaveGameManager()->SetInt(GetUpgradeLevelKey(upgradeId, area, GetWorld(), GetZone()),
                                 GetUpgradeDefaultLevel(area, upgradeId));
}

// Raises the level without payment, logging or an advert. The level is stored while the arguments
// are evaluated, so it is in the save before the event goes out.
void IdleTemplateGameManager::DebugUpgrade(const std::string& upgradeId, AreaId area, int world, int) {
    AreaUpgradeHasChangedLevel.Raise(upgradeId, area, StoreNextUpgradeLevel(upgradeId, area, world));
}

// Values are scaled by the money multiplier, as is their gain below; capacities and rates are
// returned as the table has them.
double IdleTemplateGameManager::GetUpgradeProductValue(AreaId area, const std::string& upgradeId) const {
    return GetUpgradeRow(area, upgradeId, GetWorld()).totalValue * GetMoneyMultiplier();
}

double IdleTemplateGameManager::GetNextLevelUpgradeProductValueGain(AreaId area, const std::string& upgradeId) const {
    return GetUpgradeRow(area, upgradeId, GetWorld(), 1).valueGain * GetMoneyMultiplier();
}

double IdleTemplateGameManager::GetUpgradeCapacity(AreaId area, const std::string& upgradeId) const {
    return GetUpgradeRow(area, upgradeId, GetWorld()).totalAmount;
}

double IdleTemplateGameManager::GetNextLevelUpgradeCapacityGain(AreaId area, const std::string& upgradeId) const {
    // The gain in the next level's row is what that level adds, so no subtraction of totals is
    // needed. The value and rate gains work the same way.
    return GetUpgradeRow(area, upgradeId, GetWorld(), 1).amountGain;
}

double IdleTemplateGameManager::GetUpgradeProcessingRate(AreaId area, const std::string& upgradeId) const {
    return GetUpgradeRow(area, upgradeId, GetWorld()).totalRate;
}

double IdleTemplateGameManager::GetNextLevelUpgradeRateGain(AreaId area, const std::string& upgradeId) const {
    return GetUpgradeRow(area, upgradeId, GetWorld(), 1).rateGain;
}

// Read from SharedWorld, where Upgrade keeps levels bought as hard currency upgrades. The row
// holds only the part above 1: a gain of 0.5 gives a multiplier of 1.5, and no gain gives 1, which
// changes nothing.
double IdleTemplateGameManager::GetHardCurrencyMultiplier(AreaId area, const std::string& upgradeId) const {
    return 1 + GetUpgradeRow(area, upgradeId, SharedWorld).multiplierGain;
}

double IdleTemplateGameManager::GetNextLevelHardCurrencyMultiplier(AreaId area, const std::string& upgradeId) const {
    return 1 + GetUpgradeRow(area, upgradeId, SharedWorld, 1).multiplierGain;
}

int IdleTemplateGameManager::GetUpgradeVisualLevel(AreaId area, const std::string& upgradeId) const {
    const int capacity = Base::TruncateToInt(GetUpgradeCapacity(area, upgradeId));
    // An upgrade with capacity shows that number. Where the capacity truncates to 0, as 0.8 does,
    // the level is shown instead.
    return capacity > 0 ? capacity : GetUpgradeLevel(area, upgradeId, GetWorld());
}

bool IdleTemplateGameManager::HasUpgradeBeenBuilt(AreaId area, const std::string& upgradeId) const {
    return GetUpgradeLevel(area, upgradeId, GetWorld()) > 0;
}

int IdleTemplateGameManager::GetNumberOfUpgradesBuilt(AreaId area) const {
    const auto isBuilt = [&](const std::string& upgradeId) { return HasUpgradeBeenBuilt(area, upgradeId); };
    return static_cast<int>(std::ranges::count_if(GetAreaUpgrades(area), isBuilt));
}

// Returns a fraction, not a number up to 100. Levels are summed before dividing, so upgrades with
// more levels weigh more: 3 of 5 and 5 of 15 give 8 / 20 = 0.4. An area without upgrades gives 0
// instead of dividing by zero.
float IdleTemplateGameManager::GetAreaUpgradeCompletionPercentage(AreaId area) const {
    int levels = 0;
    int maximumLevels = 0;
    for (const std::string& upgradeId : GetAreaUpgrades(area)) {
        levels += GetUpgradeLevel(area, upgradeId, GetWorld());
        maximumLevels += GetMaximumUpgradeLevel(area, upgradeId);
    }
    return maximumLevels > 0 ? static_cast<float>(levels) / static_cast<float>(maximumLevels) : 0;
}

// Several upgrades of an area can share a generic id; the best level among them in the current
// world counts. With no match the result is 0, the same as for upgrades not yet built.
int IdleTemplateGameManager::GetHighestLevelOfUpgradeWithGenericId(AreaId area, const std::string& genericId) const {
    int highest = 0;
    for (const std::string& upgradeId : GetAreaUpgrades(area)) {
        if (GetGenericObjectId(area, upgradeId) != genericId) continue;
        highest = std::max(highest, GetUpgradeLevel(area, upgradeId, GetWorld()));
    }
    return highest;
}

bool IdleTemplateGameManager::GetUpgradeSubtitle(IdleUpgrade upgrade, std::string& subtitle) const {
    const std::string key =
        Quorbit::LocalisationHelper::FormatLocalisationKey("idle", "level_prefix_" + Base::NameOf(upgrade));
    subtitle = GetDataManager()->ConvertLocalisationText(key);
    // Getting the key itself back is taken to mean that there is no text for it. The subtitle then
    // holds that raw key, so use it only when this returns true.
    return subtitle != key;
}

// One upgrade that can be bought is enough; an empty list gives false.
bool IdleTemplateGameManager::CanUpgrade(std::span<const IdleUpgrade> upgrades) const {
    return std::ranges::any_of(upgrades, [this](IdleUpgrade upgrade) { return CanUpgrade(upgrade); });
}

}  // namespace Template
