#pragma once

#include "engine/core/component.h"
#include "engine/navigation/nav_mesh.h"

namespace Engine {

/// Walks its object along the navigation mesh, after the frame's updates. Agents pass through each other, so nothing
/// keeps one from its spot. The transform is where the agent is: when others move it, it goes on from there, and
/// without a path it is left alone, even off the mesh.
class NavMeshAgent : public Component {
public:
    static void Describe(Base::TypeBuilder<NavMeshAgent>& type);

    /// Plans at once, and keeps the present speed. False when the agent is disabled or there is no ground it may use.
    bool SetDestination(Base::Vec3 target);
    /// Where the last path ends: the reachable point nearest to the target. Its own position if it has none.
    Base::Vec3 GetDestination() const;
    /// Drops the path and halts.
    void ResetPath();
    /// The same, and then stands at the nearest point of the mesh, or at the position itself if there is none close by.
    void Warp(Base::Vec3 position);

    /// False again from the moment of arrival.
    bool HasPath() const { return nextCorner < corners.size(); }
    /// A destination waits for a mesh to be loaded.
    bool IsPathPending() const { return pending; }
    /// The mesh or the area mask has changed. The next step plans anew.
    bool IsPathStale() const;
    NavPathStatus GetPathStatus() const { return status; }
    /// Along the path; 0 without one, and infinite while it is pending.
    float GetRemainingDistance() const;
    Base::Vec3 GetVelocity() const { return velocity; }

    float GetSpeed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float GetAcceleration() const { return acceleration; }
    void SetAcceleration(float value) { acceleration = value; }
    /// The agent comes to rest halfway into this distance from its destination, so that it is surely within it.
    float GetStoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value; }
    int GetAreaMask() const { return areaMask; }
    void SetAreaMask(int value) { areaMask = value; }

    /// A stopped agent stands still at once, and keeps its path.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value);
    /// While this is off the agent waits, as if it were stopped.
    bool GetUpdatePosition() const { return updatePosition; }
    void SetUpdatePosition(bool value);
    bool GetUpdateRotation() const { return updateRotation; }
    void SetUpdateRotation(bool value) { updateRotation = value; }

protected:
    void OnEnable() override;
    /// Drops the path.
    void OnDisable() override;

private:
    friend class Navigation;

    void Plan();
    void Halt();
    void Advance(float deltaTime, std::uint64_t meshId);
    float ChooseSpeed(float distanceToRest, float deltaTime) const;
    void MoveAlongPath(float distance);
    void MeasurePath();
    void TurnTowards(Base::Vec3 direction, float deltaTime);

    float speed = 3.5f;
    float acceleration = 8.0f;
    /// In degrees a second.
    float angularSpeed = 540.0f;
    float stoppingDistance = 0.0f;
    int areaMask = AllNavAreas;
    bool updatePosition = true;
    bool updateRotation = true;

    bool stopped = false;
    bool pending = false;
    NavPathStatus status = NavPathStatus::Complete;
    Base::Vec3 requestedTarget;
    std::uint64_t plannedMeshId = 0;
    int plannedAreaMask = AllNavAreas;

    std::vector<Base::Vec3> corners;
    std::size_t nextCorner = 0;
    Base::Vec3 pathPosition;
    float remainingDistance = 0.0f;
    float currentSpeed = 0.0f;
    Base::Vec3 velocity;
};

}  // namespace Engine
