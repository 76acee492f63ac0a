/*
 * Finds free parking spaces, places vehicles in them and tells when an agent has arrived; a
 * space's own count of cars against its capacity decides whether it is free.
 */
#include "game/world/vehicles/car_park_space.h"

#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"

namespace Game {

void CarParkSpace::Describe(Base::TypeBuilder<CarParkSpace>& type) {
    type.Extends<Engine::Component>()
        .Field("spaceCapacity", &CarParkSpace::spaceCapacity)
        .Field("isFirstSpace", &CarParkSpace::isFirstSpace);
}

Engine::Handle<CarParkSpace> CarParkSpace::FindFree(const std::vector<Engine::Handle<CarParkSpace>>& spaces) {
    for (const auto& space : spaces) {
        if (space && space->IsActiveAndEnabled() && !space->IsTaken()) return space;
    }
    return nullptr;
}

Engine::Transform& CarParkSpace::GetParkingSpaceTransform() const {
    // The collider is looked for even on inactive objects, as it serves here only to mark a
    // position and rotation. Without one, the space's own transform is used.
    const auto collider = GetComponentInChildren<Engine::BoxCollider>(Engine::Inactive::Include);
    return collider ? collider->GetTransform() : GetTransform();
}

void CarParkSpace::SnapInto(Engine::Transform& vehicle) const {
    const Engine::Transform& place = GetParkingSpaceTransform();
    vehicle.SetRotation(place.GetRotation());
    vehicle.SetPosition(place.GetPosition());
}

bool HasReachedDestination(const Engine::NavMeshAgent& agent) {
    return Base::Distance(agent.GetTransform().GetPosition(), agent.GetDestination()) <= agent.GetStoppingDistance();
}

}  // namespace Game
