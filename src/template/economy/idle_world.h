#pragma once

#include <functional>
#include <string>

#include "engine/core/fwd.h"
#include "framework/data/balance/idle_enums.h"

namespace Engine {
class GameObject;
}

namespace Game {
class Building;
class BuildingsController;
class DragCameraController;
}  // namespace Game

namespace Template {

/// What the idle game manager asks of the world beneath its menus: the buildings of the areas, the camera and the
/// characters. The world implements it and provides one to the run at start-up; without one, the manager finds no
/// buildings or camera and has no characters, and each call below does nothing or gives nothing.
class IdleWorld {
public:
    using Building = Game::Building;
    using BuildingsController = Game::BuildingsController;
    using Camera = Game::DragCameraController;

    virtual ~IdleWorld() = default;

    /// The controllers on that root object, or, `inChildren`, on it or under it.
    virtual Engine::Handle<BuildingsController> FindBuildingsController(const Engine::GameObject&, bool) const {
        return {};
    }
    virtual Engine::Handle<Camera> FindCamera(const Engine::GameObject&) const { return {}; }

    // Buildings.

    virtual Engine::Handle<Building> GetBuildingById(const BuildingsController&, const std::string&) const {
        return {};
    }
    virtual void SaveState(const BuildingsController&) const {}
    virtual void ResetAllBuildings(const BuildingsController&) const {}
    virtual void RefreshData(BuildingsController&) const {}
    virtual AreaId GetAreaId(const Building&) const { return {}; }
    virtual bool GetOverrideUnlockedAtStart(const Building&) const { return false; }
    virtual double GetOverrideUnlockCost(const Building&) const { return 0; }
    virtual double GetProductValue(const Building&) const { return 0; }

    // The camera.

    virtual void SetInputEnabled(Camera&, bool) const {}
    /// Pans to the building at the camera's zoom, then runs the action.
    virtual void PanToBuilding(Camera&, const Building&, float, std::function<void()>) const {}
    /// Widens the camera's view to the whole camp.
    virtual void UnlockCamera(Camera&) const {}

    // The characters.

    virtual int GetNumberOfActiveCharacters() const { return 0; }
    virtual void ShutdownCharacters() const {}
    virtual void SetCharacterSpeedMultiplier(float) const {}

    /// The run's world, or one without anything in it.
    static const IdleWorld& Get();
};

}  // namespace Template
