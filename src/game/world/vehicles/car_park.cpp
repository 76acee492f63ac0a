/*
 * Keeps cars coming to the car park and finds them free spaces. SpawnCar asks the VehicleSpawner
 * on the same object for a car and starts CountDown, which calls SpawnCar again when it runs out,
 * so the two keep each other going. Setup collects the spaces that the searches and Load go
 * through, so it must come before them.
 */
#include "game/world/vehicles/car_park.h"

#include <cmath>

#include "base/random.h"
#include "engine/camera/spline_path.h"
#include "engine/core/time.h"
#include "framework/data/save/save_game_manager.h"
#include "game/world/vehicles/car_park_space.h"
#include "game/world/vehicles/vehicle.h"

namespace Game {
namespace {

constexpr std::string_view numberOfCarsParkedKey = "NumberOfCarsParked";
constexpr int peoplePerCar = 4;
/// Whole seconds between cars, drawn anew for each (the upper bound is exclusive), so arrivals do not beat time.
constexpr int shortestCarInterval = 15;
constexpr int longestCarInterval = 30;

}  // namespace

void CarPark::Describe(Base::TypeBuilder<CarPark>& type) {
    type.Extends<Building>()
        .Field("roadEntryPath", &CarPark::roadEntryPath, Base::Required)
        .Field("roadExitPath", &CarPark::roadExitPath, Base::Required);
}

void CarPark::Setup(BuildingsController& controller) {
    Building::Setup(controller);
    carParkSpaces = GetComponentsInChildren<CarParkSpace>(Engine::Inactive::Include);
    SpawnCar();
}

void CarPark::SpawnCar() {
    GetComponent<VehicleSpawner>()->Spawn(*GetBuildingsController(), nullptr, false);
    spawnCarCountdown = StartRoutine(CountDown());
}

// The target is in whole seconds, but elapsed grows by frame time times the combined multiplier,
// read afresh each frame. With multipliers of 1.5 and 2 the rate is 0.5 + 1 + 1 = 2.5, so a target
// of 20 is reached after 8 seconds.
Engine::Routine CarPark::CountDown() {
    const int target = Engine::Service<Base::Random>().Range(shortestCarInterval, longestCarInterval);
    float elapsed = 0;
    for (;;) {
        if (elapsed >= static_cast<float>(target)) {
            SpawnCar();
            co_return;
        }
        elapsed += Engine::Time::GetDeltaTime() * GetCombinedSpawnMultipler();
        co_await Engine::NextFrame();
    }
}

Engine::Handle<CarParkSpace> CarPark::GetFreeSpace() const {
    return CarParkSpace::FindFree(carParkSpaces);
}

CarParkSpace& CarPark::RequireFreeSpace() const {
    for (const auto& space : carParkSpaces) {
        if (space && !space->IsTaken()) return *space;
    }
    throw Base::InvalidOperationError("No Free Spaces");
}

const Engine::SplinePath& CarPark::GetRoadEntryPath() const {
    return *roadEntryPath;
}

const Engine::SplinePath& CarPark::GetRoadExitPath() const {
    return *roadExitPath;
}

void CarPark::Save() const {
    GetSaveGameManager()->SetInt(std::string(numberOfCarsParkedKey), numberOfCarsParked);
}

void CarPark::Load(int numberOfPeopleInBase) {
    // Rounds up: 9 people give (9 + 3) / 4 = 3 cars, and a zero or negative count gives 0.
    const int cars = (std::max(numberOfPeopleInBase, 0) + peoplePerCar - 1) / peoplePerCar;
    numberOfCarsParked = static_cast<int>(std::min<double>(cars, GetProcessingCapacity()));
    int remaining = numberOfCarsParked;
    for (const auto& space : carParkSpaces) {
        if (remaining <= 0) break;
        const int placed = std::min(remaining, space->GetSpaceCapacity());
        // A space that can hold no cars is passed over, leaving them for the next one.
        if (placed <= 0) continue;
        space->SetNumberOfCarsInSpace(placed);
        GetComponent<VehicleSpawner>()->Spawn(*GetBuildingsController(), space, true);
        remaining -= placed;
    }
    SpawnCar();
}

}  // namespace Game
