#include "engine/core/resources.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/building_group.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/vehicles/character_spawner.h"
#include "game/world/vehicles/world_exit_controller.h"
#include "small_camp.h"

namespace Game {
namespace {

/// Two stages of a visit: a drill ground whose only building is still locked, then a training ground with one open
/// range. Recruits leave by the gate; the staff door is for workers.
class RoutingTest : public Testing::SmallCampTest {
protected:
    RoutingTest() {
        SetCamp(R"(,
            { "name": "Gate", "position": [0, 0, 15], "components": { "DemoExitController": {
                "id": "gate", "priority": 1, "characterTargetType": "Recruit" } } },
            { "name": "Staff Door", "position": [0, 0, 2], "components": { "DemoExitController": {
                "id": "door", "priority": 3, "characterTargetType": "Worker" } } },
            { "name": "Anyone", "position": [0, 0, 1], "components": { "DemoExitController": {
                "id": "any", "priority": 5, "characterTargetType": "Both" } } }
        )");
        Boot();
        controller = GetGame().GetBuildingsController();
        for (const char* exit : {"Gate", "Staff Door", "Anyone"}) {
            const auto found = Find<WorldExitController>(exit);
            if (!std::ranges::count(controller->GetWorldExitControllers(), found)) {
                controller->AddWorldExitController(*found);
            }
        }
    }

    Engine::Handle<Character> Spawn(const std::string& templateName) {
        const auto prefab = Engine::GetResources().Load<Engine::GameObject>(templateName)->GetComponent<Character>();
        return CharacterSpawner::Spawn(prefab, *controller, {});
    }

    Engine::Handle<BuildingsController> controller;
};

TEST_F(RoutingTest, AGroupWithNothingOpenHandsTheSearchOnAndTheLastOneSendsTheCharacterOut) {
    const auto recruit = Spawn("recruit");
    // Set-up has already searched once: the drill ground had nothing open, so the training ground is current.
    EXPECT_TRUE(recruit->GetCurrentBuildingGroup() == Find<BuildingGroup>("Training"));
    EXPECT_EQ(recruit->GetAreasToVisit(), Character::Areas{AreaId::Area_Recruit_01});
    EXPECT_TRUE(recruit->SearchNextBuilding() == Find<Building>("Range"));
    EXPECT_FALSE(recruit->GetCurrentExitController());

    recruit->AddToAreasVisited(AreaId::Area_Recruit_01);
    EXPECT_FALSE(recruit->SearchNextBuilding());
    // The exit marked for both takes nobody, and the staff door only workers.
    EXPECT_TRUE(recruit->GetCurrentExitController() == Find<WorldExitController>("Gate"));
    EXPECT_FALSE(recruit->SearchNextBuilding());
}

TEST_F(RoutingTest, AWorkerVisitsOnlyTheGroupsAndBuildingsThatServeIt) {
    const auto worker = Spawn("worker");
    EXPECT_TRUE(worker->GetCurrentBuildingGroup() == Find<BuildingGroup>("Staff"));
    EXPECT_TRUE(worker->SearchNextBuilding() == Find<Building>("Workshop"));
    worker->AddToAreasVisited(AreaId::Area_Worker_01);
    EXPECT_TRUE(worker->SearchNextBuilding() == Find<Building>("Range"));
    worker->AddToAreasVisited(AreaId::Area_Recruit_01);
    EXPECT_FALSE(worker->SearchNextBuilding());
    EXPECT_TRUE(worker->GetCurrentExitController() == Find<WorldExitController>("Staff Door"));
}

}  // namespace
}  // namespace Game
