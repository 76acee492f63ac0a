#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "framework/data/balance/idle_area_rows.h"
#include "framework/data/balance/idle_world_rows.h"
#include "template/economy/rows.h"

namespace Game {
class Building;
}  // namespace Game

namespace Template {

class IdleTemplateGameManager;

/// The idle manager's worlds, zones and areas: which world is current and which zone is chosen, what is unlocked in
/// each world, and the area rows by name. The manager derives from it.
class IdleAreas {
public:
    using AreaRow = Game::MetaDataStorageIdleAreasList;

    enum class AreaUnlockState { CanUnlock, PreviousLocked, TooExpensive, LockedForTournament };

    const Rows<MetaDataStorageIdleWorld>& GetWorldList() const;
    int GetWorldCount() const { return static_cast<int>(GetWorldList().size()); }
    /// The first world's row when there is no such world.
    const MetaDataStorageIdleWorld& GetWorld(int world) const;
    /// The current world.
    int GetWorld() const;
    void SetWorld(int world);
    void SelectWorld(int world);
    bool GetWorldUnlocked(int) const { return true; }
    int GetWorldUnlockLevel(int world) const { return GetWorld(world).unlockLevel; }
    const std::string& GetWorldCurrencyPrefix(int world) const { return GetWorld(world).currencyPrefix; }
    const std::string& GetWorldHardCurrencyPrefix(int world) const { return GetWorld(world).hardCurrencyPrefix; }

    const Rows<MetaDataStorageIdleZone>& GetZoneList() const;
    int GetZoneCount() const { return static_cast<int>(GetZoneList().size()); }
    bool HasZones() const { return GetZoneCount() > 1; }
    /// Throws ArgumentOutOfRangeError when there is no such zone.
    const MetaDataStorageIdleZone& GetZone(int zone) const;
    /// Null in a game without zones.
    const MetaDataStorageIdleZone* TryGetZone(int zone) const { return HasZones() ? &GetZone(zone) : nullptr; }
    /// The selected zone, which is not saved.
    int GetZone() const { return selectedZone; }
    void SetZone(int zone) { selectedZone = zone; }
    bool GetZoneUnlocked(int zone) const;
    double GetZoneUnlockCost(int zone) const { return GetZone(zone).cost; }
    int GetZoneUnlockLevel(int zone) const { return GetZone(zone).unlockLevel; }
    bool CanUnlockZone(int zone, bool ignoreCost = false) const;
    void UnlockZone(int zone);
    void SelectZone(int zone);

    static const std::vector<AreaId>& GetAreaList();
    /// None for an area without a row.
    Engine::Handle<AreaRow> GetArea(AreaId area) const;
    Engine::Handle<AreaRow> GetArea(const std::string& areaId) const;
    /// The rows of the area sheet and of the area modifiers, by area name in row order. At() throws
    /// KeyNotFoundError for an area without a row.
    const Base::OrderedMap<std::string, Engine::Handle<AreaRow>>& GetAreaRows() const { return areaControllerMap; }
    const Base::OrderedMap<std::string, Engine::Handle<MetaDataStorageIdleAreasModifier>>& GetAreaModifiers() const {
        return areaModifyMap;
    }
    /// The area's building; none before the scene is set up, or for an area without one.
    Engine::Handle<Game::Building> FindBuilding(const std::string& areaId) const;
    bool GetAreaUnlocked(AreaId area) const;
    bool GetAreaUnlocked(const std::string& areaId) const;
    double GetAreaUnlockCost(const std::string& areaId) const;
    virtual AreaUnlockState CanUnlockArea(const std::string& areaId, bool ignoreCost = false) const;
    /// False, with nothing paid, for an area that only a special offer opens. Throws InvalidOperationError when it is
    /// already unlocked or costs too much.
    bool UnlockArea(const std::string& areaId);
    /// The same, but a shortfall of soft currency is made up by `hcCost`. No balance is checked.
    bool UnlockAreaWithHardAndSoftCurrency(const std::string& areaId, double hcCost);
    /// Announces an area that a bought offer has opened.
    void UnlockIAPArea(const std::string& areaId);
    void DebugUnlockArea(const std::string& areaId);
    int GetAreaBuildTime(AreaId) const { return 0; }
    int GetAreaBuildRushCost(AreaId) const { return 1; }
    /// Among the unlocked buildings, wrapping round.
    Engine::Handle<Game::Building> GetNextBuilding(Engine::Handle<Game::Building> building) const;
    Engine::Handle<Game::Building> GetPreviousBuilding(Engine::Handle<Game::Building> building) const;

    /// The previous one and the new.
    Base::Event<int, int> WorldHasChanged;
    Base::Event<int, int> ZoneHasChanged;
    Base::Event<int> ZoneHasUnlocked;
    Base::Event<const std::string&> AreaHasUnlocked;

protected:
    IdleAreas() = default;
    ~IdleAreas() = default;

    /// Reads the area rows from the sheet. A second row for an area throws ArgumentError.
    void SetupAreas();
    virtual void LogUnlockArea(const std::string& areaId);

private:
    IdleTemplateGameManager& Owner();
    const IdleTemplateGameManager& Owner() const;

    Engine::Handle<Game::Building> GetNeighbourBuilding(const Game::Building& building, int step) const;
    void RequireLocked(const std::string& areaId) const;
    void StoreAreaUnlocked(const std::string& areaId);
    void BuyArea(const std::string& areaId, double cost, const std::string& type);
    void AnnounceAreaUnlocked(const std::string& areaId);

    /// By area name, in row order.
    Base::OrderedMap<std::string, Engine::Handle<MetaDataStorageIdleAreasModifier>> areaModifyMap;
    Base::OrderedMap<std::string, Engine::Handle<AreaRow>> areaControllerMap;
    int selectedZone = 0;
};

}  // namespace Template
