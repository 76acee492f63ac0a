#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/world/buildings/custom_locations.h"
#include "game/world/feedback/progress_meter.h"

namespace Game {

/// A timed place in a building, for as many characters as it has graphs. This is where money is earned.
///
///     idle > filling > closed (Busy) > started > timing > ended and paid > idle again after three seconds
class Activity : public Engine::Component {
public:
    using Waypoint = Game::Waypoint;
    using Characters = std::vector<Engine::Handle<Character>>;

    struct GameObjectReference {
        static void Describe(Base::TypeBuilder<GameObjectReference>& type);

        std::string id;
        Engine::Handle<Engine::GameObject> gameObject;
    };

    static void Describe(Base::TypeBuilder<Activity>& type);

    virtual void Setup(Building& owner);
    /// Back to idle, destroying any character below it.
    virtual void Reset();

    /// Admits a character, and answers where it must go.
    virtual NavigationTarget CharacterEngaged(Character& character);
    virtual Engine::Handle<Actions::ActionDataGraph> GetActions(const Character& character) const;
    virtual void StartActivityTimer();
    /// Switches its animator on and starts the timer.
    virtual void EnableActivityExternal();
    virtual void CancelTimer() { timerStarted = false; }
    virtual void EndActivity(const std::string& upgradeId = {}, bool processProduct = true);
    /// A timer that has already run out still ends it.
    virtual void Pause(bool pause) { paused = pause; }
    virtual void RefreshSpeedMultiplier();

    Engine::Handle<Building> GetBuilding() const { return building; }
    const Characters& GetCurrentCharacters() const { return currentCharacters; }
    Engine::Handle<Character> GetFirstCharacter() const;
    /// -1 for one who takes no part.
    int GetCharacterIndex(const Character& character) const;
    int GetNumberOfCharactersRequired() const { return static_cast<int>(actionGraphs.size()); }
    bool RequiresAllCharacters() const { return requiresAllCharacters; }
    bool IsSolo() const { return GetNumberOfCharactersRequired() == 1; }
    /// Closed to newcomers.
    bool IsBusy() const { return busy; }
    bool IsStarted() const { return activityStarted; }
    bool IsTimerStarted() const { return timerStarted; }

    float GetCurrentTime() const { return currentTime; }
    void SetCurrentTime(float value) { currentTime = value; }
    /// With the building's multiplier and override.
    float GetActivityDuration() const;
    void SetDuration(float newDuration) { currentDuration = newDuration; }
    /// How much faster than designed the participants animate.
    float GetSpeedMultiplier() const;

    Engine::Handle<Engine::Transform> GetStartPoint() const { return startPoint; }
    Engine::Handle<Engine::Transform> GetMountPoint() const { return mountPoint; }
    Engine::Handle<Engine::GameObject> GetGameObjectById(const std::string& id) const;
    virtual CustomNavigationTarget GetCustomNavigationTarget(const std::string& customLocation,
                                                             const Actions::ActionContext& callingCharacter) const;
    Counters& GetLocalCounters() { return localCounters; }
    std::string GetIconName() const;
    /// The name of the object above it; empty for a root.
    std::string GetParentName() const;

    std::string GetActivityIDKey() const { return GetParentName() + "_" + GetName(); }
    SaveData GetSaveData() const;
    /// The participants, if they are all there.
    virtual void AddSaveData(SaveData& data) const;
    virtual void Load(const SaveData&) {}
    static int PeopleInActivityAtStart(const SaveData& data);

    Base::Event<Activity&> ActivityStarted;
    Base::Event<Activity&> ActivityEnabled;
    Base::Event<Activity&> ActivityEnded;

protected:
    void Update() override;
    void OnDestroy() override { rings.DestroyAll(); }

    virtual void StartActivity();
    virtual void UpdateActivity();
    virtual void BecomeAvailable();
    virtual void OnBecomeAvailable() {}

    const NavigationTarget& GetActivityNavigationTarget() const { return activityNavigationTarget; }
    /// A snapshot of the participants that still exist, safe to walk while they call back.
    Characters GetParticipants() const;

private:
    void DropVanishedCharacters();
    void ShowRingOver(const Character& character);
    void Repeat(Character& character);

    bool endless = false;
    Engine::Handle<Engine::Transform> startPoint;
    Engine::Handle<Engine::Transform> mountPoint;
    std::vector<Engine::Handle<Actions::ActionDataGraph>> actionGraphs;
    bool showProgressRing = false;
    Engine::Handle<Engine::AnimatorController> overrideController;
    Engine::Handle<Engine::Animator> activityAnimator;
    std::vector<Waypoint> waypoints;
    std::vector<GameObjectReference> gameObjects;
    /// What the animations were made for. The building decides how long the timer runs.
    float activityDuration = 20;
    bool requiresAllCharacters = true;

    Engine::Handle<Building> building;
    Characters currentCharacters;
    NavigationTarget activityNavigationTarget;
    CustomLocations customLocations;
    Counters localCounters;
    ProgressMeters rings;
    Engine::TimedCall coolDown;
    float currentDuration = 0;
    float currentTime = 0;
    bool busy = false;
    bool activityStarted = false;
    bool timerStarted = false;
    bool paused = false;
};

}  // namespace Game
