/*
 * Boots the whole game on a small camp and follows recruits, tanks, workers and the camera through
 * it. Tests start things with the bus, saved values or finger input, let game time run with Step,
 * StepSeconds or StepUntil, and then compare signals, handles, currency and saved counts with what
 * should have happened. Handlers are connected before the event they wait for, and Detach leaves
 * them in place after the returned connection is gone. Handles turn empty when their object is
 * destroyed, which is how the tests notice that someone has left.
 */
#include <cstddef>
#include <limits>
#include <set>

#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/world/actions/action_data_graph.h"
#include "game/world/activities/activity.h"
#include "game/world/activities/queue.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/buildings/recruit_graduation_building.h"
#include "game/world/camera/drag_camera_controller.h"
#include "game/world/characters/character.h"
#include "game/world/vehicles/car_park_space.h"
#include "game/world/vehicles/character_spawner.h"
#include "game/world/vehicles/tank.h"
#include "game/world/vehicles/vehicle.h"
#include "support/counting_new.h"
#include "support/game/game_test.h"

namespace Game {
namespace {

/// The whole game on the small camp of tests/content/camp: a bus stop, a drill ground, a graduation ground with its
/// tank course and tank park, a car park for workers, and the gate.
class CampTest : public Testing::GameTest {
protected:
    // Both content folders must be there before Boot, and the objects can be found only after it.
    CampTest() {
        AddContentFolder("world");
        AddContentFolder("camp");
        Boot();
        bus = Find<CharacterSpawner>("Bus Stop");
        line = Find<Queue>("Line");
        station = Find<Activity>("Station");
    }

    Engine::Handle<CharacterSpawner> bus;
    Engine::Handle<Queue> line;
    Engine::Handle<Activity> station;
};

TEST_F(CampTest, ARecruitArrivesByBusQueuesTrainsIsPaidAndLeaves) {
    std::vector<std::string> story;
    Engine::Handle<Character> recruit;
    bus->OnCharacterSpawned.Connect([&](Character& arrived) { recruit = &arrived; }).Detach();
    // Workers of the car park look in too: only the recruit's story is told.
    const auto tell = [&](const Character& who, const char* what) {
        // Until the recruit has arrived the handle holds null, which equals no character's
        // address, so nothing is told too early.
        if (&who == recruit.Get()) story.emplace_back(what);
    };
    line->QueueJoined.Connect([&](Queue&, Character& who) { tell(who, "queued"); }).Detach();
    line->FinishedWaiting.Connect([&](Building&, Queue&, Character& who) { tell(who, "admitted"); }).Detach();
    station->ActivityStarted.Connect([&](Activity& at) { tell(*at.GetFirstCharacter(), "training"); }).Detach();
    station->ActivityEnded.Connect([&](Activity& at) { tell(*at.GetFirstCharacter(), "trained"); }).Detach();

    const double money = GetGame().GetCurrency();
    bus->Spawn();
    ASSERT_TRUE(StepUntil([&] { return bool(recruit); }));
    ASSERT_TRUE(StepUntil([&] { return !story.empty() && story.back() == "trained"; }, 120));
    // The match is on the whole list, so a second queueing or a second training would fail as much
    // as a missing step.
    EXPECT_THAT(story, testing::ElementsAre("queued", "admitted", "training", "trained"));
    // One product of the building's value, once.
    EXPECT_EQ(GetGame().GetCurrency(), money + 5);

    ASSERT_TRUE(StepUntil([&] { return !recruit; }, 120));
    // Workers may still be about, so recruits alone are looked for rather than an empty camp.
    EXPECT_TRUE(std::ranges::none_of(Character::GetAllCharacters(), [](const auto& character) {
        return character->GetCharacterType() == CharacterTypeTarget::Recruit;
    }));
}

TEST_F(CampTest, FourGraduatesStartATankThatPaysOnceAndParks) {
    int arrived = 0;
    bus->OnCharacterSpawned.Connect([&](Character&) { ++arrived; }).Detach();
    int graduates = 0;
    Find<Activity>("Parade")->ActivityEnded.Connect([&](Activity&) { ++graduates; }).Detach();
    const double money = GetGame().GetCurrency();
    // Stays -1 if no tank is ever seen, a value that cannot pass for a count of graduates.
    int graduatesBeforeTank = -1;
    Engine::Handle<Tank> tank;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Asks for the next bus when the last one is done, until four recruits have come; more
            // could crew a second tank and upset the sums below.
            if (arrived < 4 && !bus->IsSpawning()) bus->Spawn();
            // Taken in the first frame in which a tank exists, so the count is that of the
            // graduates who started it and not of later ones.
            if (!tank) {
                const auto tanks = Engine::GetScenes().FindComponents<Tank>();
                if (!tanks.empty()) {
                    tank = tanks.front();
                    graduatesBeforeTank = graduates;
                }
            }
            return tank && tank->GetState() == VehicleState::Parked;
        },
        300));
    EXPECT_EQ(graduatesBeforeTank, 4);
    // The backlog test below puts the time between tanks at 19 to 21 seconds, so 30 more would
    // bring out a second tank or a second payment.
    StepSeconds(30);
    EXPECT_EQ(Engine::GetScenes().FindComponents<Tank>().size(), 1U);
    EXPECT_LT(Base::Distance(tank->GetTransform().GetPosition(), Find("Bay 1")->GetTransform().GetPosition()), 0.01f);
    // Four trainings and one graduation product; graduating itself pays nothing.
    EXPECT_EQ(GetGame().GetCurrency(), money + 4 * 5 + 50);
}

TEST_F(CampTest, AGraduateBacklogKeptOverARestartStartsItsFirstTankOnlyAfterTheWait) {
    // The count is written first and takes effect through Restart, when the building reads it from
    // the save.
    GetSave().SetInt("TankCoursePlayerCount", 7);
    Restart();
    const auto anyTank = [] { return !Engine::GetScenes().FindComponents<Tank>().empty(); };
    StepSeconds(19);
    EXPECT_FALSE(anyTank()) << "a backlog waits for the time between tanks";
    ASSERT_TRUE(StepUntil(anyTank, 2));
    // One crew went into the tank; nobody can have graduated yet to add to what is left.
    EXPECT_EQ(GetSave().GetInt("TankCoursePlayerCount"), 3);
    // This is longer than the wait that let the first tank out, so it is the lack of a fourth
    // graduate that holds the next one back.
    StepSeconds(25);
    EXPECT_EQ(Engine::GetScenes().FindComponents<Tank>().size(), 1U) << "three graduates make no tank";
}

TEST_F(CampTest, ASavedGraduateCountOutOfRangeNeitherHoldsBackTanksNorWraps) {
    const auto tankCount = [] { return Engine::GetScenes().FindComponents<Tank>().size(); };
    GetSave().SetInt("TankCoursePlayerCount", -1'000'000);
    Restart();
    // If the negative count were taken as it is, four more would leave it far below a crew. Read
    // as 0, it reaches 4 here, and the tank exists without a single frame in between.
    for (int graduate = 0; graduate < 4; ++graduate) Find<RecruitGraduationBuilding>("School")->RecruitEntered();
    EXPECT_EQ(tankCount(), 1U) << "the count started from none";
    EXPECT_EQ(GetSave().GetInt("TankCoursePlayerCount"), 0);

    GetSave().SetInt("TankCoursePlayerCount", std::numeric_limits<int>::max());
    Restart();
    // One more on top of the largest int would overflow, so the count has to stay where it is.
    Find<RecruitGraduationBuilding>("School")->RecruitEntered();
    EXPECT_EQ(GetSave().GetInt("TankCoursePlayerCount"), std::numeric_limits<int>::max());
    // This relies on Restart having cleared away the tank from the first half; otherwise the wait
    // would end at once, before a new crew is taken off the count.
    ASSERT_TRUE(StepUntil([&] { return tankCount() == 1; }, 25));
    EXPECT_EQ(GetSave().GetInt("TankCoursePlayerCount"), std::numeric_limits<int>::max() - 4);
}

TEST_F(CampTest, ALineForgetsTheJoiningNodeOfAGraphThatWasReplaced) {
    Engine::Handle<Character> recruit;
    bus->OnCharacterSpawned.Connect([&](Character& arrived) { recruit = &arrived; }).Detach();
    bus->Spawn();
    // A handler on FinishedWaiting shows that the recruit's graph has reached its joining node.
    // The test connects nothing to the line itself, as its own handler would make these checks
    // meaningless.
    ASSERT_TRUE(StepUntil([&] { return recruit && line->FinishedWaiting.HasHandlers(); }, 30));

    // A graph that ends as soon as it starts, so nothing in it can connect to the line again.
    AddContent("Graphs/stand", R"({ "type": "ActionDataGraph", "nodes": ["Entry", "EndGraph"] })");
    recruit->InterruptActions(Engine::GetResources().Load<Actions::ActionDataGraph>("Graphs/stand"),
                              *Find<Building>("Drill"), nullptr);
    Step();
    EXPECT_FALSE(line->QueueJoined.HasHandlers());
    EXPECT_FALSE(line->QueueNotJoined.HasHandlers());
    EXPECT_FALSE(line->FinishedWaiting.HasHandlers());
    // The line still lets the recruit through in its time, and nobody answers for the node that is gone.
    StepSeconds(20);
    // The recruit must outlive its turn in the line, although the node that waited for that turn
    // is no longer there.
    EXPECT_TRUE(recruit);
}

TEST_F(CampTest, AWorkerComesByCarAndLeavesInIt) {
    // The car park sends for its first car as the camp opens.
    Engine::Handle<Vehicle> car;
    ASSERT_TRUE(StepUntil([&] {
        const auto cars = Engine::GetScenes().FindComponents<Vehicle>();
        if (!cars.empty()) car = cars.front();
        return bool(car);
    }));
    Engine::Handle<Character> worker;
    // Connected while the car is still on its way, because the worker gets out soon after it parks
    // and the handler would miss that.
    car->GetComponent<CharacterSpawner>()->OnCharacterSpawned.Connect([&](Character& out) { worker = &out; }).Detach();
    const auto space = Find<CarParkSpace>("Space");

    ASSERT_TRUE(StepUntil([&] { return car->GetState() == VehicleState::Parked; }, 30));
    EXPECT_TRUE(space->IsTaken());
    EXPECT_LT(Base::Distance(car->GetTransform().GetPosition(), space->GetParkingSpaceTransform().GetPosition()), 0.5f);
    ASSERT_TRUE(StepUntil([&] { return bool(worker); }));
    EXPECT_EQ(worker->GetCharacterType(), CharacterTypeTarget::Worker);

    // Nothing in the camp is for workers: the worker goes back to the car, which drives out and is gone.
    ASSERT_TRUE(StepUntil([&] { return !worker; }, 60));
    ASSERT_TRUE(StepUntil([&] { return !car; }, 60));
    EXPECT_FALSE(space->IsTaken());
    EXPECT_EQ(Character::GetNumberOfActiveCharacters(), 0);
}

TEST_F(CampTest, DragsAndPinchesMoveTheViewOnlyWithinItsLimits) {
    const auto camera = GetGame().GetCameraController();
    ASSERT_TRUE(camera);
    const Engine::Transform& follow = Find("Follow")->GetTransform();

    // However far it is dragged, the view stays in its 20 m box.
    for (int drag = 0; drag < 2; ++drag) {
        Press({100, 300});
        for (int step = 1; step <= 20; ++step) {
            const auto along = static_cast<float>(step);
            MoveTo({100.0f + 20 * along, 300.0f + 25 * along});
        }
        Release({500, 800});
        StepSeconds(2);
    }
    EXPECT_NEAR(follow.GetPosition().x, -10, 1e-3);
    EXPECT_NEAR(follow.GetPosition().z, -10, 1e-3);

    // Fingers that come together zoom out, and ones that spread zoom in, each only as far as the zoom goes.
    const float before = camera->GetZoomLevel();
    // Each pinch closes the gap from 340 to 40 pixels, and four of them are enough to reach the
    // maximum of 60.
    for (int pinch = 0; pinch < 4; ++pinch) {
        Press({100, 480}, 0);
        Press({440, 480}, 1);
        MoveTo({250, 480}, 0);
        MoveTo({290, 480}, 1);
        // Only the first pinch is checked for growth, since a later one may start at the maximum
        // and change nothing.
        if (pinch == 0) {
            EXPECT_GT(camera->GetZoomLevel(), before);
        }
        Release({250, 480}, 0);
        Release({290, 480}, 1);
    }
    EXPECT_FLOAT_EQ(camera->GetZoomLevel(), 60);

    for (int spread = 0; spread < 4; ++spread) {
        Press({250, 480}, 0);
        Press({290, 480}, 1);
        // Ten moves of 25 pixels per finger open the gap from 40 to 540 pixels, the width between
        // the two releases below.
        for (int step = 1; step <= 10; ++step) {
            const auto along = static_cast<float>(step);
            MoveTo({250.0f - 25 * along, 480}, 0);
            MoveTo({290.0f + 25 * along, 480}, 1);
        }
        Release({0, 480}, 0);
        Release({540, 480}, 1);
    }
    EXPECT_FLOAT_EQ(camera->GetZoomLevel(), 10);
}

TEST_F(CampTest, AfterHalfAnHourNobodyIsStuckAndNothingPilesUp) {
    // A bus comes whenever the camp is nearly empty, each bringing one recruit.
    std::vector<std::pair<Engine::Handle<Character>, double>> arrivals;
    bus->OnCharacterSpawned
        .Connect([&](Character& arrived) { arrivals.emplace_back(&arrived, Engine::Time::GetTime()); })
        .Detach();
    // Every tank lives for longer than a second.
    std::set<std::uint64_t> tanks;
    const auto run = [&](double seconds) {
        for (int second = 0; second < seconds; ++second) {
            // The number takes in workers as well as recruits, so a few workers are enough to hold
            // back the next bus.
            if (!bus->IsSpawning() && Character::GetNumberOfActiveCharacters() < 3) bus->Spawn();
            StepSeconds(1);
            for (const auto& tank : Engine::GetScenes().FindComponents<Tank>())
                tanks.insert(tank.GetLifetime().GetKey());
        }
    };
    // The first ten minutes fill the camp, and their figures are the base line, so that the normal
    // build-up is not taken for a leak.
    run(10 * 60);
    const int objectsAfterTen = Engine::GetScenes().CountObjects();
    const double moneyAfterTen = GetGame().GetCurrency();
    const std::size_t arrivedAfterTen = arrivals.size();
    const std::size_t tanksAfterTen = tanks.size();
    int trainings = 0;
    // Connected just after the money is read, so that trainings and earnings cover the same twenty
    // minutes.
    station->ActivityEnded.Connect([&](Activity&) { ++trainings; }).Detach();
    run(20 * 60);

    // Recruits keep coming and going, and everyone still here came lately.
    EXPECT_GT(arrivals.size(), arrivedAfterTen + 40);
    for (const auto& [recruit, time] : arrivals) {
        // An empty handle means that the recruit has left; those that remain must have come within
        // the last two minutes.
        if (recruit) {
            EXPECT_LT(Engine::Time::GetTime() - time, 120) << "a recruit of minute " << time / 60;
        }
    }
    EXPECT_LE(Engine::GetScenes().CountObjects(), objectsAfterTen + 10);
    // Each training paid once, and each tank once.
    const auto newTanks = static_cast<double>(tanks.size() - tanksAfterTen);
    EXPECT_GT(newTanks, 5);
    // Whole amounts are exact in a double, so plain equality works: 48 trainings and 12 tanks
    // would make 5 * 48 + 50 * 12 = 840.
    EXPECT_EQ(GetGame().GetCurrency() - moneyAfterTen, 5.0 * trainings + 50 * newTanks);
}

TEST_F(CampTest, TheMedianFrameOfABusyCampAllocatesNothing) {
    const auto run = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            if (!bus->IsSpawning()) bus->Spawn();
            StepSeconds(1);
        }
    };
    run(3 * 60);
    ASSERT_GT(Character::GetNumberOfActiveCharacters(), 3);

    std::vector<int> allocations;
    for (int frame = 0; frame < 300; ++frame) {
        const int before = Testing::allocationCount;
        Step();
        // The vector may grow here, but that happens after the difference is taken and before the
        // next frame's first reading, so it is not counted.
        allocations.push_back(Testing::allocationCount - before);
    }
    const auto middle = static_cast<std::ptrdiff_t>(allocations.size() / 2);
    // This puts just the middle value in its sorted place. With 300 frames that is index 150, so a
    // 0 there means that at least 151 frames allocated nothing, and up to 149 may have.
    std::ranges::nth_element(allocations, allocations.begin() + middle);
    EXPECT_EQ(allocations[allocations.size() / 2], 0);
}

}  // namespace
}  // namespace Game
