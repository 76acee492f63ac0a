#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/world/fwd.h"

namespace Game {

/// The buildings below this object: one stage of a character's visit.
class BuildingGroup : public Engine::Component {
public:
    using Buildings = std::vector<Engine::Handle<Building>>;
    using Areas = std::vector<AreaId>;

    static void Describe(Base::TypeBuilder<BuildingGroup>& type);

    /// A building whose area has no row in the balance sheet is switched off instead.
    void SetupBuildings(BuildingsController& buildingController);
    void RefreshUnlockedBuildings();

    CharacterTypeTarget GetCharacterType() const { return characterType; }
    const Buildings& GetUnlockedBuildings() const { return unlockedBuildings; }
    int GetBuildingsCount() const { return static_cast<int>(buildings.size()); }
    int GetNumAreasUnlocked() const { return static_cast<int>(unlockedBuildings.size()); }
    Engine::Handle<Building> GetBuildingById(AreaId areaId) const;
    bool DoesGroupContainAreaId(AreaId areaId) const { return static_cast<bool>(GetBuildingById(areaId)); }

    /// An unlocked building that serves the type. A null list does not restrict the choice.
    Engine::Handle<Building> GetNextAvailableBuilding(const Areas* excludeList, const Areas* areasToVisit,
                                                      CharacterTypeTarget type) const;
    /// Goes by the first building that has a price.
    bool CanUnlockSomething() const;

    void SetSpeedMultiplier() const;
    void RefreshData() const;
    void RefreshBuildingData(AreaId areaId) const;
    void RefreshBuildingData(std::string_view areaId) const;

private:
    void SetCosts() const;

    CharacterTypeTarget characterType = CharacterTypeTarget::Both;
    bool charactersVisitBuildingsRandomly = false;

    Engine::Handle<BuildingsController> buildingsController;
    Buildings buildings;
    Buildings unlockedBuildings;
};

}  // namespace Game
