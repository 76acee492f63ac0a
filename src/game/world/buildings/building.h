#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/world/buildings/custom_locations.h"
#include "game/world/buildings/upgrade.h"

namespace Game {

enum class BuildingState { Locked, Building, Built };

/// One area of the camp. It shows its locked or its unlocked tree, owns the activities and queues below it, hands its
/// graphs to the characters who come, and sells its unlock and its upgrade levels.
class Building : public Engine::Component {
public:
    using BuildingState = Game::BuildingState;
    using Graph = Engine::Handle<Actions::ActionDataGraph>;

    static void Describe(Base::TypeBuilder<Building>& type);
    /// Refuses an area that another building of the same camp, written before it, already is.
    void OnAfterDeserialise() override;

    virtual void Setup(BuildingsController& controller);
    /// Follows the area's unlock. An unlocked area is built at once.
    virtual void RefreshMetadata();
    /// Shows the levels up to the current one.
    virtual void RefreshVisualLevels();
    /// Levels show through RefreshVisualLevels instead.
    void SetUpgradeVisualLevel(const std::string& /*upgradeId*/, int /*level*/) {}

    bool IsInitialised() const;
    Engine::Handle<BuildingsController> GetBuildingsController() const { return buildingsController; }
    Engine::Handle<Template::IdleTemplateGameManager> GetGameManager() const;
    Engine::Handle<Quorbit::SaveGameManager> GetSaveGameManager() const;

    AreaId GetAreaId() const { return areaId; }
    /// The area's name without its number.
    std::string GetAreaIdForLoc() const;
    /// Empty before Setup.
    std::string GetLocalisedName() const;
    CharacterTypeTarget GetCharacterTypeTarget() const { return characterTypeTarget; }
    BuildingState GetBuildState() const { return buildState; }
    void SetBuildState(BuildingState value) { buildState = value; }

    // Buying

    /// Opens the popup that fits, unless another one holds the camera.
    void Tap();
    /// Buys the unlock or the next level. Does nothing when that cannot be afforded, or no level is left.
    void BuyPressed();
    void UnlockCameraDone();
    Engine::Handle<Engine::VirtualCamera> GetUiCamera() const { return uiCamera; }

    double GetProductValue() const { return productValue; }
    double GetUnlockCost() const { return unlockCost; }
    void SetUnlockCost(double value) { unlockCost = value; }
    int GetOverrideUnlockCost() const { return overrideUnlockCost; }
    bool GetOverrideUnlockedAtStart() const { return overrideUnlockedAtStart; }
    const Upgrade& GetUpgrade() const { return upgrade; }
    /// What BuyPressed would charge; none when there is nothing left to buy.
    std::optional<double> GetNextPrice() const;

    /// Saved, and shared by all worlds.
    int GetLevelOfUpgrade() const;
    void SetLevelOfUpgrade(int value);
    /// Saved for each world.
    bool IsBuilt() const;
    void SetBuilt(bool value);
    std::int64_t GetStartBuildTime() const { return startBuildTime; }
    void SetStartBuildTime(std::int64_t value);

    // What the balance sheet says of the area

    double GetProcessingCapacity() const;
    double GetProcessingRate() const;
    double GetInitialFrequency() const;
    double GetProductValueNoRV() const;
    float GetPercentageOfCompletedUpgrades() const;
    float GetProcessingSpeed() const { return static_cast<float>(GetProcessingRate()); }

    // Visitors

    /// The character drops what it was doing and follows the join graph.
    virtual void JoinBuilding(Character& joiningCharacter);
    /// The active queue with the most room, or a random active one when all are full.
    virtual Engine::Handle<Queue> GetAvaliableQueue() const;
    /// A free activity, the one linked to `sourceQueue` for choice.
    virtual Engine::Handle<Activity> GetNextAvailableActivity(const Character& character,
                                                              Engine::Handle<Queue> sourceQueue);
    Engine::Handle<Queue> GetLinkedQueue(const Activity& activity) const;
    void AddWaitDoneDelegate(const std::function<bool(Queue&, Engine::Handle<Character>&)>& check) const;

    const NavigationTarget& GetEntrance() const { return entranceTarget; }
    /// The entrance, when there are too few spots.
    NavigationTarget GetStandingSpot(int index) const;
    virtual CustomNavigationTarget GetCustomNavigationTarget(const std::string& customLocation,
                                                             const Actions::ActionContext& callingCharacter) const;
    virtual Engine::Handle<AnimationLeader> GetLeader(const std::string& id) const;
    Graph GetFailToJoinActivityGraph() const { return failToJoinActivityGraph; }
    Graph GetFinishActivityGraph() const { return finishActivityGraph; }
    Counters& GetLocalCounters() { return localCounters; }

    // Activities

    /// Inactive ones included.
    const std::vector<Engine::Handle<Activity>>& GetActivities() const { return activities; }
    const std::vector<Engine::Handle<Queue>>& GetQueues() const { return queues; }
    /// Those that are switched on; of them, those that are not busy; and those that are running.
    int GetTotalActivities() const;
    int GetAvailableActivities() const;
    int GetActiveActivities() const { return activeActivities; }
    void SetActiveActivities(int value);
    void ActivityStarted() { SetActiveActivities(activeActivities + 1); }
    void ActivityEnded() { SetActiveActivities(activeActivities - 1); }

    int GetOverrideActivityDuration() const { return overrideActivityDuration; }
    /// Replaces every activity's duration, and is not sped up.
    std::optional<float> GetOverrideDuration() const { return overrideDuration; }
    bool IsOverridingDuration() const { return overrideDuration.has_value(); }
    void SetActivityDurationOverride(float duration);
    void ClearActivityDurationOverride() { overrideDuration.reset(); }
    float GetDurationMultiplier() const { return durationMultiplier; }
    void SetDurationMultiplier(float value) { durationMultiplier = value; }
    void RefreshActivitiesSpeedMultiplier() const;
    void ResetQueuesAndActivities() const;

    // Who is where (building_save.cpp)

    void Save() const;
    void Load() const;
    void Reset() const;
    virtual void Prestige() { Reset(); }
    std::string GetDataKey() const;

protected:
    /// Heard from the game manager for the building's whole life. Kinds that follow the economy's upgrades override it.
    virtual void GameManager_AreaUpgradeHasChangedLevel(const std::string& /*upgradeId*/, AreaId, int /*level*/) {}

    /// Those that are switched on.
    std::vector<Engine::Handle<Queue>> GetActiveQueues() const;
    /// None when no active queue has room.
    Engine::Handle<Queue> GetRoomiestQueue() const;

private:
    void FindParts();
    void SetupParts();
    void SetupUiCamera();
    void FinishBuilding();
    void SwitchLevel(int index, bool on) const;
    void ShowPrices() const;
    bool Queue_OnWaitDone(Queue& queue, Character& character);
    std::string GetWorldKey(std::string_view id) const;

    AreaId areaId = AreaId::Area_Null;
    CharacterTypeTarget characterTypeTarget = CharacterTypeTarget::Both;
    Upgrade upgrade;
    double productValue = 0;
    int overrideQueueSize = 1;
    int overrideActivityDuration = 10;
    bool overrideUnlockedAtStart = false;
    int overrideUnlockCost = 100;
    Engine::Handle<Engine::Transform> entrance;
    Graph joinActivityGraph;
    Graph failToJoinActivityGraph;
    Graph finishActivityGraph;
    Engine::Handle<Engine::GameObject> unlockedParent;
    Engine::Handle<Engine::GameObject> lockedParent;
    std::vector<Waypoint> waypoints;
    std::vector<Engine::Handle<AnimationLeader>> leaders;
    std::vector<Engine::Handle<Engine::Transform>> standingSpots;
    /// Its "on" shows whether any activity runs.
    Engine::Handle<Engine::Animator> controller;

    Engine::Handle<BuildingsController> buildingsController;
    std::vector<Engine::Handle<Activity>> activities;
    std::vector<Engine::Handle<Activity>> availableActivities;
    std::vector<Engine::Handle<Queue>> queues;
    Engine::Handle<BuildingMenu> unlockMenu;
    Engine::Handle<Engine::VirtualCamera> uiCamera;
    NavigationTarget entranceTarget;
    CustomLocations customLocations;
    Counters localCounters;
    BuildingState buildState = BuildingState::Locked;
    double unlockCost = 0;
    std::optional<float> overrideDuration;
    float durationMultiplier = 1;
    std::int64_t startBuildTime = 0;
    int activeActivities = 0;
};

/// Whether a character may still go to an area. A null list does not restrict.
bool IsAreaWanted(AreaId area, const std::vector<AreaId>* excludeList, const std::vector<AreaId>* areasToVisit);

}  // namespace Game
