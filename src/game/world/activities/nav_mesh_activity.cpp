/*
 * Runs an activity whose participants walk between stops, turn at each, fire an animation trigger
 * and wait before moving on. CharacterEngaged records the walker's pace, StartActivity fits out
 * those still present and changes their speed, and EndActivity gives the pace back. In between,
 * UpdateActivity drives one record per participant: the pause clock runs only while the character
 * is in position, and MoveOn then picks the next stop. With precomputedTargetsSize above 0 the
 * stops come from a tour drawn in advance, otherwise from random points in movementArea. The
 * records outlive EndActivity and are dropped in OnBecomeAvailable.
 */
#include "game/world/activities/nav_mesh_activity.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/utilities/extensions/tovik_extensions.h"
#include "game/world/characters/character.h"

namespace Game {

void NavMeshActivity::Describe(Base::TypeBuilder<NavMeshActivity>& type) {
    type.Extends<Activity>()
        .Field("animatorState", &NavMeshActivity::animatorState)
        .Field("stopTrigger", &NavMeshActivity::stopTrigger)
        .Field("minStopDelay", &NavMeshActivity::minStopDelay)
        .Field("stopDelay", &NavMeshActivity::stopDelay)
        .Field("walkSpeedMultiplier", &NavMeshActivity::walkSpeedMultiplier)
        .Field("movementArea", &NavMeshActivity::movementArea)
        .Field("precomputedTargetsSize", &NavMeshActivity::precomputedTargetsSize)
        .Field("targetGoal", &NavMeshActivity::targetGoal)
        .Field("targets", &NavMeshActivity::targets)
        .Field("equipment", &NavMeshActivity::equipment);
}

void NavMeshActivity::Setup(Building& owner) {
    Activity::Setup(owner);
    targetNavigationGoal = targetGoal ? NavigationTarget(*targetGoal) : NavigationTarget();
    navigationTargets.clear();
    // Unset entries are dropped from this list, which serves for facing while roaming freely.
    // SelectTargets draws from the unfiltered list instead.
    for (const auto& target : targets) {
        if (target) navigationTargets.emplace_back(*target);
    }
}

NavigationTarget NavMeshActivity::CharacterEngaged(Character& character) {
    Activity::CharacterEngaged(character);
    NavMeshActivityData data;
    data.character = &character;
    // Read before StartActivity applies the multipliers, so this is the pace that EndActivity can
    // restore.
    data.agentSpeed = character.GetAgentSpeed();
    activityData.push_back(std::move(data));
    return GetActivityNavigationTarget();
}

void NavMeshActivity::StartActivity() {
    Activity::StartActivity();
    // One entry for each participant that is still here, in their order.
    std::vector<NavMeshActivityData> kept;
    for (const auto& character : GetParticipants()) {
        // The pace noted on engagement is carried over. A participant with no record yet gets one
        // with its present speed, and the record of anyone no longer taking part is lost here.
        const auto found =
            std::ranges::find_if(activityData, [&](const auto& data) { return data.character == character; });
        NavMeshActivityData data;
        data.character = character;
        data.agentSpeed = found != activityData.end() ? found->agentSpeed : character->GetAgentSpeed();
        kept.push_back(std::move(data));
    }
    activityData = std::move(kept);

    for (const auto& data : activityData) {
        kit.AddKit(*data.character, equipment);
        if (!animatorState.empty()) data.character->SetBool(animatorState, true);
    }
    for (auto& data : activityData) {
        BeginStop(data);
        Character& character = *data.character;
        character.SetAgentSpeed(character.GetAgentSpeed() * (walkSpeedMultiplier * GetSpeedMultiplier()));
        character.SetAgentActive(true);
    }
    if (FollowsTours()) {
        for (auto& data : activityData) SelectTargets(data);
    }
}

void NavMeshActivity::BeginStop(NavMeshActivityData& data) const {
    data.time = 0;
    data.pauseTime = TovikExtensions::GetGenerator().Range(minStopDelay, stopDelay);
    data.fired = false;
}

void NavMeshActivity::SelectTargets(NavMeshActivityData& data) const {
    data.selectedTargets.clear();
    Base::Random& random = TovikExtensions::GetGenerator();
    // With precomputedTargetsSize at 3, a tour has 0 to 3 stops before the goal. Stops are drawn
    // independently, so the same target can come up twice, and an unset target that is drawn
    // stands for a random point.
    const int count = random.Range(0, precomputedTargetsSize + 1);
    for (int stop = 0; stop < count; ++stop) {
        if (!targets.empty()) {
            const auto& target = random.Pick(targets);
            data.selectedTargets.push_back(target ? NavigationTarget(*target) : GetTargetOnNavmesh());
        } else {
            data.selectedTargets.push_back(GetTargetOnNavmesh());
        }
    }
    // MoveOn reads this last entry as the end of the tour.
    if (targetGoal) data.selectedTargets.push_back(targetNavigationGoal);

    const Base::Vec3 start = GetTransform().GetPosition();
    const Base::Quat facing =
        targetGoal ? Base::LookRotation(targetGoal->GetPosition() - start, Base::Up) : GetTransform().GetRotation();
    // A tour begins with a walk to the activity's own place; the first selected stop is taken only
    // after a pause there.
    data.character->SetDestination(GetActivityNavigationTarget(), facing);
}

// Draws from the box around movementArea, not from the collider's exact shape, so movementArea
// must be set. With a centre x of 10 and an extent of 4, x falls between 6 and 14. The height
// passed on is 0.
NavigationTarget NavMeshActivity::GetTargetOnNavmesh() const {
    const Base::Bounds bounds = movementArea->GetBounds();
    const Base::Vec3 extents = bounds.GetExtents();
    Base::Random& random = TovikExtensions::GetGenerator();
    const float x = bounds.center.x + random.Range(-extents.x, extents.x);
    const float z = bounds.center.z + random.Range(-extents.z, extents.z);
    return NavigationTarget(Base::Vec3(x, 0, z), Base::IdentityRotation);
}

void NavMeshActivity::UpdateActivity() {
    Activity::UpdateActivity();
    for (auto& data : activityData) {
        if (!data.character || !data.character->IsInPosition()) continue;
        UpdatePause(data);
        if (data.time >= data.pauseTime) MoveOn(data);
    }
}

// Turning takes up at most the first half of minStopDelay, and the trigger ends it. With a
// minStopDelay of 2 the turn runs while time is below 1, and the share closed per frame rises from
// 0 towards 0.25. With 0 the first test fails at once, so nothing is divided by it.
void NavMeshActivity::UpdatePause(NavMeshActivityData& data) const {
    if (!data.fired) {
        Engine::Transform& body = data.character->GetTransform();
        const auto facing = AcquireTarget(*data.character);
        if (facing && data.time < minStopDelay * 0.5f) {
            // From where it faces now, so each frame closes a growing share of the turn.
            body.SetRotation(Base::Slerp(body.GetRotation(), *facing, data.time / minStopDelay * 0.5f));
        } else {
            FireTrigger(data);
        }
    }
    data.time += Engine::Time::GetDeltaTime();
}

std::optional<Base::Quat> NavMeshActivity::AcquireTarget(const Character& character) const {
    const Base::Vec3 position = character.GetTransform().GetPosition();
    if (FollowsTours()) {
        if (!targetGoal) return std::nullopt;
        return Base::LookRotation(targetGoal->GetPosition() - position, Base::Up);
    }
    // The first match in list order wins, not the nearest. For a target at the origin whose
    // forward is +z, a character at (3, 0, 4) gives a dot product of 4 and a length of 5, and is
    // turned towards (-0.6, 0, -0.8).
    for (const NavigationTarget& target : navigationTargets) {
        Base::Vec3 offset = position - target.GetPosition();
        offset.y = 0;
        Base::Vec3 forward = target.GetRotation() * Base::Forward;
        forward.y = 0;
        // Only a target that the character stands more than half a unit in front of.
        if (glm::dot(offset, forward) <= 0.5f) continue;
        const float length = glm::length(offset);
        const Base::Vec3 direction = length > Base::LengthTolerance ? offset / length : Base::Zero;
        return Base::LookRotation(-direction, Base::Up);
    }
    return std::nullopt;
}

void NavMeshActivity::FireTrigger(NavMeshActivityData& data) const {
    if (data.fired) return;
    if (!stopTrigger.empty()) {
        data.character->ResetTrigger(stopTrigger);
        data.character->SetTrigger(stopTrigger);
    }
    // Set even when there is no trigger to fire, because it also stops UpdatePause from turning
    // the character for the rest of this stop.
    data.fired = true;
}

void NavMeshActivity::MoveOn(NavMeshActivityData& data) const {
    NavigationTarget target;
    Base::Vec3 facing;
    if (!FollowsTours()) {
        target = GetTargetOnNavmesh();
        facing = target.GetPosition() - GetTransform().GetPosition();
    } else {
        // Taking an entry and finding nothing behind it means that the entry was the end of the
        // tour. With A, B and the goal selected, the first two calls walk to A and B, and the
        // third takes the goal and starts a new tour.
        if (!data.selectedTargets.empty()) {
            target = data.selectedTargets.front();
            data.selectedTargets.pop_front();
        }
        if (data.selectedTargets.empty()) {
            // The goal at the end is faced, not walked to: back to the start for a new tour.
            SelectTargets(data);
            BeginStop(data);
            return;
        }
        const Base::Vec3 goal = targetGoal ? targetGoal->GetPosition() : GetTransform().GetPosition();
        facing = goal - target.GetPosition();
    }
    data.character->SetDestination(target, Base::LookRotation(facing, Base::Up));
    // Clears the clock for the next stop; it stays at 0 until the character is in position there.
    BeginStop(data);
}

// Starts from the recorded pace, not the current speed, so repeated refreshes do not compound. A
// pace of 2 with multipliers 0.5 and 3 gives 3 each time.
void NavMeshActivity::RefreshSpeedMultiplier() {
    Activity::RefreshSpeedMultiplier();
    for (const auto& data : activityData) {
        if (data.character) data.character->SetAgentSpeed(data.agentSpeed * walkSpeedMultiplier * GetSpeedMultiplier());
    }
}

void NavMeshActivity::EndActivity(const std::string& upgradeId, bool processProduct) {
    Activity::EndActivity(upgradeId, processProduct);
    kit.Clear();
    for (const auto& data : activityData) {
        if (!data.character) continue;
        if (!animatorState.empty()) data.character->SetBool(animatorState, false);
        data.character->SetAgentSpeed(data.agentSpeed);
    }
}

void NavMeshActivity::OnBecomeAvailable() {
    // This still needs the characters, which is why EndActivity leaves the records in place.
    for (const auto& data : activityData) {
        if (!data.character) continue;
        if (const auto listener = data.character->GetComponent<NavMeshActivityEventListener>()) {
            Engine::Destroy(listener);
        }
    }
    activityData.clear();
}

void NavMeshActivityEventListener::Describe(Base::TypeBuilder<NavMeshActivityEventListener>& type) {
    // The clips' events need a receiver; there is nothing for them to do.
    type.Extends<Engine::Component>()
        .Method("OnFire", [](NavMeshActivityEventListener&) {})
        .Method("OnWeaponUp", [](NavMeshActivityEventListener&) {})
        .Method("OnWeaponDown", [](NavMeshActivityEventListener&) {});
}

}  // namespace Game
