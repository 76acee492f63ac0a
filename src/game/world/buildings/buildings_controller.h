#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/utilities/world/navigation_target.h"
#include "game/world/fwd.h"
#include "template/economy/idle_controller.h"

namespace Engine {
class SphereCollider;
}

namespace Game {

class AbandonWorldPoint;
class Props;

/// The root of the camp: its groups of buildings, the car park, the tank park and the ways out.
class BuildingsController : public IdleController {
public:
    using Buildings = std::vector<Engine::Handle<Building>>;
    using Areas = std::vector<AreaId>;
    using Exits = std::vector<Engine::Handle<WorldExitController>>;

    static void Describe(Base::TypeBuilder<BuildingsController>& type);
    /// The one in the loaded scenes, if any.
    static Engine::Handle<BuildingsController> Find();

    void Setup(Template::IdleTemplateGameManager& idleGameManager) override;
    void Shutdown() override;
    void Reset() override;
    void RefreshData() override;
    void RefreshVisualLevels();
    void RefreshBuiltBuildings();

    /// None when no group has it, or the text names no area.
    Engine::Handle<Building> GetBuildingById(AreaId areaId) const;
    Engine::Handle<Building> GetBuildingById(std::string_view areaId) const;
    /// The first built and active one of `searchBuildings`, or a random one. A null list does not restrict the choice.
    Engine::Handle<Building> GetNextAvailableBuilding(const Areas* excludeList, const Areas* areasToVisit,
                                                      const Buildings* searchBuildings, bool random) const;

    /// In the order that characters visit them.
    const std::vector<Engine::Handle<BuildingGroup>>& GetBuildingGroups() const { return buildingGroups; }
    /// As listed in the content.
    const Buildings& GetBuildings() const { return buildings; }
    int GetBuildingsCount() const { return static_cast<int>(buildings.size()); }
    const Buildings& GetUnlockedBuildings() const { return builtBuildings; }
    int GetNumAreasBuilt() const { return static_cast<int>(builtBuildings.size()); }

    /// Goes by the first locked building that has a price, even when a later one is cheaper.
    bool CanUnlockAnything() const;
    /// That building; none when every building with a price is built.
    Engine::Handle<Building> GetNextToUnlock() const;
    int GetNumberOfAreasThatCanBeUnlocked() const;
    void OnAreaBuilt(std::string_view areaId) const;
    void DebugUnlockAllAreas() const;

    int GetMaxCharacters() const { return maxCharacters; }
    void SetMaxCharacters(int value) { maxCharacters = value; }
    Engine::Handle<CarPark> GetCarPark() const { return carPark; }
    Engine::Handle<TankPark> GetTankPark() const { return tankPark; }
    Engine::Handle<Props> GetPropData() const { return propData; }
    Engine::Handle<ProgressMeter> GetProgressMeterPrefab() const { return progressMeterPrefab; }
    const std::vector<Engine::Handle<AbandonWorldPoint>>& GetAbandonWorldPoints() const { return abandonWorldPoints; }
    NavigationTarget GetRandomDestination() const;

    /// Highest priority first.
    const Exits& GetWorldExitControllers() const { return worldExitControllers; }
    void AddWorldExitController(WorldExitController& exit);
    void RemoveWorldSxitController(const WorldExitController& exit);

    float GetSpeedupMultiplier() const { return speedMultiplier; }
    void SetSpeedupMultiplier(float value);
    float GetSpeedupBuffMultiplier() const { return speedBuffMultiplier; }
    void SetSpeedupBuffMultiplier(float value);
    /// The two gains add up: 1.5 and 2 make 2.5.
    float GetCombinedSpeedupMultipler() const { return (speedMultiplier - 1) + (speedBuffMultiplier - 1) + 1; }
    void PauseTraining(bool pause) const;

    /// While a popup holds the camera, taps on buildings are ignored.
    bool IsViewingBuildingMenu() const { return viewingBuildingMenu; }
    void SetViewingBuildingMenu(bool value) { viewingBuildingMenu = value; }

    void ResetAllBuildings() const;
    void Prestige() const;
    /// Nothing is left to save: buildings store their level and built flag as they change.
    void SaveState() const {}
    /// Only what the same version of the game stored.
    void LoadState() const;

protected:
    void OnAreaUpgradeLevelChanged(const std::string& upgradeId, AreaId areaId, int level) override;

private:
    void SetupBuildings();
    void RefreshBoatName() const;
    void RefreshSpeeds() const;
    void SortExits();
    void OnAreaHasUnlocked(const std::string& areaId);

    std::string saveGameVersionString = "SaveGameVersion";
    int maxCharacters = 30;
    Buildings buildings;
    Engine::Handle<ProgressMeter> progressMeterPrefab;
    Engine::Handle<CarPark> carPark;
    Engine::Handle<TankPark> tankPark;
    Engine::Handle<Props> propData;
    std::vector<Engine::Handle<Engine::SphereCollider>> randomAreas;

    std::vector<Engine::Handle<BuildingGroup>> buildingGroups;
    Buildings builtBuildings;
    Buildings constructionBuildings;
    Exits worldExitControllers;
    std::vector<Engine::Handle<AbandonWorldPoint>> abandonWorldPoints;
    float speedMultiplier = 1;
    float speedBuffMultiplier = 1;
    bool viewingBuildingMenu = false;
};

}  // namespace Game
