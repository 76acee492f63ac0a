#include <limits>

#include "base/field_range.h"
#include "engine/core/transform.h"
#include "engine/navigation/navigation.h"
#include "framework/utilities/extensions/tovik_extensions.h"
#include "framework/utilities/pool/pool.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/vehicles/vehicle.h"

namespace Game {
namespace {

/// How far from its spawn point a car may find the road.
constexpr float roadSampleDistance = 100;
/// The most cars that one run may call: as many as the car park has spaces at its top level. More would only drive in
/// and straight out again, and at 2 s between cars a run of six is over before the next begins, 15 s at the soonest;
/// runs that never end pile cars up on the road without limit.
constexpr int mostCarsPerRun = 6;

}  // namespace

void VehicleSpawner::Describe(Base::TypeBuilder<VehicleSpawner>& type) {
    type.Extends<Engine::Component>()
        .Field("random", &VehicleSpawner::random)
        .Field("numberToSpawn", &VehicleSpawner::numberToSpawn, Base::InRange(0, mostCarsPerRun))
        .Field("initialSpawnDelay", &VehicleSpawner::initialSpawnDelay)
        .Field("spawnDelay", &VehicleSpawner::spawnDelay, Base::InRange(0, std::numeric_limits<float>::max()))
        .Field("spawnTransforms", &VehicleSpawner::spawnTransforms)
        .Field("vehiclePrefabs", &VehicleSpawner::vehiclePrefabs);
}

void VehicleSpawner::OnAfterDeserialise() {
    // Without templates a run brings nothing; a gap among them would stop a run halfway.
    for (const auto& prefab : vehiclePrefabs) {
        if (!prefab) throw Base::ContentError("A vehicle spawner's list of templates has a gap");
    }
}

Engine::Handle<Vehicle> VehicleSpawner::Spawn(Engine::Handle<Vehicle> prefab, Base::Vec3 position, Base::Quat rotation,
                                              BuildingsController& controller) {
    const Base::Vec3 onRoad = Engine::GetNavigation().SamplePosition(position, roadSampleDistance).value_or(position);
    const auto vehicle =
        Template::Pool::GetObject<Vehicle>(&prefab->GetGameObject(), Character::GetCharactersRoot(), onRoad, rotation);
    vehicle->Setup(controller);
    return vehicle;
}

void VehicleSpawner::Spawn(BuildingsController& controller, Engine::Handle<CarParkSpace> freeSpace, bool spawnAtSpace) {
    spawning = true;
    StartRoutine(Run(&controller, spawnAtSpace ? freeSpace : nullptr));
}

Engine::Routine VehicleSpawner::Run(Engine::Handle<BuildingsController> controller,
                                    Engine::Handle<CarParkSpace> space) {
    int remaining = random ? numberToSpawn : static_cast<int>(vehiclePrefabs.size());
    std::size_t vehicleIndex = 0;
    if (remaining <= 0 || vehiclePrefabs.empty()) {
        spawning = false;
        co_return;
    }
    co_await Engine::Seconds(initialSpawnDelay);
    for (;;) {
        // One car at each point, all at once.
        for (const auto& point : spawnTransforms) {
            if (!controller) break;
            const auto prefab = random ? TovikExtensions::GetGenerator().Pick(vehiclePrefabs)
                                       : vehiclePrefabs[vehicleIndex % vehiclePrefabs.size()];
            const Engine::Transform* place = space ? &space->GetParkingSpaceTransform() : point.Get();
            if (place) {
                const auto vehicle = Spawn(prefab, place->GetPosition(), place->GetRotation(), *controller);
                if (space) vehicle->SetParked(*space);
                if (!vehicle->CarParked.HasHandlers()) vehicle->CarParked.Add(this, &VehicleSpawner::CarParked);
            }
            ++vehicleIndex;
            if (--remaining < 1) {
                spawning = false;
                co_return;
            }
        }
        co_await Engine::Seconds(spawnDelay);
    }
}

}  // namespace Game
