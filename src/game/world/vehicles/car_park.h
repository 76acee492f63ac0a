#pragma once

#include <vector>

#include "game/world/buildings/building.h"

namespace Game {

/// Calls a car every 15 to 29 seconds, for ever. It has room for one more car than its upgrade level.
class CarPark : public Building {
public:
    static void Describe(Base::TypeBuilder<CarPark>& type);

    void Setup(BuildingsController& controller) override;
    /// Calls one now, and starts the countdown to the next.
    void SpawnCar();

    bool CanParkCar() const { return numberOfCarsParked <= GetLevelOfUpgrade(); }
    /// Among those that are switched on; none when all are taken.
    Engine::Handle<CarParkSpace> GetFreeSpace() const;
    /// Among all of them. Throws InvalidOperationError when all are taken.
    CarParkSpace& RequireFreeSpace() const;
    void VehicleArrived() { ++numberOfCarsParked; }
    void VehicleLeft() { --numberOfCarsParked; }

    const Engine::SplinePath& GetRoadEntryPath() const;
    const Engine::SplinePath& GetRoadExitPath() const;

    void SetSpawnMultiplier(float value) { spawnMultiplier = value; }
    void SetSpawnBuffMultiplier(float value) { spawnBuffMultiplier = value; }
    float GetCombinedSpawnMultipler() const { return (spawnMultiplier - 1) + (spawnBuffMultiplier - 1) + 1; }

    /// How many cars are parked.
    void Save() const;
    /// Stands a car in a space for every four people, and starts calling more.
    void Load(int numberOfPeopleInBase);

private:
    Engine::Routine CountDown();

    Engine::Handle<Engine::SplinePath> roadEntryPath;
    Engine::Handle<Engine::SplinePath> roadExitPath;

    std::vector<Engine::Handle<CarParkSpace>> carParkSpaces;
    Engine::RoutineHandle spawnCarCountdown;
    /// Those on their way to a space count too.
    int numberOfCarsParked = 0;
    float spawnMultiplier = 1;
    float spawnBuffMultiplier = 1;
};

}  // namespace Game
