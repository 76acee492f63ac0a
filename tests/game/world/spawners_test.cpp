/*
 * Boots a small world from JSON and checks when characters arrive, how many come and what the
 * world shows meanwhile. One fixture starts a spawner by hand and listens to its signals,
 * measuring in seconds from the call. The other starts nothing: the ring fills by itself and sets
 * the spawner off, so its test watches state from step to step. Times and fill levels are compared
 * with a tolerance, because what happens lands on a frame and not on an exact instant.
 */
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/feedback/progress_meter.h"
#include "game/world/vehicles/character_spawner.h"
#include "support/game/game_test.h"

namespace Game {
namespace {

/// A bus stop with two places to step off, in a camp with nothing to visit yet.
class SpawnerTest : public Testing::GameTest {
protected:
    // Time counts from the start of Run(). The world x tells the stops apart: -2 is Stop A and 2
    // is Stop B.
    struct Arrival {
        double time;
        float x;
    };

    SpawnerTest() {
        AddContentFolder("world");
        SetWorld(R"([
            { "name": "Camera", "tag": "MainCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
              "components": { "Camera": {} } },
            { "name": "Field", "components": { "NavMeshSurface": {}, "NavMeshGround": { "size": [40, 40] } } },
            { "name": "Camp", "components": { "BuildingsController": {} } },
            { "name": "Bus Stop", "components": { "CharacterSpawner": {
                "random": false, "numberToSpawn": 5, "characterPrefab": "@recruit",
                "spawnTransforms": ["Stop A", "Stop B"] } },
              "children": [{ "name": "Stop A", "position": [-2, 0, 0] }, { "name": "Stop B", "position": [2, 0, 0] }] }
        ])");
        Boot();
        spawner = Find<CharacterSpawner>("Bus Stop");
        // The spawner can be looked up once Boot() has run. Both handlers write to members of the
        // fixture and have to go on firing during the later steps, so the connections are detached
        // instead of ending with this statement.
        spawner->OnCharacterSpawned
            .Connect([this](Character& character) {
                arrivals.push_back({Engine::Time::GetTime() - start, character.GetTransform().GetPosition().x});
            })
            .Detach();
        spawner->OnSpawnDone.Connect([this] { done = Engine::Time::GetTime() - start; }).Detach();
    }

    void Run() {
        // The start must be set before Spawn(), since the handlers subtract it from the current
        // time. The 18 s reach one second past the expected end at 17 s.
        start = Engine::Time::GetTime();
        spawner->Spawn();
        EXPECT_TRUE(spawner->IsSpawning());
        StepSeconds(18);
    }

    Engine::Handle<CharacterSpawner> spawner;
    std::vector<Arrival> arrivals;
    std::optional<double> done;
    double start = 0;
};

TEST_F(SpawnerTest, ARunTakesItsPointsInTurnAndReportsTwoSecondsAfterItsLast) {
    Run();
    // Arrivals come in pairs, 2 s apart within a pair and 4 s from one pair to the next: 3 and 5,
    // 9 and 11, then 15. The fifth begins a new round and so uses Stop A again. The end follows at
    // 15 + 2 = 17.
    const std::vector<double> times = {3, 5, 9, 11, 15};
    const std::vector<float> places = {-2, 2, -2, 2, -2};
    ASSERT_EQ(arrivals.size(), times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_NEAR(arrivals[i].time, times[i], 0.05) << "arrival " << i;
        EXPECT_NEAR(arrivals[i].x, places[i], 0.01f) << "arrival " << i;
    }
    EXPECT_FALSE(spawner->IsSpawning());
    ASSERT_TRUE(done);
    EXPECT_NEAR(*done, 17, 0.05);
    EXPECT_EQ(Character::GetNumberOfActiveCharacters(), 5);
}

TEST_F(SpawnerTest, AFullCampUsesUpTheRunWithoutBringingAnyoneIn) {
    // A limit of -1 leaves no room even while nobody is there. A refused newcomer still uses up
    // its turn, so the run ends at the same 17 s.
    GetGame().GetBuildingsController()->SetMaxCharacters(-1);
    Run();
    EXPECT_TRUE(arrivals.empty());
    ASSERT_TRUE(done);
    EXPECT_NEAR(*done, 17, 0.05);
    EXPECT_EQ(Character::GetNumberOfActiveCharacters(), 0);
}

/// A drop zone that brings one recruit in each time its ring has filled.
class DropTest : public Testing::GameTest {
protected:
    DropTest() {
        AddContentFolder("world");
        SetWorld(R"([
            { "name": "Camera", "tag": "MainCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
              "components": { "Camera": {} } },
            { "name": "Field", "components": { "NavMeshSurface": {}, "NavMeshGround": { "size": [40, 40] } } },
            { "name": "Camp", "components": { "BuildingsController": {} } },
            { "name": "Drop", "components": {
                "CharacterSpawner": { "numberToSpawn": 1, "initialSpawnDelay": 1, "spawnDelay": 1,
                                      "characterPrefab": "@recruit" },
                "CharachterDrop": { "progressMeter": "Drop Ring" } },
              "children": [{ "name": "Drop Ring", "components": { "ProgressMeter": { "progressImage": "Drop Fill" } },
                             "children": [{ "name": "Drop Fill", "components": { "Image": {} } }] }] }
        ])");
        Boot();
    }
};

TEST_F(DropTest, TheRingFillsOverItsWaitAndHidesWhileTheSpawnerRuns) {
    const auto ring = Find<ProgressMeter>("Drop Ring");
    const auto spawner = Find<CharacterSpawner>("Drop");
    // Half full after 15 s means a wait of about 30 s. The next wait allows 16 s for the 15 s that
    // remain.
    StepSeconds(15);
    EXPECT_TRUE(ring->GetGameObject().IsActiveSelf());
    EXPECT_NEAR(ring->GetProgress(), 0.5f, 0.02f);
    EXPECT_EQ(Character::GetNumberOfActiveCharacters(), 0);

    ASSERT_TRUE(StepUntil([&] { return spawner->IsSpawning(); }, 16));
    EXPECT_FALSE(ring->GetGameObject().IsActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return !spawner->IsSpawning(); }, 5));
    EXPECT_EQ(Character::GetNumberOfActiveCharacters(), 1);

    // Then it counts again from empty.
    StepSeconds(0.5);
    EXPECT_TRUE(ring->GetGameObject().IsActiveSelf());
    // Half a second of a 30 s wait is about 0.017. A ring that had kept its old fill would read
    // close to 1.
    EXPECT_LT(ring->GetProgress(), 0.05f);
}

}  // namespace
}  // namespace Game
