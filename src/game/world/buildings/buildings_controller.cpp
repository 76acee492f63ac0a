/*
 * Runs the camp's buildings as a whole: it sets up the groups and the car park, sorts buildings
 * into built and under construction, and answers which one to visit or unlock next. Setup builds
 * these lists and subscribes to the unlock event, whose handler refreshes the building concerned
 * and then rebuilds them. Speed changes and loading walk the built list, so they reach only what
 * was built when RefreshBuiltBuildings last ran. The unlock questions use the separate buildings
 * field instead.
 */
#include "game/world/buildings/buildings_controller.h"

#include <algorithm>
#include <limits>

#include "base/field_range.h"
#include "base/payment.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/data/save/save_game_manager.h"
#include "framework/utilities/extensions/tovik_extensions.h"
#include "game/world/activities/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/building_group.h"
#include "game/world/buildings/signs.h"
#include "game/world/characters/looks.h"
#include "game/world/feedback/progress_meter.h"
#include "game/world/vehicles/car_park.h"
#include "game/world/vehicles/tank.h"
#include "game/world/vehicles/world_exit_controller.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/initialisers/base_template_initialiser.h"

namespace Game {

void BuildingsController::Describe(Base::TypeBuilder<BuildingsController>& type) {
    type.Extends<IdleController>()
        .Field("SaveGameVersionString", &BuildingsController::saveGameVersionString)
        .Field("MaxCharacters", &BuildingsController::maxCharacters, Base::InRange(0, std::numeric_limits<int>::max()))
        .Field("buildings", &BuildingsController::buildings)
        .Field("progressMeterPrefab", &BuildingsController::progressMeterPrefab)
        .Field("CarPark", &BuildingsController::carPark)
        .Field("TankPark", &BuildingsController::tankPark)
        .Field("speedBuffMultiplier", &BuildingsController::speedBuffMultiplier)
        .Field("speedMultiplier", &BuildingsController::speedMultiplier)
        .Field("propData", &BuildingsController::propData)
        .Field("randomAreas", &BuildingsController::randomAreas)
        .Method("DebugUnlockAllAreas", &BuildingsController::DebugUnlockAllAreas);
}

Engine::Handle<BuildingsController> BuildingsController::Find() {
    return Engine::GetScenes().FindComponent<BuildingsController>(Engine::Inactive::Include);
}

void BuildingsController::Setup(Template::IdleTemplateGameManager& idleGameManager) {
    IdleController::Setup(idleGameManager);
    worldExitControllers = Engine::GetScenes().FindComponents<WorldExitController>();
    SortExits();
    SetupBuildings();
    // Subscribed after SetupBuildings, so the handler finds the groups already filled.
    idleGameManager.AreaHasUnlocked.Add(this, &BuildingsController::OnAreaHasUnlocked);
    RefreshBoatName();
    abandonWorldPoints = Engine::GetScenes().FindComponents<AbandonWorldPoint>();
}

void BuildingsController::Shutdown() {
    IdleController::Shutdown();
    if (const auto gameManager = GetGameManager()) {
        // Pairs with the Add in Setup; without it the game manager could go on calling this
        // controller after shutdown.
        gameManager->AreaHasUnlocked.Remove(this, &BuildingsController::OnAreaHasUnlocked);
    }
}

void BuildingsController::Reset() {
    if (const auto save = GetSaveGameManager()) save->Save();
    // Has to come before RefreshData, which walks the list rebuilt here.
    RefreshBuiltBuildings();
    RefreshData();
}

void BuildingsController::RefreshData() {
    // Loops over a copy, so the loop stays valid even if a refresh leads back to
    // RefreshBuiltBuildings, which clears the member. The other loops over built buildings do the
    // same.
    for (const auto& building : Buildings(builtBuildings)) {
        if (building) building->RefreshMetadata();
    }
}

void BuildingsController::RefreshVisualLevels() {
    for (const auto& building : Buildings(builtBuildings)) {
        if (building) building->RefreshVisualLevels();
    }
}

void BuildingsController::SetupBuildings() {
    buildingGroups = GetComponentsInChildren<BuildingGroup>(Engine::Inactive::Include);
    for (const auto& group : buildingGroups) group->SetupBuildings(*this);
    // The car park belongs to no group, and comes last.
    if (carPark) carPark->Setup(*this);
    // Comes after all set-up, because it sorts the buildings by their build state.
    RefreshBuiltBuildings();
}

void BuildingsController::RefreshBuiltBuildings() {
    const auto all = GetComponentsInChildren<Building>();
    builtBuildings.clear();
    constructionBuildings.clear();
    // The groups rebuild their unlocked lists in the same pass, so those and the built list are
    // brought up to date together.
    for (const auto& group : buildingGroups) {
        if (group) group->RefreshUnlockedBuildings();
    }
    for (const auto& building : all) {
        // A building in any other state, such as Locked, lands in neither list.
        if (building->GetBuildState() == BuildingState::Built) builtBuildings.push_back(building);
        if (building->GetBuildState() == BuildingState::Building) constructionBuildings.push_back(building);
    }
}

void BuildingsController::OnAreaHasUnlocked(const std::string& areaId) {
    if (const auto building = GetBuildingById(areaId)) {
        building->RefreshMetadata();
        building->RefreshVisualLevels();
    }
    // Comes last, once the building itself has been refreshed, and runs even when the id matches
    // no building.
    RefreshBuiltBuildings();
}

void BuildingsController::OnAreaBuilt(std::string_view areaId) const {
    if (const auto building = GetBuildingById(areaId)) building->RefreshMetadata();
}

void BuildingsController::OnAreaUpgradeLevelChanged(const std::string& upgradeId, AreaId areaId, int level) {
    if (const auto building = GetBuildingById(areaId)) {
        building->RefreshMetadata();
        building->SetUpgradeVisualLevel(upgradeId, level);
    }
}

Engine::Handle<Building> BuildingsController::GetBuildingById(AreaId areaId) const {
    // The car park is in no group, so the search below would miss it. The result is null if none
    // is assigned.
    if (areaId == AreaId::Area_CarPark_01) return carPark;
    for (const auto& group : buildingGroups) {
        if (!group) continue;
        if (const auto building = group->GetBuildingById(areaId)) return building;
    }
    return nullptr;
}

Engine::Handle<Building> BuildingsController::GetBuildingById(std::string_view areaId) const {
    const auto area = Base::ParseEnum<AreaId>(areaId);
    // Text that names no AreaId gives null, just like an area without a building.
    return area ? GetBuildingById(*area) : nullptr;
}

Engine::Handle<Building> BuildingsController::GetNextAvailableBuilding(const Areas* excludeList,
                                                                       const Areas* areasToVisit,
                                                                       const Buildings* searchBuildings,
                                                                       bool random) const {
    Buildings candidates;
    for (const auto& building : searchBuildings ? *searchBuildings : builtBuildings) {
        // The state is tested even for the built list, since a caller's own list may hold
        // buildings in any state and the built list is only as fresh as its last rebuild.
        if (!building || building->GetBuildState() != BuildingState::Built) continue;
        if (!building->GetGameObject().IsActiveInHierarchy()) continue;
        if (IsAreaWanted(building->GetAreaId(), excludeList, areasToVisit)) candidates.push_back(building);
    }
    // Both ways of choosing below need at least one candidate. Without random, the first in search
    // order wins.
    if (candidates.empty()) return nullptr;
    return random ? TovikExtensions::GetGenerator().Pick(candidates) : candidates.front();
}

bool BuildingsController::CanUnlockAnything() const {
    const auto gameManager = GetGameManager();
    const auto building = GetNextToUnlock();
    // Looks only at the next building in line; a cheaper one further down the list does not count.
    return gameManager && building && Base::CanPay(gameManager->GetCurrency(), building->GetUnlockCost());
}

Engine::Handle<Building> BuildingsController::GetNextToUnlock() const {
    for (const auto& building : buildings) {
        // The order of the buildings field decides what comes next. Given a built building, a
        // locked one with cost 0 and a locked one with cost 500, the third is returned.
        if (building && building->GetBuildState() == BuildingState::Locked && building->GetUnlockCost() > 0) {
            return building;
        }
    }
    return nullptr;
}

int BuildingsController::GetNumberOfAreasThatCanBeUnlocked() const {
    const auto gameManager = GetGameManager();
    if (!gameManager) return 0;
    int count = 0;
    for (const auto& building : buildings) {
        // A building without a row in the sheet has been switched off, and can never be unlocked.
        if (!building || !gameManager->GetArea(building->GetAreaId())) continue;
        const std::string area = Base::NameOf(building->GetAreaId());
        // Each area is weighed against the whole currency on its own, and nothing is deducted
        // between them. With 100 in hand and two locked areas at 80 each, the count is 2.
        if (Base::CanPay(gameManager->GetCurrency(), gameManager->GetAreaUnlockCost(area)) &&
            !gameManager->GetAreaUnlocked(area)) {
            ++count;
        }
    }
    return count;
}

void BuildingsController::DebugUnlockAllAreas() const {
    const auto gameManager = GetGameManager();
    if (!gameManager) return;
    for (const auto& building : Buildings(buildings)) {
        // Buildings whose area has no row are passed over, as are those already unlocked or under
        // construction.
        if (building && building->GetBuildState() == BuildingState::Locked &&
            gameManager->GetArea(building->GetAreaId())) {
            gameManager->DebugUnlockArea(Base::NameOf(building->GetAreaId()));
        }
    }
}

NavigationTarget BuildingsController::GetRandomDestination() const {
    Base::Vec3 position = Base::Zero;
    // With no areas to pick from, the destination stays at the world origin.
    if (!randomAreas.empty()) {
        Base::Random& random = TovikExtensions::GetGenerator();
        const auto& area = random.Pick(randomAreas);
        // An even draw of the distance gathers destinations towards the centre: with a radius of
        // 10, about half fall within 5, which is only a quarter of the disc.
        const float distance = random.Range(0.0f, area->GetRadius());
        const float angle = random.Range(0.0f, 360.0f);
        // Turning Forward about Up keeps the point at the height of the area's centre. Angle 0 and
        // distance 3 give a point 3 units along world forward from it.
        position = area->GetTransform().GetPosition() + Base::AngleAxis(angle, Base::Up) * Base::Forward * distance;
    }
    return NavigationTarget(position, Base::IdentityRotation);
}

void BuildingsController::AddWorldExitController(WorldExitController& exit) {
    worldExitControllers.push_back(&exit);
    // The new exit was appended, so the stable sort places it behind the existing exits of its
    // priority.
    SortExits();
}

void BuildingsController::RemoveWorldSxitController(const WorldExitController& exit) {
    // Compares addresses, so only this very exit is removed, and an exit that is not listed is
    // ignored. Erasing keeps the rest in order, so no new sort is needed.
    const auto found = std::ranges::find_if(worldExitControllers, [&exit](const auto& each) { return each == &exit; });
    if (found != worldExitControllers.end()) worldExitControllers.erase(found);
}

void BuildingsController::SortExits() {
    // Exits of one priority keep the order in which they were found.
    std::ranges::stable_sort(worldExitControllers, [](const auto& left, const auto& right) {
        // Highest priority first: 1, 5, 1 becomes 5, 1, 1. An empty handle counts as priority 0,
        // which gives it a fixed place and avoids reading through it.
        return (left ? left->GetPriority() : 0) > (right ? right->GetPriority() : 0);
    });
}

void BuildingsController::SetSpeedupMultiplier(float value) {
    speedMultiplier = value;
    RefreshSpeeds();
}

void BuildingsController::SetSpeedupBuffMultiplier(float value) {
    speedBuffMultiplier = value;
    RefreshSpeeds();
}

void BuildingsController::RefreshSpeeds() const {
    for (const auto& building : Buildings(builtBuildings)) {
        if (building) building->RefreshActivitiesSpeedMultiplier();
    }
}

void BuildingsController::PauseTraining(bool pause) const {
    // Searches the whole hierarchy rather than the built list, so activities in inactive or
    // unbuilt buildings are paused and resumed as well.
    for (const auto& activity : GetComponentsInChildren<Activity>(Engine::Inactive::Include)) activity->Pause(pause);
}

void BuildingsController::ResetAllBuildings() const {
    for (const auto& building : GetComponentsInChildren<Building>(Engine::Inactive::Include)) {
        // A building whose area has no row was switched off at set-up, and has nothing to reset.
        if (!building->IsInitialised()) continue;
        // Queues and activities are reset first, so the two refreshes after it work from the
        // cleared state.
        building->ResetQueuesAndActivities();
        building->RefreshMetadata();
        building->RefreshVisualLevels();
    }
}

void BuildingsController::Prestige() const {
    // The reset covers each building that was set up, built or not, while the Prestige calls after
    // it go only to those in the built list.
    ResetAllBuildings();
    for (const auto& building : Buildings(builtBuildings)) {
        if (building) building->Prestige();
    }
}

void BuildingsController::LoadState() const {
    const auto gameManager = GetGameManager();
    if (!gameManager) return;
    const std::string stored = GetSaveGameManager()->GetString(saveGameVersionString);
    // State saved under a different version text is ignored as a whole, and the buildings stay as
    // set-up left them.
    if (stored != gameManager->GetTemplateInitialiser()->GetVersionText()) return;
    // Only built buildings are loaded, so RefreshBuiltBuildings must have run before this.
    for (const auto& building : Buildings(builtBuildings)) {
        if (building) building->Load();
    }
}

void BuildingsController::RefreshBoatName() const {
    const auto gameManager = GetGameManager();
    const auto signs = GetComponentsInChildren<NameSign>();
    if (!gameManager || signs.empty()) return;
    // The inner GetWorld gives the current world, the outer one looks up its record, and the id of
    // that record is the key to the translated name.
    const std::string text = gameManager->Localise(gameManager->GetWorld(gameManager->GetWorld()).id, "worlds");
    for (const auto& sign : signs) sign->SetName(text);
}

}  // namespace Game
