/*
 * Works out the level, price and effect of each area's upgrades and sells the next level. Reads
 * combine two sources: the table filled by AddUpgrade and the levels in the save, which
 * GetUpgradeRow joins into the row that prices and effects come from. A purchase checks the level
 * and the balance, pays through the manager, and then CompleteUpgrade stores the new level, logs
 * it, asks for an advert and raises the event. The table has to be filled before anything here is
 * asked about an upgrade.
 */
#include "template/economy/idle_upgrades.h"

#include "base/errors.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/payment.h"
#include "framework/data/localisation/localisation_helper.h"
#include "framework/data/localisation/template_data_manager.h"
#include "framework/data/save/save_game_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/economy/wallet.h"

namespace Template {

// The cast is unchecked and holds because the manager derives from this class. It must not be used
// while the base is being constructed or destroyed, when there is no manager around it.
IdleTemplateGameManager& IdleUpgrades::Owner() {
    return static_cast<IdleTemplateGameManager&>(*this);
}

const IdleTemplateGameManager& IdleUpgrades::Owner() const {
    return static_cast<const IdleTemplateGameManager&>(*this);
}

// Lets the AddUpgrade template in the header reach the sheet, where the manager is only declared
// and its methods cannot be called.
Engine::Handle<Quorbit::DataManagement::DataStorage> IdleUpgrades::GetSheet() const {
    return Owner().GetBalanceSheet();
}

// The reference points into the upgrade table, so it must not be kept past ClearAreaUpgrades.
const std::string& IdleUpgrades::GetGenericObjectId(AreaId area, const std::string& upgradeId) const {
    return areaUpgrades.At(area, upgradeId).genericId;
}

/// Throws InvalidOperationError for an area without that upgrade.
auto IdleUpgrades::GetUpgrade(AreaId area, const std::string& upgradeId) const -> const AreaUpgradeTable::Upgrade& {
    if (const auto* upgrade = areaUpgrades.Find(area, upgradeId)) return *upgrade;
    throw Base::InvalidOperationError("Cannot find value for area ID: {}: and upgrade ID: {}", Base::NameOf(area),
                                      upgradeId);
}

int IdleUpgrades::GetMaximumUpgradeLevel(AreaId area, const std::string& upgradeId) const {
    return GetUpgrade(area, upgradeId).GetMaximumLevel();
}

int IdleUpgrades::GetUpgradeDefaultLevel(AreaId area, const std::string& upgradeId) const {
    return GetUpgrade(area, upgradeId).GetDefaultLevel();
}

int IdleUpgrades::GetUpgradeLevel(AreaId area, const std::string& upgradeId, int world) const {
    const auto& manager = Owner();
    // Lets the table's upgrade read a saved level without knowing how keys are built; the fallback
    // is what the save returns when it has no such key. GetLevel receives both the asked world and
    // the shared one to choose from.
    const auto stored = [&](int storedWorld, int fallback) {
        return manager.GetSaveGameManager()->GetInt(manager.GetUpgradeLevelKey(upgradeId, area, storedWorld, 0),
                                                    fallback);
    };
    return GetUpgrade(area, upgradeId).GetLevel(world, Wallet::SharedWorld, stored);
}

// With a maximum of 10, level 9 and one ahead gives row 10, and so does level 10 and one ahead.
// The gain methods therefore report the last row's gain once the upgrade is complete. Only the
// upper end is limited, so `levelsAhead` should not lead below the first row.
auto IdleUpgrades::GetUpgradeRow(AreaId area, const std::string& upgradeId, int world, int levelsAhead) const
    -> const AreaUpgradeRow& {
    const int level = GetUpgradeLevel(area, upgradeId, world) + levelsAhead;
    const AreaUpgradeTable::Upgrade& upgrade = areaUpgrades.At(area, upgradeId);
    return upgrade.At(std::min(level, upgrade.GetMaximumLevel()));
}

bool IdleUpgrades::IsHardCurrencyUpgrade(AreaId area, const std::string& upgradeId, int level) const {
    return areaUpgrades.At(area, upgradeId).At(level).isHardCurrencyCost;
}

// Judges by the last level's totals, where an effect that starts late has already shown up. The
// order decides when a row has several: one with both an amount and a rate is Capacity. A row with
// none of the four is Speed.
auto IdleUpgrades::GetUpgradeType(AreaId area, const std::string& upgradeId) const -> UpgradeType {
    const int maximum = GetMaximumUpgradeLevel(area, upgradeId);
    const AreaUpgradeRow& last = areaUpgrades.At(area, upgradeId).At(maximum);
    if (Base::TruncateToInt(last.totalAmount) != 0) return UpgradeType::Capacity;
    if (last.totalRate != 0) return UpgradeType::Rate;
    if (last.totalValue > 0) return UpgradeType::Value;
    return last.multiplierGain > 0 ? UpgradeType::HardCurrencyMultiplier : UpgradeType::Speed;
}

float IdleUpgrades::GetAreaCostModifier(UpgradeType type, AreaId area) const {
    // Looked up only when a case needs it, so types with the fixed modifier of 1 do not require a
    // row for the area.
    const auto row = [&] { return Owner().GetAreaRows().At(Base::NameOf(area)); };
    switch (type) {
        case UpgradeType::Capacity: return row()->capacityCostModifier;
        case UpgradeType::Rate: return row()->rateCostModifier;
        case UpgradeType::Value: return row()->valueCostModifier;
        default: return 1;
    }
}

auto IdleUpgrades::GetUpgradeCost(AreaId area, const std::string& upgradeId, int world, int) const -> UpgradeCost {
    const AreaUpgradeRow& row = GetUpgradeRow(area, upgradeId, world);
    return {row.cost * GetAreaCostModifier(GetUpgradeType(area, upgradeId), area), !row.isHardCurrencyCost};
}

// Compares the balance with the price only; it can be true for an upgrade that is already at its
// last level.
bool IdleUpgrades::CanAffordUpgrade(AreaId area, const std::string& upgradeId) const {
    const auto& manager = Owner();
    const UpgradeCost cost = GetUpgradeCost(area, upgradeId, manager.GetWorld(), manager.GetZone());
    return Base::CanPay(cost.isSoftCurrency ? manager.GetCurrency() : manager.GetHardCurrency(), cost.amount);
}

// The flag chooses only the world whose level is raised. The currency paid is the one named in the
// upgrade's row.
void IdleUpgrades::Upgrade(const std::string& upgradeId, AreaId area, bool isHardCurrency) {
    Upgrade(upgradeId, area, isHardCurrency ? Wallet::SharedWorld : Owner().GetWorld(), Owner().GetZone());
}

void IdleUpgrades::Upgrade(const std::string& upgradeId, AreaId area, int world, int zone) {
    auto& manager = Owner();
    // The last level cannot be bought again.
    if (GetUpgradeLevel(area, upgradeId, world) >= GetMaximumUpgradeLevel(area, upgradeId)) return;
    // Taken before the level is stored, because afterwards the same call would give the price of
    // the following level.
    const UpgradeCost cost = GetUpgradeCost(area, upgradeId, world, zone);
    const double balance = cost.isSoftCurrency ? manager.GetCurrency() : manager.GetHardCurrency();
    // Thrown before anything is paid or stored, so a refused purchase leaves the balance and the
    // level as they were.
    if (!Base::CanPay(balance, cost.amount)) {
        throw Base::InvalidOperationError("Insufficient currency to upgrade: {}: have: {}: require: {}", upgradeId,
                                          Base::FormatNumber(balance), Base::FormatNumber(cost.amount));
    }

    if (cost.isSoftCurrency) {
        manager.ChangeSoftCurrency(-cost.amount, "Upgrade", Base::NameOf(area), CurrencyAwardEffect::None);
    } else {
        manager.ChangeHardCurrency(-cost.amount, "Upgrade", Base::NameOf(area), CurrencyAwardEffect::None);
    }
    CompleteUpgrade(upgradeId, area, world, cost.amount);
}

void IdleUpgrades::UpgradeWithSoftAndHardCurrency(const std::string& upgradeId, AreaId area, double hcAmount) {
    auto& manager = Owner();
    // Tested before any payment, so a call at the last level costs nothing.
    if (GetUpgradeLevel(area, upgradeId, manager.GetWorld()) >= GetMaximumUpgradeLevel(area, upgradeId)) return;
    const UpgradeCost cost = GetUpgradeCost(area, upgradeId, manager.GetWorld(), manager.GetZone());
    if (cost.isSoftCurrency) {
        // The hard currency pays what the soft currency lacks, so it must be there.
        if (!Base::CanPay(manager.GetHardCurrency(), hcAmount)) {
            throw Base::InvalidOperationError("Insufficient currency to upgrade: {}: have: {}: require: {}", upgradeId,
                                              Base::FormatNumber(manager.GetHardCurrency()),
                                              Base::FormatNumber(hcAmount));
        }
        manager.ChangeHardCurrency(-hcAmount, "Upgrading with hc", Base::NameOf(area), CurrencyAwardEffect::None);
        manager.ChangeSoftCurrency(-cost.amount, "Upgrading with hc and sc", Base::NameOf(area),
                                   CurrencyAwardEffect::None);
    }
    CompleteUpgrade(upgradeId, area, manager.GetWorld(), cost.amount);
}

// Adds one without looking at the maximum, so a caller that must stay in range tests it first, as
// Upgrade does. The new level is returned for the log and the event.
int IdleUpgrades::StoreNextUpgradeLevel(const std::string& upgradeId, AreaId area, int world) {
    auto& manager = Owner();
    const int level = GetUpgradeLevel(area, upgradeId, world) + 1;
    manager.GetSaveGameManager()->SetInt(manager.GetUpgradeLevelKey(upgradeId, area, world, manager.GetZone()), level);
    return level;
}

// Expects the payment to be done and takes the cost as an argument. Buying from level 3 for 50
// stores 4, logs the upgrade with 4 and 50, and raises the event with 4. The event comes last,
// when the level is already stored.
void IdleUpgrades::CompleteUpgrade(const std::string& upgradeId, AreaId area, int world, double cost) {
    auto& manager = Owner();
    const int level = StoreNextUpgradeLevel(upgradeId, area, world);
    manager.LogCurrencySink("Upgrade", upgradeId, cost);
    manager.GetAnalyticsManager()->LogIdleUpgrade("Upgrade", upgradeId, level, cost);
    manager.ShowInterstitial(AdvertServedReason::Upgrade, {}, {});
    AreaUpgradeHasChangedLevel.Raise(upgradeId, area, level);
}

// Writes the default level over the stored one for the current world. No event is raised, so
// listeners are not told and a caller has to refresh what it shows.
void IdleUpgrades::ResetUpgrade(AreaId area, const std::string& upgradeId) {
    auto& manager = Owner();
    manager.GetSaveGameManager()->SetInt(
        manager.GetUpgradeLevelKey(upgradeId, area, manager.GetWorld(), manager.GetZone()),
        GetUpgradeDefaultLevel(area, upgradeId));
}

// Skips payment, the maximum check, the log and the advert, but still raises the event so that
// listeners follow the new level.
void IdleUpgrades::DebugUpgrade(const std::string& upgradeId, AreaId area, int world, int) {
    AreaUpgradeHasChangedLevel.Raise(upgradeId, area, StoreNextUpgradeLevel(upgradeId, area, world));
}

// The money multiplier applies to the product value and to its gain alike, so the two can be added
// or compared. Capacity and rate are returned as the row has them.
double IdleUpgrades::GetUpgradeProductValue(AreaId area, const std::string& upgradeId) const {
    return GetUpgradeRow(area, upgradeId, Owner().GetWorld()).totalValue * Owner().GetMoneyMultiplier();
}

double IdleUpgrades::GetNextLevelUpgradeProductValueGain(AreaId area, const std::string& upgradeId) const {
    return GetUpgradeRow(area, upgradeId, Owner().GetWorld(), 1).valueGain * Owner().GetMoneyMultiplier();
}

double IdleUpgrades::GetUpgradeCapacity(AreaId area, const std::string& upgradeId) const {
    return GetUpgradeRow(area, upgradeId, Owner().GetWorld()).totalAmount;
}

double IdleUpgrades::GetNextLevelUpgradeCapacityGain(AreaId area, const std::string& upgradeId) const {
    return GetUpgradeRow(area, upgradeId, Owner().GetWorld(), 1).amountGain;
}

double IdleUpgrades::GetUpgradeProcessingRate(AreaId area, const std::string& upgradeId) const {
    return GetUpgradeRow(area, upgradeId, Owner().GetWorld()).totalRate;
}

double IdleUpgrades::GetNextLevelUpgradeRateGain(AreaId area, const std::string& upgradeId) const {
    return GetUpgradeRow(area, upgradeId, Owner().GetWorld(), 1).rateGain;
}

// An upgrade with capacity looks as large as its capacity: 6 places at level 2 give 6. One without
// capacity gives its level, 2.
int IdleUpgrades::GetUpgradeVisualLevel(AreaId area, const std::string& upgradeId) const {
    const int capacity = Base::TruncateToInt(GetUpgradeCapacity(area, upgradeId));
    return capacity > 0 ? capacity : GetUpgradeLevel(area, upgradeId, Owner().GetWorld());
}

bool IdleUpgrades::HasUpgradeBeenBuilt(AreaId area, const std::string& upgradeId) const {
    return GetUpgradeLevel(area, upgradeId, Owner().GetWorld()) > 0;
}

int IdleUpgrades::GetNumberOfUpgradesBuilt(AreaId area) const {
    const auto isBuilt = [&](const std::string& upgradeId) { return HasUpgradeBeenBuilt(area, upgradeId); };
    return static_cast<int>(std::ranges::count_if(GetAreaUpgrades(area), isBuilt));
}

// Sums levels before dividing, so upgrades with many levels weigh more: 1 of 1 and 2 of 9 give 3 /
// 10 = 0.3, not the average of the two shares.
float IdleUpgrades::GetAreaUpgradeCompletionPercentage(AreaId area) const {
    const int world = Owner().GetWorld();
    int levels = 0;
    int maximumLevels = 0;
    for (const std::string& upgradeId : GetAreaUpgrades(area)) {
        levels += GetUpgradeLevel(area, upgradeId, world);
        maximumLevels += GetMaximumUpgradeLevel(area, upgradeId);
    }
    return maximumLevels > 0 ? static_cast<float>(levels) / static_cast<float>(maximumLevels) : 0;
}

// Several upgrades of an area can share a generic id; at levels 2 and 5 the result is 5. It is 0
// when none matches, the same as for a match at level 0.
int IdleUpgrades::GetHighestLevelOfUpgradeWithGenericId(AreaId area, const std::string& genericId) const {
    const int world = Owner().GetWorld();
    int highest = 0;
    for (const std::string& upgradeId : GetAreaUpgrades(area)) {
        if (GetGenericObjectId(area, upgradeId) != genericId) continue;
        highest = std::max(highest, GetUpgradeLevel(area, upgradeId, world));
    }
    return highest;
}

bool IdleUpgrades::GetUpgradeSubtitle(IdleUpgrade upgrade, std::string& subtitle) const {
    const std::string key =
        Quorbit::LocalisationHelper::FormatLocalisationKey("idle", "level_prefix_" + Base::NameOf(upgrade));
    subtitle = Owner().GetDataManager()->ConvertLocalisationText(key);
    return subtitle != key;
}

// True as soon as one upgrade passes the single-upgrade test, and false for an empty span.
bool IdleUpgrades::CanUpgrade(std::span<const IdleUpgrade> upgrades) const {
    return std::ranges::any_of(upgrades, [this](IdleUpgrade upgrade) { return CanUpgrade(upgrade); });
}

}  // namespace Template
