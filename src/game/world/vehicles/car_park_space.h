#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/world/fwd.h"

namespace Game {

enum class VehicleState { Null, Arriving, Parked, Leaving, splnEntering, splnExiting };

/// A place for a car or a tank, which parks on the box collider on or below it.
class CarParkSpace : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<CarParkSpace>& type);
    /// The first that is switched on and has room, or none.
    static Engine::Handle<CarParkSpace> FindFree(const std::vector<Engine::Handle<CarParkSpace>>& spaces);

    bool IsFirstSpace() const { return isFirstSpace; }
    int GetSpaceCapacity() const { return spaceCapacity; }
    bool IsTaken() const { return carsInSpace >= spaceCapacity; }
    Engine::Transform& GetParkingSpaceTransform() const;
    void SnapInto(Engine::Transform& vehicle) const;

    void SetNumberOfCarsInSpace(int count) { carsInSpace = std::min(count, spaceCapacity); }
    void CarAdded() { ++carsInSpace; }
    void CarLeft() { --carsInSpace; }

private:
    int spaceCapacity = 1;
    bool isFirstSpace = false;

    int carsInSpace = 0;
};

/// Whether the agent's object is within its stopping distance of where it was sent.
bool HasReachedDestination(const Engine::NavMeshAgent& agent);

}  // namespace Game
