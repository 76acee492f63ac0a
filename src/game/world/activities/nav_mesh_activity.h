#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/world/activities/activity.h"
#include "game/world/activities/kit.h"

namespace Engine {
class Collider;
}

namespace Game {

/// Its participants roam from stop to stop; at each they turn to a target, fire a trigger and pause.
class NavMeshActivity : public Activity {
public:
    static void Describe(Base::TypeBuilder<NavMeshActivity>& type);

    void Setup(Building& owner) override;
    NavigationTarget CharacterEngaged(Character& character) override;
    void RefreshSpeedMultiplier() override;
    void EndActivity(const std::string& upgradeId, bool processProduct) override;

protected:
    void StartActivity() override;
    void UpdateActivity() override;
    void OnBecomeAvailable() override;

private:
    /// One participant's way round.
    struct NavMeshActivityData {
        Engine::Handle<Character> character;
        /// Its own pace, which it gets back at the end.
        float agentSpeed = 0;
        /// What is left of its tour. The last entry is the goal, which is faced but not walked to.
        std::deque<NavigationTarget> selectedTargets;
        float time = 0;
        float pauseTime = 0;
        bool fired = false;
    };

    bool FollowsTours() const { return precomputedTargetsSize > 0; }
    void BeginStop(NavMeshActivityData& data) const;
    void UpdatePause(NavMeshActivityData& data) const;
    /// The way that the character should face at its stop, if any.
    std::optional<Base::Quat> AcquireTarget(const Character& character) const;
    void FireTrigger(NavMeshActivityData& data) const;
    void MoveOn(NavMeshActivityData& data) const;
    void SelectTargets(NavMeshActivityData& data) const;
    NavigationTarget GetTargetOnNavmesh() const;

    std::string animatorState;
    std::string stopTrigger;
    float minStopDelay = 0;
    float stopDelay = 2;
    float walkSpeedMultiplier = 1;
    Engine::Handle<Engine::Collider> movementArea;
    /// Above 0, the most stops in a tour; otherwise they roam freely.
    int precomputedTargetsSize = 0;
    Engine::Handle<Engine::Transform> targetGoal;
    std::vector<Engine::Handle<Engine::Transform>> targets;
    std::vector<Equipment> equipment;

    Kit kit;
    std::vector<NavMeshActivityData> activityData;
    std::vector<NavigationTarget> navigationTargets;
    NavigationTarget targetNavigationGoal;
};

/// Accepts the events in a roaming activity's clips, which would otherwise have no receiver.
class NavMeshActivityEventListener : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<NavMeshActivityEventListener>& type);
};

}  // namespace Game
