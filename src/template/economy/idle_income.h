#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "framework/data/balance/idle_area_rows.h"
#include "framework/utilities/values/moving_average.h"

namespace Template {

class IdleTemplateGameManager;

/// The idle manager's product and income: what an area's product is worth and pays, the product made since it was
/// last reported, and the average earnings that the offline reward is judged by. The manager derives from it.
class IdleIncome {
public:
    /// Pays for `count` products of an area, or of one of its upgrades. `reference` is whatever made them.
    void ProcessProduct(AreaId area, int count, Engine::Handle<Engine::Object> reference, int zone = 0,
                        const std::string& upgradeId = {});
    /// The same in every zone; 0 for an area without a building.
    double GetProductValue(const std::string& areaId, int zone = 0) const;
    double GetProductValueWithoutDaily(const std::string&, int = 0) const { return 0; }

    /// These five throw KeyNotFoundError for an area without a row.
    double GetAreaProductValue(AreaId area, bool useRVBonus = true) const;
    double GetAreaCapacity(AreaId area) const;
    double GetAreaProcessingRate(AreaId area) const;
    double GetAreaInitialFrequency(AreaId area) const;
    int GetAreaQueueSize(AreaId area) const;

    int GetAreaProcessingCapacity(IdleUpgrade, AreaId) const { return 1; }
    int GetAreaProessingCapacityCap(IdleUpgrade upgrade, const std::string& areaId) const;
    float GetCycleTime() const;
    double AdjustOnlineSoftCurrency(double value) const { return value; }
    /// No station limits production, so rate and volume are the largest number there is.
    double GetRate(IdleUpgrade rate, AreaId area, int world = 0, int zone = 0) const;
    double GetVolume(IdleUpgrade rate, AreaId area, IdleUpgrade capacity1, IdleUpgrade capacity2, int world,
                     int zone) const;
    double GetYield(AreaId area, int zone) const;
    double GetYield() const;
    /// The last unlocked one in sheet order, if any.
    Engine::Handle<MetaDataStorageIdleAreasModifier> GetLastArea() const;

    void AccumulateProduct(int count, double amount);
    void LogAccumulatedProduct();
    double GetOfflineEarnings120sMovingAverage() const;
    void SetOfflineEarnings120sMovingAverage(double value);

    /// The count, the value of each, and whatever made them.
    Base::Event<int, double, Engine::Handle<Engine::Object>> ProductHasProcessed;

protected:
    IdleIncome() = default;
    ~IdleIncome() = default;

    /// Reads the value and premium multiplier of each product level from the sheet.
    void SetupProductLevelData();
    /// Starts the average from the one saved.
    void SetupEarningsAverage();
    /// Each frame: every two minutes, the earnings of the last two minutes join the average, which is saved.
    void UpdateEarningsAverage();

private:
    IdleTemplateGameManager& Owner();
    const IdleTemplateGameManager& Owner() const;

    double SumUpgrades(AreaId area, double Game::MetaDataStorageIdleAreaUpgrades::*column) const;

    /// By level.
    std::vector<double> productValueList;
    std::vector<double> premiumProductMultiplierList;
    int accumulatedProduct = 0;
    double accumulatedCurrency = 0;
    std::optional<Game::MovingAverage> offlineEarningsMovingAverage;
    double totalEarnings = 0;
    float earningsTime = 0;
};

}  // namespace Template
