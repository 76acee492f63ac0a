/*
 * Gives the template's economy code a hold on the game's concrete buildings, camera and
 * characters. Provide makes the adapter and hands it over as the IdleWorld service; after that its
 * methods mostly pass a call straight on to the BuildingsController, Building or camera they are
 * given. It keeps no state of its own, so changes land in those objects or in Character, whose
 * static functions serve the calls about characters.
 */
#include "game/world/idle_world_adapter.h"

#include <memory>

#include "engine/core/services.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/camera/drag_camera_controller.h"
#include "game/world/characters/character.h"

namespace Game {

void IdleWorldAdapter::Provide() {
    // The pointer is converted to the base first, so that Provide is given a Template::IdleWorld
    // and not an IdleWorldAdapter.
    Engine::Provide(std::shared_ptr<Template::IdleWorld>(std::make_shared<IdleWorldAdapter>()));
}

auto IdleWorldAdapter::FindBuildingsController(const Engine::GameObject& root, bool inChildren) const
    -> Engine::Handle<BuildingsController> {
    return inChildren ? root.GetComponentInChildren<BuildingsController>() : root.GetComponent<BuildingsController>();
}

auto IdleWorldAdapter::FindCamera(const Engine::GameObject& root) const -> Engine::Handle<Camera> {
    return root.GetComponentInChildren<DragCameraController>();
}

auto IdleWorldAdapter::GetBuildingById(const BuildingsController& controller, const std::string& areaId) const
    -> Engine::Handle<Building> {
    return controller.GetBuildingById(areaId);
}

void IdleWorldAdapter::SaveState(const BuildingsController& controller) const {
    controller.SaveState();
}

void IdleWorldAdapter::ResetAllBuildings(const BuildingsController& controller) const {
    controller.ResetAllBuildings();
}

void IdleWorldAdapter::RefreshData(BuildingsController& controller) const {
    controller.RefreshData();
}

Template::AreaId IdleWorldAdapter::GetAreaId(const Building& building) const {
    return building.GetAreaId();
}

bool IdleWorldAdapter::GetOverrideUnlockedAtStart(const Building& building) const {
    return building.GetOverrideUnlockedAtStart();
}

double IdleWorldAdapter::GetOverrideUnlockCost(const Building& building) const {
    return building.GetOverrideUnlockCost();
}

double IdleWorldAdapter::GetProductValue(const Building& building) const {
    return building.GetProductValue();
}

void IdleWorldAdapter::SetInputEnabled(Camera& camera, bool enable) const {
    camera.SetInputEnabled(enable);
}

void IdleWorldAdapter::PanToBuilding(Camera& camera, const Building& building, float duration,
                                     std::function<void()> onComplete) const {
    // The camera's present zoom level goes in as the target zoom, so the pan moves across without
    // zooming in or out.
    camera.PanToTarget(building.GetTransform(), duration, camera.GetZoomLevel(), std::move(onComplete));
}

void IdleWorldAdapter::UnlockCamera(Camera& camera) const {
    camera.SetExperimentValues(100, 10, 1000, {-7.3998995f, 87.75f, -98.8057f}, {0, 0, 0});
}

int IdleWorldAdapter::GetNumberOfActiveCharacters() const {
    return Character::GetNumberOfActiveCharacters();
}

void IdleWorldAdapter::ShutdownCharacters() const {
    Character::Shutdown();
}

void IdleWorldAdapter::SetCharacterSpeedMultiplier(float multiplier) const {
    // One pass over the characters now under the root, the same root that CharacterSpawner puts
    // new ones under. A character that joins later is not reached by this call.
    for (const auto& character : Character::GetCharactersRoot()->GetComponentsInChildren<Character>()) {
        character->SetAgentSpeedMultiplier(multiplier);
    }
}

}  // namespace Game
