/*
 * Runs a car through its visit as a state machine driven by Update: along the entry road, by
 * navigation agent to a space, parked, by agent to the exit road, and along that until it is
 * destroyed. While parked it serves as a world exit: its spawner lets passengers out, Add gives
 * seats to characters, and the base class walks them in. The car leaves when its seats are taken
 * and nobody is still on the way. Setup has to come first, as it supplies the controller and puts
 * the car on the entry road.
 */
#include "game/world/vehicles/vehicle.h"

#include <algorithm>

#include "engine/camera/spline_path.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/feedback/character_money_collect.h"
#include "game/world/vehicles/car_park.h"
#include "game/world/vehicles/character_spawner.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/model/ui_manager.h"

namespace Game {
namespace {

constexpr float vanishDelay = 0.1f;

}  // namespace

void Vehicle::Awake() {
    WorldExitController::Awake();
    thisAgent = GetComponent<Engine::NavMeshAgent>();
    characterSpawner = GetComponent<CharacterSpawner>();
    moneyCollect = GetComponentInChildren<CharacterMoneyCollect>(Engine::Inactive::Include);
    if (characterSpawner) {
        // The handlers are added here, once for the object, and stay through reuse. Adding them
        // again in Reuse would count each passenger twice.
        characterSpawner->OnCharacterSpawned.Add(this, [this](Character&) { ++passengersBrought; });
        characterSpawner->OnSpawnDone.Add(this, &Vehicle::OnPassengersOut);
    }
}

void Vehicle::Setup(BuildingsController& controller) {
    buildingsController = &controller;
    SetEnabled(true);
    vehicleState = VehicleState::splnEntering;
    // DriveAlong places the car itself on the road, so the agent stays off; only its speed is
    // still read.
    if (thisAgent) thisAgent->SetEnabled(false);
    splineProgress = 0;
    const auto gameManager = controller.GetGameManager();
    if (moneyCollect && gameManager && gameManager->GetMainCam()) moneyCollect->Setup(*gameManager->GetMainCam());
}

// Call it after Setup, which would otherwise put the state back to splnEntering. No doors open
// here, so carCapacity keeps its value, 4 in a new car, and the car waits for that many
// characters.
void Vehicle::SetParked(CarParkSpace& carParkSpace) {
    thisCarsSpace = &carParkSpace;
    vehicleState = VehicleState::Parked;
    parkedTime = Engine::Time::GetTime();
    exitTarget = NavigationTarget(GetTransform());
    if (buildingsController) buildingsController->AddWorldExitController(*this);
}

void Vehicle::Reuse(Engine::Handle<Engine::GameObject>) {
    GetGameObject().SetActive(true);
    SetEnabled(true);
    if (thisAgent) thisAgent->SetEnabled(false);
    thisCarsSpace = nullptr;
    ForgetCharacters();
    // Left over from the last trip, this count would make seats look taken before anyone had come.
    numberOfCharactersReturningToVehicle = 0;
    passengersBrought = 0;
}

void Vehicle::Update() {
    if (vehicleState != VehicleState::splnEntering && vehicleState != VehicleState::splnExiting) {
        // Checked every frame, not only on an arrival: a character that took a seat may be gone before it got here.
        WalkCharactersIn([this] { return exitTarget; });
        LeaveIfFull();
    }
    const auto carPark = buildingsController ? buildingsController->GetCarPark() : nullptr;
    switch (vehicleState) {
        case VehicleState::splnEntering:
            // Without a car park the car holds its place and tries again next frame.
            if (carPark && !DriveAlong(carPark->GetRoadEntryPath())) MoveToPark();
            break;
        case VehicleState::Arriving:
            if (HasReachedDestination(*thisAgent)) Park();
            break;
        case VehicleState::Leaving:
            if (HasReachedDestination(*thisAgent)) {
                // From here DriveAlong sets the position, so the agent must let go of the car.
                thisAgent->SetEnabled(false);
                vehicleState = VehicleState::splnExiting;
            }
            break;
        case VehicleState::splnExiting:
            if (carPark && !DriveAlong(carPark->GetRoadExitPath())) {
                // Null keeps this branch from running again in the frames before the object is
                // gone.
                vehicleState = VehicleState::Null;
                SelfDestroy(vanishDelay);
            }
            break;
        case VehicleState::Null:
        case VehicleState::Parked: break;
    }
}

// Progress is a distance along the road: at speed 5 a frame of 0.02 s adds 0.1. At the end the car
// is not moved again, but stays where the last step put it. Setup and Leave set the progress back
// to 0, because both roads share it.
bool Vehicle::DriveAlong(const Engine::SplinePath& road) {
    splineProgress += Engine::Time::GetDeltaTime() * thisAgent->GetSpeed();
    if (splineProgress >= road.GetLength()) return false;
    GetTransform().SetPosition(road.GetPositionAtDistance(splineProgress));
    GetTransform().SetRotation(road.GetOrientationAtDistance(splineProgress));
    return true;
}

void Vehicle::MoveToPark() {
    thisAgent->SetEnabled(true);
    const auto carPark = buildingsController->GetCarPark();
    const auto space = carPark->GetFreeSpace();
    // A car turned away here has no space stored yet, so Leave sends it out without reporting a
    // space or a place in the park as given up.
    if (!space || !carPark->CanParkCar()) {
        Leave();
        return;
    }
    thisCarsSpace = space;
    thisAgent->SetDestination(space->GetParkingSpaceTransform().GetPosition());
    vehicleState = VehicleState::Arriving;
    // These two calls are paired with CarLeft and VehicleLeft in Leave.
    space->CarAdded();
    carPark->VehicleArrived();
}

void Vehicle::Park() {
    OpenDoors();
    vehicleState = VehicleState::Parked;
    parkedTime = Engine::Time::GetTime();
    exitTarget = NavigationTarget(GetTransform());
    buildingsController->AddWorldExitController(*this);
    thisCarsSpace->SnapInto(GetTransform());
    // Only a display: the car park earns nothing here.
    const auto gameManager = buildingsController->GetGameManager();
    if (moneyCollect && gameManager) {
        moneyCollect->CollectMoney(
            Quorbit::Ui::UiManager::ShortValue(gameManager->GetProductValue("Area_CarPark_01"), "0"));
    }
    CarParked.Raise(GetGameObject(), *thisCarsSpace);
}

// Without a spawner there are no seats, so 0 >= 0 holds in LeaveIfFull and the car can go at the
// next Update. Otherwise the seats are first set to the planned number, which OnPassengersOut
// corrects when the run is done. The counter is cleared before Spawn, since the spawn handler adds
// to it.
void Vehicle::OpenDoors() {
    passengersBrought = 0;
    if (!characterSpawner) {
        carCapacity = 0;
        return;
    }
    carCapacity = characterSpawner->GetCharactersToSpawn();
    characterSpawner->Spawn();
}

void Vehicle::OnPassengersOut() {
    // A full camp lets fewer out than there are seats, and the car would wait for ever for the others.
    if (vehicleState != VehicleState::Parked) return;
    // Of five planned passengers, say three came out. With one seat taken the capacity becomes 3
    // and the car waits for two more; with four already taken it becomes 4, so it never falls
    // below the seats given away.
    carCapacity = std::max(passengersBrought, numberOfCharactersReturningToVehicle);
    LeaveIfFull();
}

void Vehicle::LeaveIfFull() {
    // A seat counts as taken from Add on, while its character is still walking, so the count alone
    // would let the car go too early.
    if (vehicleState != VehicleState::Parked || IsAnyoneComing()) return;
    if (numberOfCharactersReturningToVehicle >= carCapacity) Leave();
}

void Vehicle::Leave() {
    splineProgress = 0;
    thisAgent->SetEnabled(true);
    const auto carPark = buildingsController->GetCarPark();
    // The agent heads for distance 0 of the exit road, which is where DriveAlong takes over with
    // the progress just reset.
    thisAgent->SetDestination(carPark->GetRoadExitPath().GetPositionAtDistance(0));
    vehicleState = VehicleState::Leaving;
    buildingsController->RemoveWorldSxitController(*this);
    if (thisCarsSpace) {
        thisCarsSpace->CarLeft();
        carPark->VehicleLeft();
        thisCarsSpace = nullptr;
    }
}

// Unlike the base class it does not look at the character's type, only at the seats. A seat stays
// taken even if its character disappears on the way, so the car can still fill up and leave.
bool Vehicle::Add(Character& character) {
    if (numberOfCharactersReturningToVehicle >= carCapacity) return false;
    Take(character, exitTarget);
    ++numberOfCharactersReturningToVehicle;
    return true;
}

bool Vehicle::Remove(Character&) {
    throw Base::NotImplementedError("A car cannot give up a character");
}

bool Vehicle::CanRemove(const Character&) const {
    throw Base::NotImplementedError("A car cannot give up a character");
}

void Vehicle::Reset() {
    throw Base::NotImplementedError("A car cannot be reset");
}

void Vehicle::SelfDestroy(float seconds) {
    Engine::Destroy(&GetGameObject(), seconds);
}

void Vehicle::OnDestroy() {
    // A car that drove off was already taken out by Leave, so the call is then repeated; for one
    // destroyed while parked this is the first.
    if (buildingsController) buildingsController->RemoveWorldSxitController(*this);
    // Once set up, the pop-up lives on the shared canvas, and goes when it has played.
    if (moneyCollect && !moneyCollect->GetGameObject().IsBelow(GetGameObject())) moneyCollect->Retire();
    WorldExitController::OnDestroy();
}

}  // namespace Game
