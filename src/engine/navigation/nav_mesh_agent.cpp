/*
 * Moves an agent along the corners of a planned path, a step at a time. SetDestination plans at
 * once; each later step replans if the mesh, the area mask or the agent's place has changed, then
 * chooses a speed, walks, turns and writes the transform. The path is the corners from nextCorner
 * on, and pathPosition is where the agent last stood on it. MeasurePath has to follow each change
 * to these, since braking and arrival rely on remainingDistance.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/navigation/navigation.h"

namespace Engine {
namespace {

/// Room for any usual path, so that planning allocates nothing.
constexpr std::size_t ReservedCorners = 32;
constexpr float WarpReach = 2.0f;
/// Above the rounding errors of a parent's transform.
constexpr float MovedDistance = 0.005f;
constexpr float ArrivalDistance = 0.001f;

}  // namespace

void NavMeshAgent::Describe(Base::TypeBuilder<NavMeshAgent>& type) {
    type.Extends<Component>()
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Method("SetDestination", &NavMeshAgent::SetDestination);
}

bool NavMeshAgent::SetDestination(Base::Vec3 target) {
    // Not IsActiveAndEnabled: a neighbour's Awake may come before this component's turn.
    if (!IsEnabled() || !GetGameObject().IsActiveInHierarchy()) return false;
    requestedTarget = target;
    Plan();
    // With no mesh loaded the request is kept as pending, which counts as success.
    return pending || HasPath();
}

Base::Vec3 NavMeshAgent::GetDestination() const {
    if (pending) return requestedTarget;
    return corners.empty() ? GetTransform().GetPosition() : corners.back();
}

// Clearing the corners is enough to end the path, whatever nextCorner holds; Plan sets that back
// to 0.
void NavMeshAgent::ResetPath() {
    corners.clear();
    pending = false;
    status = NavPathStatus::Complete;
    Halt();
}

void NavMeshAgent::Warp(Base::Vec3 position) {
    ResetPath();
    GetTransform().SetPosition(GetNavigation().SamplePosition(position, WarpReach, areaMask).value_or(position));
}

bool NavMeshAgent::IsPathStale() const {
    return HasPath() && (plannedAreaMask != areaMask || plannedMeshId != GetNavigation().GetMeshId());
}

float NavMeshAgent::GetRemainingDistance() const {
    if (pending) return Base::Infinity;
    return HasPath() ? remainingDistance : 0.0f;
}

void NavMeshAgent::SetStopped(bool value) {
    stopped = value;
    if (stopped) Halt();
}

void NavMeshAgent::SetUpdatePosition(bool value) {
    updatePosition = value;
    if (!updatePosition) Halt();
}

void NavMeshAgent::OnEnable() {
    corners.reserve(ReservedCorners);
    GetNavigation().agents.Add(*this);
}

void NavMeshAgent::OnDisable() {
    GetNavigation().agents.Remove(*this);
    ResetPath();
}

// Plans from the transform's present position to requestedTarget. The mesh id and the mask are
// noted even when there is no mesh, so that a pending agent plans again only once one of them
// changes.
void NavMeshAgent::Plan() {
    const NavMesh* mesh = GetNavigation().GetMesh();
    plannedMeshId = GetNavigation().GetMeshId();
    plannedAreaMask = areaMask;
    pathPosition = GetTransform().GetPosition();
    pending = mesh == nullptr;

    // The first corner is the nearest point of the mesh, so an agent that stands beside it walks onto it.
    corners.clear();
    nextCorner = 0;
    status = mesh ? mesh->FindPath(pathPosition, requestedTarget, areaMask, corners) : NavPathStatus::Invalid;

    MeasurePath();
    // Only a failed plan halts the agent. Otherwise currentSpeed survives, and a new target in
    // mid-walk causes no stop.
    if (!HasPath()) Halt();
}

void NavMeshAgent::Halt() {
    currentSpeed = 0.0f;
    velocity = Base::Zero;
}

void NavMeshAgent::Advance(float deltaTime, std::uint64_t meshId) {
    if (!HasPath() && !pending) return;
    // Comes before the test for standing still, so that a stopped agent's path is renewed too.
    if (plannedMeshId != meshId || plannedAreaMask != areaMask) Plan();
    if (!HasPath() || stopped || !updatePosition || deltaTime <= 0.0f) return;

    Transform& transform = GetTransform();
    // pathPosition is what the last step or plan left in the transform, so a larger difference
    // means that something else moved the agent.
    if (Base::SqrMagnitude(transform.GetPosition() - pathPosition) > MovedDistance * MovedDistance) Plan();
    if (!HasPath()) return;

    const Base::Vec3 start = pathPosition;
    // With a stopping distance of 2 and 5 m left, the agent rests 1 m before the end and has 4 m
    // to go.
    const float restDistance = std::max(stoppingDistance, 0.0f) * 0.5f;
    const float distanceToRest = std::max(remainingDistance - restDistance, 0.0f);
    currentSpeed = ChooseSpeed(distanceToRest, deltaTime);
    // The small margin counts a step that ends just short as an arrival, so braking does not drag
    // on in ever smaller steps.
    const bool arrives = currentSpeed * deltaTime + ArrivalDistance >= distanceToRest;

    // The check takes an infinity for a narrowing.
    MoveAlongPath(!arrives              ? currentSpeed * deltaTime
                  : restDistance > 0.0f ? distanceToRest
                                        : Base::Infinity);  // NOLINT(bugprone-narrowing-conversions)
    // The direction is the straight line from the step's start to its end, even if the step went
    // round a corner.
    velocity = Base::Normalised(pathPosition - start) * currentSpeed;
    if (updateRotation) TurnTowards(velocity, deltaTime);
    transform.SetPosition(pathPosition);

    // Moving nextCorner to the end finishes the path but keeps the corners, so GetDestination
    // still returns the last one.
    if (arrives || !HasPath()) {
        nextCorner = corners.size();
        Halt();
    }
}

float NavMeshAgent::ChooseSpeed(float distanceToRest, float deltaTime) const {
    const float wanted = std::max(speed, 0.0f);
    if (acceleration <= 0.0f) return wanted;
    // The speed from which the agent can still stop in the distance left, from v² = 2ad. At an
    // acceleration of 8 and 0.25 m to go it is 2 m/s, whatever the wanted speed. Without an
    // acceleration the agent takes its full speed at once and does not brake.
    const float fastestThatCanBrake = std::sqrt(2.0f * acceleration * distanceToRest);
    return std::min(Base::MoveTowards(currentSpeed, wanted, acceleration * deltaTime), fastestThatCanBrake);
}

void NavMeshAgent::MoveAlongPath(float distance) {
    for (; HasPath(); ++nextCorner) {
        const Base::Vec3 leg = corners[nextCorner] - pathPosition;
        const float length = Base::Magnitude(leg);
        // A leg of length zero never gets in here, as the distance is not negative, so the
        // division is sound. An infinite distance passes every corner and ends exactly on the
        // last.
        if (length > distance) {
            pathPosition += leg * (distance / length);
            break;
        }
        pathPosition = corners[nextCorner];
        // What is left of the step carries over to the next leg, so corners cost no speed.
        distance -= length;
    }
    MeasurePath();
}

void NavMeshAgent::MeasurePath() {
    remainingDistance = 0.0f;
    // The first leg counts from where the agent is, the others from the corner before.
    for (std::size_t i = nextCorner; i < corners.size(); ++i)
        remainingDistance += Base::Distance(i == nextCorner ? pathPosition : corners[i - 1], corners[i]);
}

void NavMeshAgent::TurnTowards(Base::Vec3 direction, float deltaTime) {
    constexpr float SameDirectionCosine = 0.99999f;
    // Height is dropped so that the agent stays upright on slopes. A purely vertical move, or
    // none, has no heading and leaves the rotation alone.
    const Base::Vec3 heading = Base::Normalised(Base::Vec3(direction.x, 0.0f, direction.z));
    Transform& transform = GetTransform();
    const Base::Quat rotation = transform.GetRotation();
    if (heading == Base::Zero || glm::dot(rotation * Base::Forward, heading) > SameDirectionCosine) return;
    // At 540 degrees a second and a step of 1/60 s, this turns by at most 9 degrees.
    transform.SetRotation(Base::RotateTowards(rotation, Base::LookRotation(heading), angularSpeed * deltaTime));
}

}  // namespace Engine
