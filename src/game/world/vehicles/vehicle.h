#pragma once

#include "framework/utilities/pool/pooled_object.h"
#include "game/world/vehicles/car_park_space.h"
#include "game/world/vehicles/world_exit_controller.h"

namespace Game {

/// A car. It drives in and parks if it may, lets its passengers out, waits as an exit for as many characters as it
/// brought, and drives away.
class Vehicle : public WorldExitController, public Template::IPooledObject {
public:
    using WorldExitController::Setup;
    void Setup(BuildingsController& controller);
    /// Stands it straight in a space, without passengers and without counting it.
    void SetParked(CarParkSpace& carParkSpace);
    void SelfDestroy(float seconds);

    VehicleState GetState() const { return vehicleState; }
    int GetCarCapacity() const { return carCapacity; }
    /// The game time at which it last stood in its space.
    double GetParkedTime() const { return parkedTime; }

    /// Takes any character for whom it has a seat.
    bool Add(Character& character) override;
    // These three throw NotImplementedError.
    bool Remove(Character& character) override;
    bool CanRemove(const Character& character) const override;
    void Reset() override;

    void Reuse(Engine::Handle<Engine::GameObject> prefab) override;
    void Recycle() override {}

    Base::Event<Engine::GameObject&, CarParkSpace&> CarParked;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// False once it has come to the end.
    bool DriveAlong(const Engine::SplinePath& road);
    void MoveToPark();
    void Park();
    void OpenDoors();
    void OnPassengersOut();
    void LeaveIfFull();
    void Leave();

    Engine::Handle<BuildingsController> buildingsController;
    Engine::Handle<CarParkSpace> thisCarsSpace;
    Engine::Handle<Engine::NavMeshAgent> thisAgent;
    Engine::Handle<CharacterSpawner> characterSpawner;
    Engine::Handle<CharacterMoneyCollect> moneyCollect;
    VehicleState vehicleState = VehicleState::Null;
    NavigationTarget exitTarget;
    int carCapacity = 4;
    int passengersBrought = 0;
    int numberOfCharactersReturningToVehicle = 0;
    float splineProgress = 0;
    double parkedTime = 0;
};

/// Takes cars from the pool for the car park.
class VehicleSpawner : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<VehicleSpawner>& type);
    static Engine::Handle<Vehicle> Spawn(Engine::Handle<Vehicle> prefab, Base::Vec3 position, Base::Quat rotation,
                                         BuildingsController& controller);

    /// Starts a run. Its cars drive in, or with `spawnAtSpace` stand in `freeSpace` at once.
    void Spawn(BuildingsController& controller, Engine::Handle<CarParkSpace> freeSpace, bool spawnAtSpace);
    bool IsSpawning() const { return spawning; }
    int GetNumberToSpawn() const { return numberToSpawn; }

    Base::Event<Engine::GameObject&, CarParkSpace&> CarHasParked;

protected:
    void OnAfterDeserialise() override;

private:
    Engine::Routine Run(Engine::Handle<BuildingsController> controller, Engine::Handle<CarParkSpace> space);
    void CarParked(Engine::GameObject& car, CarParkSpace& space) { CarHasParked.Raise(car, space); }

    bool random = true;
    int numberToSpawn = 1;
    float initialSpawnDelay = 1;
    float spawnDelay = 2;
    std::vector<Engine::Handle<Engine::Transform>> spawnTransforms;
    std::vector<Engine::Handle<Vehicle>> vehiclePrefabs;

    bool spawning = false;
};

}  // namespace Game
