#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/core/fwd.h"
#include "framework/data/balance/idle_enums.h"
#include "template/economy/rows.h"

namespace Template {

class IdleTemplateGameManager;
class MetaDataStorageIdleHardCurrencyItem;
class MetaDataStorageIdleInput3Modifier;
class MetaDataStorageIdleModifier;

/// The idle manager's multipliers and offsets: those of the items bought with hard currency, whose levels are kept in
/// the save, those of the worlds, zones and gates in the sheet, and a game's own. The manager derives from it.
class IdleModifiers {
public:
    using HardCurrencyItem = MetaDataStorageIdleHardCurrencyItem;
    using ItemPredicate = std::function<bool(const HardCurrencyItem&)>;

    /// What an area's upgrade of the hard-currency multiplier gives at its level, and at the next.
    double GetHardCurrencyMultiplier(AreaId area, const std::string& upgradeId) const;
    double GetNextLevelHardCurrencyMultiplier(AreaId area, const std::string& upgradeId) const;

    const Rows<HardCurrencyItem>& GetHardCurrencyItemList() const;
    int GetHardCurrencyItemLevel(const HardCurrencyItem& item) const;
    double GetHardCurrencyItemUpgradeCost(const HardCurrencyItem& item) const;
    float GetHardCurrencyItemMultiplier(const HardCurrencyItem& item) const;
    int GetHardCurrencyItemOffset(const HardCurrencyItem& item) const;
    /// Throws InvalidOperationError when it costs too much. Not for an item at its last level.
    void UpgradeHardCurrencyItem(Engine::Handle<HardCurrencyItem> item);

    /// What the first item to match in its first effect slot, and the first to match in its second, give together.
    double GetHardCurrencyMultiplier(const ItemPredicate& type1Predicate, const ItemPredicate& type2Predicate) const;
    double GetHardCurrencyMultiplier(IdleUpgrade upgrade) const;
    double GetHardCurrencyMultiplier(IdleModifier modifier) const;
    double GetHardCurrencyMultiplier(const std::string& identifier) const;
    int GetHardCurrencyOffset(const ItemPredicate& type1Predicate, const ItemPredicate& type2Predicate) const;
    int GetHardCurrencyOffset(IdleUpgrade upgrade) const;
    int GetHardCurrencyOffset(IdleModifier modifier) const;
    int GetHardCurrencyOffset(const std::string& identifier) const;
    double GetHardCurrencyRateMultiplier(IdleUpgrade upgrade) const { return GetHardCurrencyMultiplier(upgrade); }
    double GetHardCurrencyValueMultiplier(IdleUpgrade upgrade) const;
    double GetHardCurrencyCostMultiplier(IdleUpgrade upgrade) const;
    int GetHardCurrencyCapacityOffset(IdleUpgrade upgrade) const { return GetHardCurrencyOffset(upgrade); }

    static double GetModifierRateMuliplier(IdleUpgrade upgrade, const MetaDataStorageIdleModifier& row);
    static double GetModifierValueMuliplier(IdleUpgrade upgrade, const MetaDataStorageIdleModifier& row);
    static double GetModifierCostMuliplier(IdleUpgrade upgrade, const MetaDataStorageIdleModifier& row);
    static IdleModifier GetValueModifier(IdleUpgrade upgrade);
    static IdleModifier GetCostModifier(IdleUpgrade upgrade);
    static double Minimum(double left, double right) { return right < left ? right : left; }
    double GetWorldRateMuliplier(IdleUpgrade upgrade, int world) const;
    double GetWorldValueMuliplier(IdleUpgrade upgrade, int world) const;
    double GetWorldCostMuliplier(IdleUpgrade upgrade, int world) const;
    double GetZoneRateMuliplier(IdleUpgrade upgrade, int zone) const;
    double GetZoneValueMuliplier(IdleUpgrade upgrade, int zone) const;
    double GetZoneCostMuliplier(IdleUpgrade upgrade, int zone) const;
    /// None for an area without a gate.
    Engine::Handle<MetaDataStorageIdleInput3Modifier> GetGateModifier(const std::string& areaId) const;
    Engine::Handle<MetaDataStorageIdleInput3Modifier> GetGateModifier(int gateIndex) const;

    // A game's own modifiers, by upgrade, world and zone. Call GameModifierChanged when their answers change.
    virtual double GetGameCostMuliplier(IdleUpgrade, int, int) const { return 1; }
    virtual double GetGameCostMuliplier(IdleUpgrade, const std::string& /*extraId*/, int, int) const { return 1; }
    virtual double GetGameRateMuliplier(IdleUpgrade, int, int) const { return 1; }
    virtual double GetGameValueMuliplier(IdleUpgrade, int, int) const { return 1; }
    virtual int GetGameCapacityModifier(IdleUpgrade, int, int) const { return 0; }
    void GameModifierChanged() { GameModifierHasChanged.Raise(); }

    /// The item and its new level.
    Base::Event<Engine::Handle<HardCurrencyItem>, int> HardCurrencyItemHasChangedLevel;
    Base::Event<> GameModifierHasChanged;

protected:
    IdleModifiers() = default;
    ~IdleModifiers() = default;

    /// Reads the gates from the sheet.
    void SetupGateModifiers();
    /// Passes the walking speed that the items give on to the characters.
    void UpdateWalkSpeed(Engine::Handle<HardCurrencyItem> item, int level);

private:
    IdleTemplateGameManager& Owner();
    const IdleTemplateGameManager& Owner() const;

    Rows<MetaDataStorageIdleInput3Modifier> gateModifierList;
};

}  // namespace Template
