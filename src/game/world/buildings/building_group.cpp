/*
 * Sets up the buildings below one object, tracks which of them stand in unlocked areas, and picks
 * one for a character to visit. SetupBuildings has to run first, since it stores the controller
 * and fills the full list that pricing and lookups by id walk. RefreshUnlockedBuildings then
 * rebuilds a second list, which visits and the bulk refreshes read, so an unlock shows there only
 * after that call.
 */
#include "game/world/buildings/building_group.h"

#include <algorithm>

#include "base/payment.h"
#include "engine/core/machine/logger.h"
#include "framework/utilities/extensions/tovik_extensions.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game {

void BuildingGroup::Describe(Base::TypeBuilder<BuildingGroup>& type) {
    type.Extends<Engine::Component>()
        .Field("characterType", &BuildingGroup::characterType)
        .Field("charactersVisitBuildingsRandomly", &BuildingGroup::charactersVisitBuildingsRandomly);
}

void BuildingGroup::SetupBuildings(BuildingsController& buildingController) {
    buildingsController = &buildingController;
    // Inactive children are included, so a building that is switched off in the scene is still set
    // up, priced and found by id.
    buildings = GetComponentsInChildren<Building>(Engine::Inactive::Include);
    const auto& gameManager = buildingController.GetGameManager();

    std::vector<AreaId> listed;
    for (const auto& row : gameManager->GetBalanceSheet()->GetDataStorage<MetaDataStorageIdleAreasList>()) {
        listed.push_back(row->areaId);
    }
    // Last first, as the camp has always been set up.
    for (auto building = buildings.rbegin(); building != buildings.rend(); ++building) {
        if (std::ranges::find(listed, (*building)->GetAreaId()) != listed.end()) {
            (*building)->Setup(buildingController);
        } else {
            Engine::LogError(Base::NameOf((*building)->GetAreaId()), building->Get());
            (*building)->GetGameObject().SetActive(false);
        }
    }
    SetCosts();
}

void BuildingGroup::SetCosts() const {
    const auto gameManager = buildingsController->GetGameManager();
    for (const auto& building : buildings) {
        // The entrance keeps whatever unlock cost it already has.
        if (building->GetAreaId() == AreaId::Entrance) continue;
        building->SetUnlockCost(gameManager->GetAreaUnlockCost(Base::NameOf(building->GetAreaId())));
    }
}

void BuildingGroup::RefreshUnlockedBuildings() {
    unlockedBuildings.clear();
    // The list is emptied before these checks, so a group that has not been set up reports no
    // unlocked buildings rather than old ones.
    if (!buildingsController) return;
    const auto gameManager = buildingsController->GetGameManager();
    if (!gameManager) return;
    // Searches without Inactive::Include, unlike SetupBuildings, so buildings that were switched
    // off for want of a row stay out of the list.
    for (const auto& building : GetComponentsInChildren<Building>()) {
        if (gameManager->GetAreaUnlocked(building->GetAreaId())) unlockedBuildings.push_back(building);
    }
}

Engine::Handle<Building> BuildingGroup::GetBuildingById(AreaId areaId) const {
    for (const auto& building : buildings) {
        if (building && building->GetAreaId() == areaId) return building;
    }
    return nullptr;
}

Engine::Handle<Building> BuildingGroup::GetNextAvailableBuilding(const Areas* excludeList, const Areas* areasToVisit,
                                                                 CharacterTypeTarget type) const {
    // Counted rather than gathered, as characters ask every frame.
    const auto isCandidate = [&](const Engine::Handle<Building>& building) {
        return building && IsAreaWanted(building->GetAreaId(), excludeList, areasToVisit) &&
               Serves(building->GetCharacterTypeTarget(), type);
    };
    const auto candidates = std::ranges::count_if(unlockedBuildings, isCandidate);
    if (candidates == 0) return nullptr;
    // Without the random flag the index is 0, which picks the first candidate in list order.
    auto chosen =
        charactersVisitBuildingsRandomly ? TovikExtensions::GetGenerator().Range(0, static_cast<int>(candidates)) : 0;
    // Walks to the chosen candidate. With a draw of 1, the first candidate lowers chosen to 0 and
    // the second is returned; buildings that fail the test do not lower it, because && stops
    // before the decrement.
    for (const auto& building : unlockedBuildings) {
        if (isCandidate(building) && chosen-- == 0) return building;
    }
    return nullptr;
}

bool BuildingGroup::CanUnlockSomething() const {
    for (const auto& building : buildings) {
        if (building && building->GetUnlockCost() > 0) {
            const auto gameManager = buildingsController ? buildingsController->GetGameManager() : nullptr;
            return gameManager && Base::CanPay(gameManager->GetCurrency(), building->GetUnlockCost());
        }
    }
    return false;
}

void BuildingGroup::SetSpeedMultiplier() const {
    // Loops over a copy, so the loop stays valid even if a refresh leads to unlockedBuildings
    // being rebuilt.
    for (const auto& building : Buildings(unlockedBuildings)) {
        if (building) building->RefreshActivitiesSpeedMultiplier();
    }
}

void BuildingGroup::RefreshData() const {
    for (const auto& building : Buildings(unlockedBuildings)) {
        if (building) RefreshBuildingData(building->GetAreaId());
    }
}

void BuildingGroup::RefreshBuildingData(AreaId areaId) const {
    if (const auto building = GetBuildingById(areaId)) building->RefreshMetadata();
}

void BuildingGroup::RefreshBuildingData(std::string_view areaId) const {
    // Text that names no AreaId is ignored.
    if (const auto area = Base::ParseEnum<AreaId>(areaId)) RefreshBuildingData(*area);
}

}  // namespace Game
