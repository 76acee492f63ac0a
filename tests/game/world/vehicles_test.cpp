/*
 * Follows cars, tanks and a bus through their whole stay in a camp: taking a space, filling up,
 * leaving and vanishing. One scene serves all the tests. It has one car space, already taken,
 * three tank bays and a bus that is there from the start. Characters without a building to visit
 * head for the parked car, which is the camp's exit, and so decide when it leaves. Handles turn
 * false once their object is destroyed, and the tests use this to see that a vehicle has gone.
 */
#include "engine/animation/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/register_types.h"
#include "game/world/vehicles/bus_controller.h"
#include "game/world/vehicles/car_park.h"
#include "game/world/vehicles/character_spawner.h"
#include "game/world/vehicles/tank.h"
#include "game/world/vehicles/vehicle.h"
#include "support/engine/engine_test.h"

namespace Testing {
namespace {

using Game::VehicleState;

/// A field with a car park of one space at (10, 0, 0), its exit road, and a tank park of three spaces. The camp has
/// nobody to set it up, so it has no room for newcomers: spawners bring nobody.
class VehiclesTest : public EngineTest {
protected:
    VehiclesTest() {
        Game::RegisterWorldTypes(Base::GetTypes());
        AddContentFolder("world");
        // In this scene "." refers to a component on the same object and "^" to one on the parent.
        // The car's numberToSpawn is also its number of seats, 4. The bus animator has its two
        // flags but a single idle state, so no clip calls the bus helper and the test has to.
        LoadObjects(R"([
            { "name": "Field", "components": { "NavMeshSurface": {}, "NavMeshGround": { "size": [80, 80] } } },
            { "name": "Camp", "components": { "BuildingsController": { "CarPark": "Car park", "TankPark": "Tank park" } } },
            { "name": "Car park", "components": {
                "CarPark": { "roadEntryPath": "Entry road", "roadExitPath": "Exit road" } },
              "children": [
                { "name": "Space", "position": [10, 0, 0], "components": { "CarParkSpace": {} },
                  "children": [{ "name": "Bay", "components": { "BoxCollider": { "size": [2, 1, 4] } } }] },
                { "name": "Entry road", "components": { "SplinePath": { "waypoints": [[30, 0, 5], [10, 0, 5]] } } },
                { "name": "Exit road", "components": { "SplinePath": { "waypoints": [[10, 0, -5], [30, 0, -5]] } } }] },
            { "name": "Car", "position": [10, 0, 0], "components": {
                "NavMeshAgent": { "speed": 8, "stoppingDistance": 0.3 },
                "Vehicle": { "characterTargetType": "Worker" },
                "CharacterSpawner": { "characterPrefab": "@vehicles/passenger", "numberToSpawn": 4,
                                      "initialSpawnDelay": 0.1, "spawnDelay": 0.1 } } },
            { "name": "Tank park", "position": [-20, 0, 20], "components": { "TankPark": {} },
              "children": [
                { "name": "Bay 1", "position": [0, 0, 0], "components": { "CarParkSpace": {} },
                  "children": [{ "name": "Slot", "components": { "BoxCollider": {} } }] },
                { "name": "Bay 2", "position": [5, 0, 0], "components": { "CarParkSpace": {} },
                  "children": [{ "name": "Slot", "components": { "BoxCollider": {} } }] },
                { "name": "Bay 3", "position": [10, 0, 0], "components": { "CarParkSpace": {} },
                  "children": [{ "name": "Slot", "components": { "BoxCollider": {} } }] }] },
            { "name": "Course", "components": {
                "SplinePath": { "waypoints": [[-20, 0, -20], [-20, 0, 0], [-30, 0, 10]] },
                "TankObstacleCourseActivity": { "tankPrefab": "@vehicles/tank", "obstacleCoursePath": "." } } },
            { "name": "Bus stop", "position": [0, 0, -15], "components": {
                "BusController": { "animator": "Bus", "spawner": ".", "timeBetweenRecruits": 5 },
                "CharacterSpawner": { "characterPrefab": "@vehicles/passenger", "numberToSpawn": 1,
                                      "initialSpawnDelay": 0.1, "spawnDelay": 0.1 } },
              "children": [{ "name": "Bus", "components": {
                "Animator": { "controller": { "parameters": { "go": "bool", "off": "bool" }, "states": { "Idle": {} } } },
                "BusAnimationHelper": { "busController": "^" } } }] }])");
        camp = Find<Game::BuildingsController>("Camp");
        car = Find<Game::Vehicle>("Car");
        space = Find<Game::CarParkSpace>("Space");
        Step();
        // Puts the car into its space without the drive in. The car and the space keep their own
        // record of this, so both are told: SetParked() for the car and CarAdded() for the space.
        car->Setup(*camp);
        car->SetParked(*space);
        space->CarAdded();
    }

    // Goes through the static Spawn(), which brings characters in although the camp has no room
    // for a spawner's run. They stand 2 m apart along z, so five of them reach from z = 0 to z =
    // 8.
    void SpawnLeavers(int count) const {
        const auto prefab =
            Engine::GetResources().Load<Engine::GameObject>("vehicles/passenger")->GetComponent<Game::Character>();
        for (int index = 0; index < count; ++index) {
            Game::CharacterSpawner::Arrival arrival;
            arrival.position = {-10, 0, 2.0f * static_cast<float>(index)};
            Game::CharacterSpawner::Spawn(prefab, *camp, arrival);
        }
    }

    // A character that gets into a car drops out of this count, so it tells how many are still on
    // foot.
    static std::size_t CountCharacters() { return Game::Character::GetAllCharacters().size(); }

    Engine::Handle<Game::BuildingsController> camp;
    Engine::Handle<Game::Vehicle> car;
    Engine::Handle<Game::CarParkSpace> space;
};

TEST_F(VehiclesTest, AParkedCarTakesAsManyLeaversAsItHasSeatsAndThenDrivesAway) {
    EXPECT_EQ(car->GetCarCapacity(), 4);
    // The parked car is the one exit. It must be withdrawn when the car leaves, or those still on
    // foot would go on heading for it.
    ASSERT_EQ(camp->GetWorldExitControllers().size(), 1U);
    SpawnLeavers(5);
    ASSERT_TRUE(StepUntil([&] { return car->GetState() == VehicleState::Leaving; }));
    StepSeconds(0.2);
    EXPECT_EQ(CountCharacters(), 1U) << "four got in, and the fifth found no seat";
    EXPECT_TRUE(camp->GetWorldExitControllers().empty());
    EXPECT_FALSE(space->IsTaken());

    // The car exists until it has driven out. The passenger left behind must outlast it, so the
    // count is read again afterwards.
    ASSERT_TRUE(StepUntil([&] { return !car; }));
    EXPECT_EQ(CountCharacters(), 1U);
}

TEST_F(VehiclesTest, ACarLeavesWhenTheLastCharacterThatTookASeatIsGoneBeforeGettingIn) {
    SpawnLeavers(3);
    const auto prefab =
        Engine::GetResources().Load<Engine::GameObject>("vehicles/passenger")->GetComponent<Game::Character>();
    Game::CharacterSpawner::Arrival far;
    // At x = -35 the straggler has 45 m to the car at x = 10, while the other three start about 20
    // m away. They are aboard and gone from the count while the straggler, who holds the fourth
    // seat, is still walking.
    far.position = {-35, 0, 0};
    const auto straggler = Game::CharacterSpawner::Spawn(prefab, *camp, far);
    ASSERT_TRUE(StepUntil([&] { return CountCharacters() == 1; }));
    ASSERT_EQ(car->GetState(), VehicleState::Parked) << "the fourth seat is still to come";
    // Destroying the straggler gives up a seat that was taken but not filled. The car has to
    // notice this by itself, since nobody else will come to complete the four.
    Engine::Destroy(&straggler->GetGameObject());
    StepSeconds(0.5);
    EXPECT_EQ(car->GetState(), VehicleState::Leaving);
}

TEST_F(VehiclesTest, ACarWhosePassengersFoundTheCampFullWaitsOnlyForThoseWhoTookASeat) {
    // One leaver takes a seat before the car's own run is over, and the run brings nobody.
    SpawnLeavers(1);
    car->GetComponent<Game::CharacterSpawner>()->Spawn();
    ASSERT_TRUE(StepUntil([&] { return car->GetState() == VehicleState::Leaving; }));
    // The capacity has shrunk from 4 to the one seat taken, so a single passenger fills the car.
    // With 4 it would wait for three who never come.
    EXPECT_EQ(car->GetCarCapacity(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(CountCharacters(), 0U);
}

TEST_F(VehiclesTest, ACarThatFindsNoFreeSpaceDrivesStraightOut) {
    // The copy is set up like the first car but not parked, and the single space is already taken.
    const auto second = Engine::Instantiate(car);
    second->Setup(*camp);
    bool parked = false;
    bool exit = false;
    // Both facts are gathered on the way, because the second car can no longer be asked once it is
    // gone; that is why its handle is tested first. The first car accounts for one exit, so more
    // than one would mean that the second had opened its own.
    ASSERT_TRUE(StepUntil([&] {
        if (!second) return true;
        parked = parked || second->GetState() == VehicleState::Parked;
        exit = exit || camp->GetWorldExitControllers().size() > 1;
        return false;
    }));
    EXPECT_FALSE(parked);
    EXPECT_FALSE(exit);
    EXPECT_TRUE(space->IsTaken()) << "the space is still the first car's";
}

TEST_F(VehiclesTest, TanksDriveTheCourseAndParkAndOnesThatFindTheParkFullVanish) {
    const auto course = Find<Game::TankObstacleCourseActivity>("Course");
    std::vector<Engine::Handle<Game::Tank>> tanks;
    // One tank at a time: the next starts after the last has parked or gone. Right after the
    // fourth starts there are four tanks, three of them parked, which is why count + 1 holds in
    // every round.
    for (int count = 0; count < 4; ++count) {
        course->SpawnTank(*camp);
        Step();
        tanks = Engine::GetScenes().FindComponents<Game::Tank>();
        ASSERT_EQ(tanks.size(), static_cast<std::size_t>(count + 1));
        const auto tank = tanks.back();
        EXPECT_EQ(course->GetCurrentTank().Get(), tank.Get());
        // The fourth tank finds no bay and never reports that it has parked, so its disappearance
        // has to end the wait as well.
        ASSERT_TRUE(StepUntil([&] { return !tank || tank->GetState() == VehicleState::Parked; }));
        StepSeconds(0.5);
    }
    tanks = Engine::GetScenes().FindComponents<Game::Tank>();
    ASSERT_EQ(tanks.size(), 3U) << "the fourth drove to the last space and went";
    // With the fourth gone, the last in the list is the third tank. Its bay is at 10 along x
    // inside a park at (-20, 0, 20), so at (-10, 0, 20) in the world. The narrow limit asks for a
    // tank set exactly on its bay and not just near it.
    const Base::Vec3 lastBay = Find("Bay 3")->GetTransform().GetPosition();
    EXPECT_LT(Base::Distance(tanks.back()->GetTransform().GetPosition(), lastBay), 0.01f);
}

TEST_F(VehiclesTest, TheBusComesDrivesOffWhenItsRunIsDoneAndComesBackAfterItsInterval) {
    const auto bus = Find("Bus");
    const auto animator = bus->GetComponent<Engine::Animator>();
    EXPECT_TRUE(bus->IsActiveSelf()) << "the first bus comes at once";
    EXPECT_TRUE(animator->GetBool("go"));
    EXPECT_FALSE(animator->GetBool("off"));

    // The drive-in starts the spawner; two seconds after its run the bus drives off, and the clip ends it.
    bus->GetComponent<Game::BusAnimationHelper>()->Spawn();
    ASSERT_TRUE(StepUntil([&] { return animator->GetBool("off"); }));
    EXPECT_FALSE(animator->GetBool("go"));
    bus->GetComponent<Game::BusAnimationHelper>()->ResetBus();
    EXPECT_FALSE(bus->IsActiveSelf());

    // The interval of 5 s counts from ResetBus(). The two steps, to 4.9 s and then 5.1 s, close in
    // on it from both sides.
    StepSeconds(4.9);
    EXPECT_FALSE(bus->IsActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(bus->IsActiveSelf());
    EXPECT_TRUE(animator->GetBool("go"));
}

}  // namespace
}  // namespace Testing
