/*
 * Carries recruits into tanks and keeps stationary figures playing their graph. A recruit is first
 * parented to the spawn point, and a routine then moves it frame by frame in that parent's space.
 * An ActionGraphPlayer takes its activity and building from its parents on waking, and its own
 * Update, which replaces the inherited one, does nothing but run the graph.
 */
#include "game/world/characters/character_kinds.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/world/actions/action_data_graph.h"
#include "game/world/activities/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/characters/animation_helpers.h"

namespace Game {
namespace {

/// The top of a recruit's jump into a tank, above the point it climbs in at.
constexpr float jumpHeight = 3;
/// Each half of the jump, up and down, lasts the inverse of this in seconds.
constexpr float jumpPhasesPerSecond = 2;

}  // namespace

void Recruits::Describe(Base::TypeBuilder<Recruits>& type) {
    type.Extends<Character>().Field("animatorEventsHandler", &Recruits::animatorEventsHandler);
}

void Recruits::ClimbIntoTank(Engine::Handle<Engine::Transform> tankMidPoint, Engine::Transform& tankSpawnPoint) {
    GetGameObject().SetParent(&tankSpawnPoint.GetGameObject(), Engine::Keep::WorldPose);
    StartRoutine(Jump(tankMidPoint));
}

Engine::Routine Recruits::Jump(Engine::Handle<Engine::Transform> tankMidPoint) {
    const Base::Vec3 top(0, jumpHeight, 0);
    float progress = 0;
    Base::Vec3 start = GetTransform().GetLocalPosition();
    while (progress < 1) {
        progress += jumpPhasesPerSecond * Engine::Time::GetDeltaTime();
        co_await Engine::EndOfFrame();
        // Squaring makes the rise start slowly. With frames of 0.25 s, progress is 0.5 and then 1,
        // which puts the recruit a quarter of the way up and then at the top.
        GetTransform().SetLocalPosition(Base::Slerp(start, top, std::min(progress * progress, 1.0f)));
    }
    progress = 0;
    start = GetTransform().GetLocalPosition();
    while (progress < 1 && tankMidPoint) {
        progress += jumpPhasesPerSecond * Engine::Time::GetDeltaTime();
        co_await Engine::EndOfFrame();
        // The tank can go while the routine waits for the end of the frame, so the handle is
        // tested again before it is used.
        if (!tankMidPoint) break;
        GetTransform().SetLocalPosition(Base::Slerp(start, tankMidPoint->GetLocalPosition(), std::min(progress, 1.0f)));
    }
}

void ActionGraphPlayer::Describe(Base::TypeBuilder<ActionGraphPlayer>& type) {
    type.Extends<Character>().Field("actions", &ActionGraphPlayer::actions);
}

void ActionGraphPlayer::Awake() {
    activity = GetComponentInParent<Activity>(Engine::Inactive::Include);
    building = activity ? activity->GetBuilding() : nullptr;
    if (!building) building = GetComponentInParent<Building>(Engine::Inactive::Include);
    actionGraph = Actions::RuntimeActionGraph(this);
}

void ActionGraphPlayer::Update() {
    if (!actions) {
        SetEnabled(false);
        return;
    }
    // Loading again whenever the graph is empty is what makes the figure repeat its actions.
    if (actionGraph.IsEmpty()) actionGraph.LoadGraph(actions, building, activity);
    actionGraph.Update();
}

}  // namespace Game
