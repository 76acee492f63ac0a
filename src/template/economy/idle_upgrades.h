#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/event.h"
#include "framework/data/balance/idle_area_rows.h"
#include "framework/data/sheets/data_storage.h"
#include "template/economy/area_upgrade_table.h"
#include "template/economy/rows.h"

namespace Template {

class IdleTemplateGameManager;

/// The idle manager's area upgrades: each area's items, level by level as the sheet gives them, the levels bought in
/// each world, their prices and what they give. The manager derives from it.
class IdleUpgrades {
public:
    using AreaUpgradeRow = Game::MetaDataStorageIdleAreaUpgrades;

    enum class UpgradeType {
        Capacity,
        Rate,
        Value,
        Speed,
        BuggyCapacity,
        ReceptionistCapacity,
        CarParkCapacity,
        HardCurrencyMultiplier,
        Tournament,
        Satisfaction
    };

    struct UpgradeCost {
        double amount = 0;
        bool isSoftCurrency = true;
    };

    /// Gives an area the upgrades in the sheet's rows of one class. The camp has none: its buildings keep their own
    /// levels.
    template <std::derived_from<AreaUpgradeRow> Row>
    void AddUpgrade(AreaId area, AreaClass areaClass) {
        const Rows<Row> rows = GetSheet()->GetDataStorage<Row>();
        areaUpgrades.Add(area, areaClass, {rows.begin(), rows.end()});
    }
    /// Empty for an area without upgrades.
    const std::vector<std::string>& GetAreaUpgrades(AreaId area) const { return areaUpgrades.GetIds(area); }
    const std::string& GetGenericObjectId(AreaId area, const std::string& upgradeId) const;

    /// Levels that are bought with hard currency are shared by all worlds.
    int GetUpgradeLevel(AreaId area, const std::string& upgradeId, int world) const;
    /// The row of the upgrade's level in a world, or of one that far ahead, stopping at the last.
    const AreaUpgradeRow& GetUpgradeRow(AreaId area, const std::string& upgradeId, int world,
                                        int levelsAhead = 0) const;
    int GetUpgradeDefaultLevel(AreaId area, const std::string& upgradeId) const;
    int GetMaximumUpgradeLevel(AreaId area, const std::string& upgradeId) const;
    bool IsHardCurrencyUpgrade(AreaId area, const std::string& upgradeId, int level) const;
    UpgradeType GetUpgradeType(AreaId area, const std::string& upgradeId) const;
    float GetAreaCostModifier(UpgradeType type, AreaId area) const;
    UpgradeCost GetUpgradeCost(AreaId area, const std::string& upgradeId, int world, int zone) const;
    bool CanAffordUpgrade(AreaId area, const std::string& upgradeId) const;

    /// Throws InvalidOperationError when it costs too much.
    void Upgrade(const std::string& upgradeId, AreaId area, bool isHardCurrency);
    void Upgrade(const std::string& upgradeId, AreaId area, int world, int zone);
    /// Checks no balance.
    void UpgradeWithSoftAndHardCurrency(const std::string& upgradeId, AreaId area, double hcAmount);
    void ResetUpgrade(AreaId area, const std::string& upgradeId);
    void DebugUpgrade(const std::string& upgradeId, AreaId area, int world, int zone);

    double GetUpgradeProductValue(AreaId area, const std::string& upgradeId) const;
    double GetNextLevelUpgradeProductValueGain(AreaId area, const std::string& upgradeId) const;
    double GetUpgradeCapacity(AreaId area, const std::string& upgradeId) const;
    double GetNextLevelUpgradeCapacityGain(AreaId area, const std::string& upgradeId) const;
    double GetUpgradeProcessingRate(AreaId area, const std::string& upgradeId) const;
    double GetNextLevelUpgradeRateGain(AreaId area, const std::string& upgradeId) const;
    double GetUpgradeSpeed(AreaId, const std::string&) const { return 0; }
    double GetNextLevelUpgradeSpeedGain(AreaId, const std::string&) const { return 0; }
    int GetUpgradeVisualLevel(AreaId area, const std::string& upgradeId) const;
    bool HasUpgradeBeenBuilt(AreaId area, const std::string& upgradeId) const;
    int GetNumberOfUpgradesBuilt(AreaId area) const;
    /// From 0 to 1; 0 for an area with nothing to upgrade.
    float GetAreaUpgradeCompletionPercentage(AreaId area) const;
    int GetHighestLevelOfUpgradeWithGenericId(AreaId area, const std::string& genericId) const;
    /// False when there is no translation, and `subtitle` is then the key.
    bool GetUpgradeSubtitle(IdleUpgrade upgrade, std::string& subtitle) const;

    // Stations, which IdleUpgrade names, have no levels in this template.
    void UpgradePremium(const std::string&, int = 0, int = 0) {}
    bool CanUpgrade(IdleUpgrade, const std::string& = {}, int = 0, int = 0) const { return false; }
    bool CanUpgrade(std::span<const IdleUpgrade> upgrades) const;
    double GetUpgradeLevelDisplay(IdleUpgrade, const std::string& = {}) const { return 0; }
    double GetUpgradeLevelDisplayMultiplierDouble(IdleUpgrade) const { return 0; }
    std::optional<std::string> GetUpgradeLevelDisplayName(IdleUpgrade, const std::string& = {}) const { return {}; }
    std::optional<std::string> GetUpgradeLevelDisplayMultiplier(IdleUpgrade) const { return {}; }
    std::vector<int> GetMilestones(IdleUpgrade) const { return {}; }

    /// The upgrade's id, its area and its new level.
    Base::Event<const std::string&, AreaId, int> AreaUpgradeHasChangedLevel;
    Base::Event<IdleUpgrade, int> UpgradeHasChangedLevel;

protected:
    IdleUpgrades() = default;
    ~IdleUpgrades() = default;

    /// Forgets every area's upgrades, before the sheet is read again.
    void ClearAreaUpgrades() { areaUpgrades = {}; }

private:
    IdleTemplateGameManager& Owner();
    const IdleTemplateGameManager& Owner() const;
    Engine::Handle<Quorbit::DataManagement::DataStorage> GetSheet() const;

    const AreaUpgradeTable::Upgrade& GetUpgrade(AreaId area, const std::string& upgradeId) const;
    int StoreNextUpgradeLevel(const std::string& upgradeId, AreaId area, int world);
    void CompleteUpgrade(const std::string& upgradeId, AreaId area, int world, double cost);

    AreaUpgradeTable areaUpgrades;
};

}  // namespace Template
