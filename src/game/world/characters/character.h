#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/utilities/pool/pooled_object.h"
#include "game/world/actions/runtime_action_graph.h"
#include "game/world/buildings/custom_locations.h"
#include "game/world/characters/looks.h"

namespace Game {

enum class LocalTimerCheck { GreaterThan, LessThan, Exists };
DESCRIBE_ENUM(LocalTimerCheck, GreaterThan, LessThan, Exists)

/// A person in the camp. Its graph decides what it does in a building; without one it looks for the next building,
/// group by group, and leaves when there is none.
class Character : public Engine::Component, public Template::IPooledObject {
public:
    using LocalTimerCheck = Game::LocalTimerCheck;
    using Areas = std::vector<AreaId>;
    using Graph = Engine::Handle<Actions::ActionDataGraph>;

    static void Describe(Base::TypeBuilder<Character>& type);

    // Life (character.cpp)

    /// The shared parent of characters and vehicles, made on first use.
    static Engine::Handle<Engine::GameObject> GetCharactersRoot();
    /// Those that have been set up and have not gone.
    static const std::vector<Engine::Handle<Character>>& GetAllCharacters();
    /// Those that the pool has handed out and that have not gone.
    static int GetNumberOfActiveCharacters();
    /// Destroys the shared roots, and every character with them.
    static void Shutdown();

    /// `loadData` may be null.
    virtual void Setup(BuildingsController& owner, Engine::Handle<Queue> initialQueue = {},
                       const SaveData* loadData = nullptr);
    void Reuse(Engine::Handle<Engine::GameObject> prefab) override;
    void Recycle() override;
    /// It does nothing more, and is gone after that long.
    void SelfDestroy(float seconds);
    bool IsSelfDestroying() const { return selfDestroying; }
    void SetIdle();
    void AddCollisionSphere();
    void RemoveCollisionSphere() const;

    CharacterTypeTarget GetCharacterType() const { return characterType; }
    Engine::Handle<BuildingsController> GetBuildingsController() const { return buildingsController; }
    /// May be none.
    Engine::Handle<CharacterMoneyCollect> GetMoneyCollect() const { return moneyCollect; }
    void AddProductProcessedEarnings(double value) { productEarnings += value; }
    double GetProductProcessedEarnings() const { return productEarnings; }

    void DepleteEnergy();
    bool HasEnergy() const { return currentEnergyPoints > 0; }
    void ReplenishEnergy();
    bool NeedsToSleep() const { return needsToSleep; }

    /// One that already runs keeps its value. Timers advance while a graph runs.
    void StartLocalTimer(const std::string& id) { localTimers.TryAdd(id, 0); }
    void StopLocalTimer(const std::string& id) { localTimers.Remove(id); }
    void ClearLocalTimers() { localTimers.Clear(); }
    /// False for a timer that is not running.
    bool CheckLocalTimer(const std::string& id, LocalTimerCheck checkType, float testValue) const;
    Counters& GetLocalCounters() { return localCounters; }

    virtual void AddSaveData(SaveData& output) const;
    virtual void Load(const SaveData& input);

    // Walking (character_movement.cpp)

    /// Ignored while it follows a path. Throws ArgumentError for a target off the navigation mesh.
    virtual void SetDestination(const NavigationTarget& destination);
    void SetDestination(const NavigationTarget& destination, Base::Quat rotationOverride);
    void StepToDestination(const NavigationTarget& destination);
    void SetPath(Engine::Handle<Engine::SplinePath> path);
    /// Puts it there at once.
    void ResetAgentPosition(Base::Vec3 position, Base::Quat rotation);
    void ResetAgentPosition();

    const std::optional<NavigationTarget>& GetTarget() const { return target; }
    /// It has stopped within half a metre of its target.
    virtual bool IsInPosition() const { return inPosition; }
    bool GetAgentHasStopped() const;
    Engine::Handle<Engine::NavMeshAgent> GetAgent() const { return agent; }
    bool IsAgentActive() const;
    /// Switching it off also drops the target.
    void SetAgentActive(bool value);
    float GetAgentSpeed() const;
    void SetAgentSpeed(float value);
    void SetAgentSpeedMultiplier(float multiplier);
    int GetAgentAreaMask() const;
    void SetAgentAreaMask(int value);
    bool IsTeleportingToExit() const { return teleportingToExit; }
    void SetTeleportingToExit(bool value) { teleportingToExit = value; }

    // Its way through the camp (character_routing.cpp)

    virtual void RefreshAreasToVisit();
    /// Moves on through the groups as far as need be. When none is left it looks for an exit, and answers none.
    virtual Engine::Handle<Building> SearchNextBuilding();
    void JoinBuilding(Building& nextBuilding);
    void InterruptActions(Graph newGraph, Building& building, Engine::Handle<Activity> newActivity);
    void FailedToJoinActivity(Building& building);
    void AddToAreasVisited(AreaId areaToAdd) { areasVisited.push_back(areaToAdd); }
    void GoToSleep();

    virtual bool GetCanEngageIn(const Activity&) const { return true; }
    virtual Areas GetActivityList() const { return {}; }
    virtual void StartActivity(Activity& newActivity);
    virtual bool GetShouldRepeatActivity() const { return false; }
    virtual void RepeatActivity(Activity& repeated);
    virtual void FinishedActivity(Building& building, Activity& finished);
    virtual CustomNavigationTarget GetCustomNavigationTarget(const std::string&, const Actions::ActionContext&) const {
        return {};
    }

    /// The nearest exit of the highest priority that takes it. With none, nothing changes.
    void ExitWorld();
    void ExitWorld(const std::string& id);
    /// One of that priority: the nearest, or any.
    void ExitWorld(int priority, bool closest);

    const Areas& GetAreasToVisit() const { return areasToVisit; }
    /// Over its whole visit.
    const Areas& GetAreasVisited() const { return areasVisited; }
    int GetAreasCompleted() const { return static_cast<int>(areasVisited.size()); }
    const std::vector<Engine::Handle<BuildingGroup>>& GetBuildingGroupsToVisit() const { return buildingGroupsToVisit; }
    Engine::Handle<BuildingGroup> GetCurrentBuildingGroup() const;
    Engine::Handle<Activity> GetCurrentActivity() const { return activity; }
    /// The game time at which it last finished an activity, or arrived.
    double GetLastFinishTime() const { return lastFinishTime; }
    Engine::Handle<WorldExitController> GetCurrentExitController() const { return currentExitController; }
    void SetCurrentExitController(Engine::Handle<WorldExitController> value) { currentExitController = value; }

    // Looks and animation (character_looks.cpp)

    Engine::Handle<CharacterOutfits> GetOutfits() const { return outfits; }
    void SetOutfits(Engine::Handle<CharacterOutfits> value) { outfits = value; }
    void SetErrorOutfit(Engine::Handle<Outfit> value) { errorOutfit = value; }
    virtual void SetOutfit(OutfitType outfitType);
    virtual void SetDefaultOutfit() { SetOutfit(OutfitType::Default); }
    void SetSkin(const CharacterSkin& skin) const;

    Engine::Handle<Engine::GameObject> GetMountPoint(AccessoryLocation location) const;
    /// In place of whatever is worn there.
    void EquipAccessory(const Accessory& accessory);
    /// An unknown name changes nothing.
    void EquipProp(std::string_view propType);
    void ClearAccessories();
    /// Also whatever else has been put on its mount points.
    void ClearEquipment();

    void SetTrigger(std::string_view name) const;
    void ResetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool value) const;
    void SetInteger(std::string_view name, int value) const;
    void SetFloat(std::string_view name, float value) const;
    void SetBlendValue(std::string_view id, float blendValue) const { SetFloat(id, blendValue); }
    void SetAnimationSpeedMultiplier(float value) const { SetFloat("speed_multiplier", value); }
    /// None brings its own back.
    void SetActivityOverrideAnimator(Engine::Handle<Engine::AnimatorController> overrideController) const;
    /// Plays what the leader plays, until its activity ends.
    void FollowLeader(Engine::Handle<AnimationLeader> leader);

    /// 0 hides it. With seconds above 0, it hides again after that long.
    void ShowEmoji(int emoji, float seconds);
    void HideEmoji() const;
    void ShowRandomEmoji(bool allowNone);
    /// Draws how long until the next random emoji.
    void SetNewEmojiTimeOut();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Actions::RuntimeActionGraph actionGraph{this};
    Engine::Handle<Activity> activity;

private:
    using Exits = std::vector<Engine::Handle<WorldExitController>>;
    static constexpr std::size_t mountCount = 8;

    void LeaveRoster();
    void UpdateGraph();

    void UpdateWalkAnimation();
    void UpdateMovement();
    void AimAlongPath() const;

    Exits GetActiveExits() const;
    void SortByDistance(Exits& exits) const;
    bool TryExit(WorldExitController& exit);

    void PlayLeaderAnimation();
    void StopFollowingLeader();
    void UpdateRandomEmoji();

    CharacterTypeTarget characterType = CharacterTypeTarget::Both;
    int energyPoints = 10;
    bool queueEmoji = false;
    Engine::Handle<Engine::Animator> controller;
    Engine::Handle<Engine::Animator> emojiAnimator;
    /// By AccessoryLocation.
    std::array<Engine::Handle<Engine::GameObject>, mountCount> mounts;

    Engine::Handle<BuildingsController> buildingsController;
    Engine::Handle<CharacterMoneyCollect> moneyCollect;
    Base::OrderedMap<std::string, float> localTimers;
    Counters localCounters;
    double productEarnings = 0;
    double lastFinishTime = 0;
    int currentEnergyPoints = 0;
    bool needsToSleep = false;
    bool selfDestroying = false;
    bool isCounted = false;

    Engine::Handle<Engine::NavMeshAgent> agent;
    std::optional<NavigationTarget> target;
    Base::Quat headingRotation = Base::IdentityRotation;
    Engine::Handle<Engine::SplinePath> splinePath;
    float pathProgress = 0;
    float baseWalkSpeed = 0;
    bool inPosition = false;
    bool walk = false;
    bool teleportingToExit = false;

    std::vector<Engine::Handle<BuildingGroup>> buildingGroupsToVisit;
    std::size_t currentGroupIndex = 0;
    Areas areasToVisit;
    Areas areasVisited;
    Engine::Handle<Building> currentBuilding;
    Engine::Handle<WorldExitController> currentExitController;

    Engine::Handle<CharacterOutfits> outfits;
    Engine::Handle<Outfit> errorOutfit;
    Engine::Handle<Engine::AnimatorController> defaultAnimator;
    std::vector<Engine::Handle<Engine::GameObject>> currentAccessories;
    Engine::Handle<AnimationLeader> currentAnimationLeader;
    float emojiTimer = 0;
    float emojiTimeout = 0;
};

/// The "Characters" entry that activities and queues save.
void SaveCharacters(const std::vector<Engine::Handle<Character>>& characters, SaveData& data);
int CountSavedCharacters(const SaveData& data);

}  // namespace Game
