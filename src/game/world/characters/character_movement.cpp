/*
 * Walks a character to a target or along a spline, through its navigation agent. SetDestination
 * stores the target and heading, and UpdateMovement then watches for the agent to stop, decides
 * whether it has arrived and turns it to the heading. While a spline is set, UpdateMovement feeds
 * the agent one point after another, and ordinary destinations are ignored until the spline is
 * used up. The walk animation follows the agent's real velocity and not the orders given to it.
 */
#include <cmath>

#include "engine/camera/spline_path.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/initialisers/idle_template_initialiser.h"

namespace Game {
namespace {

/// How near a character must stop to its target to count as there.
constexpr float arrivalDistance = 0.5f;
// Measured in waypoints, not metres: about ten steps lead from one waypoint to the next.
constexpr float pathStep = 0.1f;

float GetYaw(Base::Quat rotation) {
    return Base::ToEuler(rotation).y;
}

}  // namespace

void Character::UpdateWalkAnimation() {
    if (!agent) return;
    const float speed = Base::Magnitude(agent->GetVelocity());
    // The animator is written to only when walking starts or stops, so walk has to match the
    // animator's own "Walk" value.
    if ((speed > 0) != walk) {
        walk = speed > 0;
        SetBool("Walk", walk);
    }
    const float agentSpeed = agent->GetSpeed();
    const float relative = agentSpeed > 0 ? speed / agentSpeed : 0;
    // The share of full speed: 1.5 on an agent with speed 3 gives 0.5. NaN is caught first because
    // clamp would let it through.
    SetFloat("Speed", std::isnan(relative) ? 0 : std::clamp(relative, 0.0f, 1.0f));
}

void Character::UpdateMovement() {
    // Aims at the next point before the agent reaches the present one, so that it need not brake
    // at each. With an acceleration of 8 this happens from 2 units away.
    if (splinePath && agent && agent->GetRemainingDistance() <= agent->GetAcceleration() * 0.25f) {
        if (pathProgress < static_cast<float>(splinePath->GetWaypointCount())) {
            pathProgress += pathStep;
            AimAlongPath();
        } else {
            splinePath = nullptr;
        }
    }
    // Once set, inPosition holds until a new destination or switching the agent off clears it. An
    // agent that stops too far away is measured again on the next update.
    if (target && !inPosition && GetAgentHasStopped()) {
        inPosition = Base::Distance(GetTransform().GetPosition(), target->GetPosition()) <= arrivalDistance;
    }
    if (inPosition) {
        Engine::Transform& transform = GetTransform();
        // Turns by a share of the angle that is left, so it slows down towards the end: a frame of
        // 0.02 s covers 2% of it.
        transform.SetRotation(Base::Slerp(transform.GetRotation(), headingRotation, Engine::Time::GetDeltaTime()));
    }
}

// Drops the spline point to height 0 and looks for a place on the navigation mesh near it. If
// there is none, the agent keeps its old destination.
void Character::AimAlongPath() const {
    if (!splinePath || !agent) return;
    const Base::Vec3 point = splinePath->GetPositionAtWaypoint(pathProgress);
    const auto sampled = Engine::GetNavigation().SamplePosition(Base::Vec3(point.x, 0, point.z), 10, 1);
    if (sampled) agent->SetDestination(*sampled);
}

void Character::SetPath(Engine::Handle<Engine::SplinePath> path) {
    splinePath = path;
    pathProgress = 0;
    SetEnabled(true);
    AimAlongPath();
}

void Character::SetDestination(const NavigationTarget& destination) {
    // This comes before the mesh check, so a bad target does not throw while a spline is followed
    // or the object is inactive.
    if (splinePath || !GetGameObject().IsActiveInHierarchy()) return;
    if (!destination.IsOnNavmesh()) throw Base::ArgumentError("The navigation target is not on the navmesh");
    if (agent) agent->SetDestination(destination.GetPosition());
    target = destination;
    // Only the yaw is kept, so a tilted target does not tilt the character.
    headingRotation = Base::AngleAxis(GetYaw(destination.GetRotation()), Base::Up);
    inPosition = false;
}

void Character::SetDestination(const NavigationTarget& destination, Base::Quat rotationOverride) {
    SetDestination(NavigationTarget(destination, rotationOverride));
}

void Character::StepToDestination(const NavigationTarget& destination) {
    SetTrigger("Step");
    SetDestination(destination);
}

bool Character::GetAgentHasStopped() const {
    if (!agent) {
        const std::string message = fmt::format("{} has no navigation agent to ask whether it has stopped", GetPath());
        if (buildingsController) {
            if (const auto gameManager = buildingsController->GetGameManager()) {
                if (const auto initialiser = gameManager->GetIdleInitialiser()) {
                    if (const auto analytics = initialiser->GetAnalyticsManager()) analytics->LogDebugEvent(message);
                }
            }
        }
        throw Base::NullReferenceError(message);
    }
    // The order matters. No path or a stale one counts as stopped, while a path still being
    // computed or not complete counts as moving, before its distance is looked at.
    if (!agent->HasPath() || agent->IsPathStale()) return true;
    if (agent->IsPathPending() || agent->GetPathStatus() != Engine::NavPathStatus::Complete) return false;
    const float remaining = agent->GetRemainingDistance();
    if (remaining <= agent->GetStoppingDistance()) return true;
    return std::isinf(remaining);
}

bool Character::IsAgentActive() const {
    return agent && !agent->IsStopped();
}

// Ignored in both directions while teleporting to an exit. Switching the agent on again does not
// bring the target back, so a new destination is needed.
void Character::SetAgentActive(bool value) {
    if (teleportingToExit || !agent) return;
    agent->SetStopped(!value);
    agent->SetUpdatePosition(value);
    agent->SetUpdateRotation(value);
    if (!value) {
        target.reset();
        inPosition = false;
    }
}

float Character::GetAgentSpeed() const {
    return agent ? agent->GetSpeed() : 0;
}

void Character::SetAgentSpeed(float value) {
    if (agent) agent->SetSpeed(value);
}

void Character::SetAgentSpeedMultiplier(float multiplier) {
    double bonus = 1;
    if (buildingsController) {
        if (const auto gameManager = buildingsController->GetGameManager()) {
            bonus = gameManager->GetHardCurrencyMultiplier(std::string("walkspeed"));
        }
    }
    // Starts from the base speed and not the present one, so repeated calls do not add up. A base
    // of 2 with multiplier 1.5 and bonus 2 gives 6 each time.
    SetAgentSpeed(static_cast<float>(static_cast<double>(baseWalkSpeed) * multiplier * bonus));
}

int Character::GetAgentAreaMask() const {
    return agent ? agent->GetAreaMask() : 0;
}

void Character::SetAgentAreaMask(int value) {
    if (agent) agent->SetAreaMask(value);
}

void Character::ResetAgentPosition(Base::Vec3 position, Base::Quat rotation) {
    if (agent && agent->IsEnabled()) {
        agent->ResetPath();
        agent->Warp(position);
    }
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(rotation);
    // Without this, a character in position would turn back to the heading of its last target.
    headingRotation = rotation;
}

void Character::ResetAgentPosition() {
    if (!agent) return;
    agent->ResetPath();
    agent->Warp(GetTransform().GetPosition());
}

}  // namespace Game
