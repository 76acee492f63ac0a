/*
 * Declares the calls by which template code acts on the game's world without needing its building,
 * camera or character headers. The class has no fields: callers first find the controller,
 * building or camera, then pass it back in by reference, so an empty handle has to be dealt with
 * before the call. The character calls take no object, as they go through Character itself.
 */
#pragma once

#include "template/economy/idle_world.h"

namespace Game {

/// The camp's buildings, camera and characters, as the idle game manager reaches them.
class IdleWorldAdapter : public Template::IdleWorld {
public:
    /// Hands the run this world.
    static void Provide();

    // With inChildren false, just the components on root itself are looked at; with true, the
    // search goes down through its children.
    Engine::Handle<BuildingsController> FindBuildingsController(const Engine::GameObject& root,
                                                                bool inChildren) const override;
    Engine::Handle<Camera> FindCamera(const Engine::GameObject& root) const override;

    Engine::Handle<Building> GetBuildingById(const BuildingsController& controller,
                                             const std::string& areaId) const override;
    void SaveState(const BuildingsController& controller) const override;
    void ResetAllBuildings(const BuildingsController& controller) const override;
    void RefreshData(BuildingsController& controller) const override;
    Template::AreaId GetAreaId(const Building& building) const override;
    bool GetOverrideUnlockedAtStart(const Building& building) const override;
    double GetOverrideUnlockCost(const Building& building) const override;
    double GetProductValue(const Building& building) const override;

    void SetInputEnabled(Camera& camera, bool enable) const override;
    void PanToBuilding(Camera& camera, const Building& building, float duration,
                       std::function<void()> onComplete) const override;
    void UnlockCamera(Camera& camera) const override;

    int GetNumberOfActiveCharacters() const override;
    void ShutdownCharacters() const override;
    void SetCharacterSpeedMultiplier(float multiplier) const override;
};

}  // namespace Game
