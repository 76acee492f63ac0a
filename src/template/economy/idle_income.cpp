/*
 * Turns finished products into soft currency and works out what an area is worth, holds and
 * processes. ProcessProduct pays through the manager's ChangeSoftCurrency and feeds two separate
 * tallies: totalEarnings, which UpdateEarningsAverage folds into the saved moving average and
 * clears, and the accumulated count and amount, which LogAccumulatedProduct reports and clears.
 * Area figures start from the area's row, and some add sums over its upgrades at their levels in
 * the current world. SetupEarningsAverage has to run before UpdateEarningsAverage closes its first
 * period, because the average is an empty optional until then.
 */
#include "template/economy/idle_income.h"

#include <limits>

#include "base/numbers.h"
#include "engine/core/time.h"
#include "framework/data/save/save_game_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/economy/idle_world.h"

namespace Template {
namespace {

constexpr std::string_view EarningsAverageKey = "OfflineEarnings120sMovingAverage";
constexpr float EarningsPeriod = 120;
constexpr int AveragedPeriods = 12;
constexpr double Unlimited = std::numeric_limits<double>::max();

}  // namespace

// The downcast holds only while the object is the base part of a manager; the protected
// constructor keeps anyone from making a bare IdleIncome.
IdleTemplateGameManager& IdleIncome::Owner() {
    return static_cast<IdleTemplateGameManager&>(*this);
}

const IdleTemplateGameManager& IdleIncome::Owner() const {
    return static_cast<const IdleTemplateGameManager&>(*this);
}

// Expects to run once: rows are appended in sheet order without clearing the lists, and a row's
// position is its level.
void IdleIncome::SetupProductLevelData() {
    const auto sheet = Owner().GetBalanceSheet();
    for (const auto& row : sheet->GetDataStorage<MetaDataStorageIdleProduct>()) {
        productValueList.push_back(row->value);
    }
    for (const auto& row : sheet->GetDataStorage<MetaDataStorageIdlePremiumProductMultiplier>()) {
        premiumProductMultiplierList.push_back(row->productMultiplier);
    }
}

void IdleIncome::ProcessProduct(AreaId area, int count, Engine::Handle<Engine::Object> reference, int,
                                const std::string& upgradeId) {
    auto& manager = Owner();
    const std::string name = Base::NameOf(area);
    const double value = upgradeId.empty() ? GetProductValue(name) : manager.GetUpgradeProductValue(area, upgradeId);
    const double amount = value * count;
    manager.ChangeSoftCurrency(amount, "Product", name, CurrencyAwardEffect::None);
    totalEarnings += amount;
    AccumulateProduct(count, amount);
    // Raised last, so listeners run after the payment and both tallies; they get the value of one
    // product, not the total.
    ProductHasProcessed.Raise(count, value, reference);
}

double IdleIncome::GetProductValue(const std::string& areaId, int) const {
    const auto building = Owner().FindBuilding(areaId);
    return building ? IdleWorld::Get().GetProductValue(*building) * Owner().GetMoneyMultiplier() : 0;
}

/// A column of the area's upgrades, each at its current level.
double IdleIncome::SumUpgrades(AreaId area, double Game::MetaDataStorageIdleAreaUpgrades::*column) const {
    const auto& manager = Owner();
    double sum = 0;
    for (const std::string& upgradeId : manager.GetAreaUpgrades(area))
        sum += manager.GetUpgradeRow(area, upgradeId, manager.GetWorld()).*column;
    return sum;
}

double IdleIncome::GetAreaProductValue(AreaId area, bool useRVBonus) const {
    using Row = Game::MetaDataStorageIdleAreaUpgrades;
    const auto& manager = Owner();
    const double baseValue = manager.GetAreaRows().At(Base::NameOf(area))->baseValue;
    const double purchaseMultiplier = manager.HasDoubleMoney() ? 2 : 1;
    // Gains of several upgrades add up before they multiply. A base of 10, total values of 5 and
    // gains of 0.2 and 0.3 make 15 * 1.5 = 22.5; without the RV bonus, double money then makes it
    // 45.
    return (baseValue + SumUpgrades(area, &Row::totalValue)) * (1 + SumUpgrades(area, &Row::multiplierGain)) *
           (useRVBonus ? manager.GetMoneyMultiplier() : purchaseMultiplier);
}

double IdleIncome::GetAreaCapacity(AreaId area) const {
    return Owner().GetAreaRows().At(Base::NameOf(area))->baseCapacity +
           SumUpgrades(area, &Game::MetaDataStorageIdleAreaUpgrades::totalAmount);
}

double IdleIncome::GetAreaProcessingRate(AreaId area) const {
    return Owner().GetAreaRows().At(Base::NameOf(area))->baseRate +
           SumUpgrades(area, &Game::MetaDataStorageIdleAreaUpgrades::totalRate);
}

double IdleIncome::GetAreaInitialFrequency(AreaId area) const {
    return Owner().GetAreaRows().At(Base::NameOf(area))->fixedUseFrequency;
}

int IdleIncome::GetAreaQueueSize(AreaId area) const {
    return Owner().GetAreaRows().At(Base::NameOf(area))->queueSize;
}

int IdleIncome::GetAreaProessingCapacityCap(IdleUpgrade upgrade, const std::string&) const {
    constexpr int ProcessingCap = 10;
    const bool isProcessing =
        upgrade == IdleUpgrade::ProcessingCapacity1 || upgrade == IdleUpgrade::ProcessingCapacity2;
    return isProcessing ? ProcessingCap : 1;
}

float IdleIncome::GetCycleTime() const {
    return Owner().GetGlobals().cycleTime;
}

double IdleIncome::GetRate(IdleUpgrade, AreaId, int, int) const {
    return Unlimited;
}

double IdleIncome::GetVolume(IdleUpgrade, AreaId, IdleUpgrade, IdleUpgrade, int, int) const {
    return Unlimited;
}

double IdleIncome::GetYield(AreaId area, int zone) const {
    // An area without a building gives 0. A product value above 1 goes past the largest double and
    // becomes infinity.
    return GetProductValue(Base::NameOf(area), zone) * Unlimited;
}

double IdleIncome::GetYield() const {
    const auto& manager = Owner();
    if (!manager.HasZones()) return 0;
    double yield = 0;
    for (int zone = 0; zone < manager.GetZoneCount(); ++zone) {
        if (!manager.GetZoneUnlocked(zone)) continue;
        // Each unlocked zone counts all unlocked areas again: two zones and three areas add six
        // terms.
        for (const auto& [name, row] : manager.GetAreaModifiers()) {
            if (manager.GetAreaUnlocked(name)) yield += GetYield(row->areaId, zone);
        }
    }
    return yield;
}

Engine::Handle<MetaDataStorageIdleAreasModifier> IdleIncome::GetLastArea() const {
    Engine::Handle<MetaDataStorageIdleAreasModifier> last;
    for (const auto& [name, row] : Owner().GetAreaModifiers()) {
        // The scan goes on past locked areas, so an unlocked one behind them still wins; with none
        // unlocked the handle stays null.
        if (Owner().GetAreaUnlocked(name)) last = row;
    }
    return last;
}

void IdleIncome::AccumulateProduct(int count, double amount) {
    // The count stops at the largest int instead of wrapping to a negative, which
    // LogAccumulatedProduct would take for nothing to report.
    accumulatedProduct = Base::SaturatingAdd(accumulatedProduct, count);
    accumulatedCurrency += amount;
}

void IdleIncome::LogAccumulatedProduct() {
    if (accumulatedProduct <= 0) return;
    // The count travels as the item id and the money as the amount: batches of 3 for 7.5 and 4 for
    // 10 go out as one entry of 17.5 with an id made from 7.
    Owner().LogCurrencySource("Product", TemplateAnalyticsManager::GetNumericId(accumulatedProduct),
                              accumulatedCurrency);
    accumulatedProduct = 0;
    accumulatedCurrency = 0;
}

double IdleIncome::GetOfflineEarnings120sMovingAverage() const {
    return Owner().GetSaveGameManager()->GetDouble(EarningsAverageKey);
}

void IdleIncome::SetOfflineEarnings120sMovingAverage(double value) {
    Owner().GetSaveGameManager()->SetDouble(EarningsAverageKey, value);
}

void IdleIncome::SetupEarningsAverage() {
    offlineEarningsMovingAverage.emplace(AveragedPeriods, GetOfflineEarnings120sMovingAverage());
}

void IdleIncome::UpdateEarningsAverage() {
    // Tested before this frame's time is added, so a period closes on the call after it reaches
    // 120. Time beyond 120 is dropped, and the closing frame's own time opens the next period.
    if (earningsTime >= EarningsPeriod) {
        SetOfflineEarnings120sMovingAverage(offlineEarningsMovingAverage->AddValue(totalEarnings));
        earningsTime = 0;
        totalEarnings = 0;
    }
    earningsTime += Engine::Time::GetUnscaledDeltaTime();
}

}  // namespace Template
