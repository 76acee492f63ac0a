/*
 * Income enters through ProcessProduct, which prices a product, pays it out as soft currency and
 * adds it to two running sums. One sum is logged in a batch by LogAccumulatedProduct; the other is
 * closed every 120 seconds by UpdateEarningsAverage into a saved moving average. The area figures
 * are worked out on demand from a base row plus the area's upgrades at their current levels.
 * SetupEarningsAverage must run before the first update.
 */
#include <limits>

#include "base/numbers.h"
#include "engine/core/time.h"
#include "framework/data/save/save_game_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/economy/idle_world.h"

namespace Template {
namespace {

// Part of the save format: with another text here, an average already saved would no longer be
// found.
constexpr std::string_view EarningsAverageKey = "OfflineEarnings120sMovingAverage";
constexpr float EarningsPeriod = 120;
constexpr int AveragedPeriods = 12;
// The largest finite double, not infinity.
constexpr double Unlimited = std::numeric_limits<double>::max();

}  // namespace

// Rows are appended to the lists, so a second call would enter them twice.
void IdleTemplateGameManager::SetupProductLevelData() {
    for (const auto& row : GetBalanceSheet()->GetDataStorage<MetaDataStorageIdleProduct>()) {
        productValueList.push_back(row->value);
    }
    for (const auto& row : GetBalanceSheet()->GetDataStorage<MetaDataStorageIdlePremiumProductMultiplier>()) {
        premiumProductMultiplierList.push_back(row->productMultiplier);
    }
}

// Without an upgrade id the price comes from the area's building, otherwise from the upgrade. At a
// value of 2.5, a count of 4 pays 10, while the event carries the count and the single value, not
// the total.
void IdleTemplateGameManager::ProcessProduct(AreaId area, int count, Engine::Handle<Engine::Object> reference, int,
                                             const std::string& upgradeId) {
    const std::string name = Base::NameOf(area);
    const double value = upgradeId.empty() ? GetProductValue(name) : GetUpgradeProductValue(area, upgradeId);
    const double amount = value * count;
    ChangeSoftCurrency(amount, "Product", name, CurrencyAwardEffect::None);
    totalEarnings += amount;
    AccumulateProduct(count, amount);
    ProductHasProcessed.Raise(count, value, reference);
}

// An area whose building is not in the scene earns 0.
double IdleTemplateGameManager::GetProductValue(const std::string& areaId, int) const {
    const auto building = FindBuilding(areaId);
    return building ? IdleWorld::Get().GetProductValue(*building) * GetMoneyMultiplier() : 0;
}

/// A column of the area's upgrades, each at its current level.
double IdleTemplateGameManager::SumUpgrades(AreaId area, double AreaUpgradeRow::*column) const {
    // The pointer to member picks the column, so one loop serves value, multiplier, capacity and
    // rate.
    double sum = 0;
    for (const std::string& upgradeId : GetAreaUpgrades(area))
        sum += GetUpgradeRow(area, upgradeId, GetWorld()).*column;
    return sum;
}

// Upgrade multipliers are added together, not compounded. A base of 10 with upgrades worth 5,
// gains of 0.2 and 0.3 and a purchase multiplier of 2 gives (10 + 5) * 1.5 * 2 = 45. With
// useRVBonus, GetMoneyMultiplier takes the place of the purchase multiplier.
double IdleTemplateGameManager::GetAreaProductValue(AreaId area, bool useRVBonus) const {
    const double baseValue = GetAreaRows().At(Base::NameOf(area))->baseValue;
    const double purchaseMultiplier = HasDoubleMoney() ? 2 : 1;
    return (baseValue + SumUpgrades(area, &AreaUpgradeRow::totalValue)) *
           (1 + SumUpgrades(area, &AreaUpgradeRow::multiplierGain)) *
           (useRVBonus ? GetMoneyMultiplier() : purchaseMultiplier);
}

double IdleTemplateGameManager::GetAreaCapacity(AreaId area) const {
    return GetAreaRows().At(Base::NameOf(area))->baseCapacity + SumUpgrades(area, &AreaUpgradeRow::totalAmount);
}

double IdleTemplateGameManager::GetAreaProcessingRate(AreaId area) const {
    return GetAreaRows().At(Base::NameOf(area))->baseRate + SumUpgrades(area, &AreaUpgradeRow::totalRate);
}

double IdleTemplateGameManager::GetAreaInitialFrequency(AreaId area) const {
    return GetAreaRows().At(Base::NameOf(area))->fixedUseFrequency;
}

int IdleTemplateGameManager::GetAreaQueueSize(AreaId area) const {
    return GetAreaRows().At(Base::NameOf(area))->queueSize;
}

// The two processing capacity upgrades are capped at 10; any other upgrade gets 1.
int IdleTemplateGameManager::GetAreaProessingCapacityCap(IdleUpgrade upgrade, const std::string&) const {
    constexpr int ProcessingCap = 10;
    const bool isProcessing =
        upgrade == IdleUpgrade::ProcessingCapacity1 || upgrade == IdleUpgrade::ProcessingCapacity2;
    return isProcessing ? ProcessingCap : 1;
}

double IdleTemplateGameManager::GetRate(IdleUpgrade, AreaId, int, int) const {
    return Unlimited;
}

double IdleTemplateGameManager::GetVolume(IdleUpgrade, AreaId, IdleUpgrade, IdleUpgrade, int, int) const {
    return Unlimited;
}

double IdleTemplateGameManager::GetYield(AreaId area, int zone) const {
    return GetProductValue(Base::NameOf(area), zone) * Unlimited;
}

double IdleTemplateGameManager::GetYield() const {
    if (!HasZones()) return 0;
    double yield = 0;
    for (int zone = 0; zone < GetZoneCount(); ++zone) {
        if (!GetZoneUnlocked(zone)) continue;
        for (const auto& [name, row] : GetAreaModifiers()) {
            if (GetAreaUnlocked(name)) yield += GetYield(row->areaId, zone);
        }
    }
    return yield;
}

// Walks the whole map and keeps the latest match, so a locked area in between does not end the
// search. The handle is empty if nothing is unlocked.
Engine::Handle<MetaDataStorageIdleAreasModifier> IdleTemplateGameManager::GetLastArea() const {
    Engine::Handle<MetaDataStorageIdleAreasModifier> last;
    for (const auto& [name, row] : GetAreaModifiers()) {
        if (GetAreaUnlocked(name)) last = row;
    }
    return last;
}

void IdleTemplateGameManager::AccumulateProduct(int count, double amount) {
    // The count stops at its limit. If it wrapped to a negative number, LogAccumulatedProduct
    // would take it for nothing to log.
    accumulatedProduct = Base::SaturatingAdd(accumulatedProduct, count);
    accumulatedCurrency += amount;
}

// Sends one entry for all products since the last call, then clears both sums so that nothing is
// reported twice.
void IdleTemplateGameManager::LogAccumulatedProduct() {
    if (accumulatedProduct <= 0) return;
    LogCurrencySource("Product", TemplateAnalyticsManager::GetNumericId(accumulatedProduct), accumulatedCurrency);
    accumulatedProduct = 0;
    accumulatedCurrency = 0;
}

double IdleTemplateGameManager::GetOfflineEarnings120sMovingAverage() const {
    return GetSaveGameManager()->GetDouble(EarningsAverageKey);
}

void IdleTemplateGameManager::SetOfflineEarnings120sMovingAverage(double value) {
    GetSaveGameManager()->SetDouble(EarningsAverageKey, value);
}

// Starts from the saved average, so that earlier sessions still count. It also fills the optional
// that UpdateEarningsAverage dereferences without a check.
void IdleTemplateGameManager::SetupEarningsAverage() {
    offlineEarningsMovingAverage.emplace(AveragedPeriods, GetOfflineEarnings120sMovingAverage());
}

// Meant to run once a frame. The test comes before the time is added, so a period closes on the
// call after it reaches 120 seconds. Unscaled time keeps the period the same when the game's time
// scale changes.
void IdleTemplateGameManager::UpdateEarningsAverage() {
    if (earningsTime >= EarningsPeriod) {
        SetOfflineEarnings120sMovingAverage(offlineEarningsMovingAverage->AddValue(totalEarnings));
        earningsTime = 0;
        totalEarnings = 0;
    }
    earningsTime += Engine::Time::GetUnscaledDeltaTime();
}

}  // namespace Template
