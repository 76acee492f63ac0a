/*
 * Follows one recruit through a graduation: it engages, the activity starts, a graph walks it to
 * the start point, and the activity ends and puts it at the exit. The fixture builds the field,
 * camp, school and activity from JSON, ties the activity to its building and spawns the recruit.
 * The test then only steps the world and listens for the end.
 */
#include "engine/core/resources.h"
#include "game/world/activities/theme_activities.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/register_types.h"
#include "game/world/vehicles/character_spawner.h"
#include "support/engine/engine_test.h"

namespace Testing {
namespace {

/// A graduation activity in an ordinary building, whose graph walks the recruit to its start point 8 m away.
class GraduationTest : public EngineTest {
protected:
    // The order matters: the JSON names components by type and graphs by path, so the types are
    // registered and the graphs added before the objects are loaded.
    GraduationTest() {
        Game::RegisterWorldTypes(Base::GetTypes());
        AddContentFolder("world");
        AddContent("Graphs/walk_to_start",
                   R"({ "type": "ActionDataGraph", "nodes": ["Entry", { "do": "MoveToPoint" }, "EndGraph"] })");
        AddContent("Graphs/hold", R"({ "type": "ActionDataGraph", "nodes": ["Entry", "EndGraph"] })");
        LoadObjects(R"([
            { "name": "Field", "components": { "NavMeshSurface": {}, "NavMeshGround": { "size": [40, 40] } } },
            { "name": "Camp", "components": { "BuildingsController": {} } },
            { "name": "School", "components": { "Building": { "finishActivityGraph": "@Graphs/hold" } }, "children": [
                { "name": "Parade", "components": { "RecruitGraduationActivity": {
                    "startPoint": "Stage", "exitPoint": "Gate", "actionGraphs": ["@Graphs/walk_to_start"] } },
                  "children": [{ "name": "Stage", "position": [8, 0, 0] }, { "name": "Gate", "position": [0, 0, 12] }] }] }])");
        activity = Find<Game::RecruitGraduationActivity>("Parade");
        activity->Setup(*Find<Game::Building>("School"));
        const auto prefab =
            Engine::GetResources().Load<Engine::GameObject>("vehicles/passenger")->GetComponent<Game::Character>();
        recruit = Game::CharacterSpawner::Spawn(prefab, *Find<Game::BuildingsController>("Camp"), {});
        Step();
    }

    Engine::Handle<Game::RecruitGraduationActivity> activity;
    Engine::Handle<Game::Character> recruit;
};

TEST_F(GraduationTest, ItEndsAsTheRecruitReachesItsStartPointAndSendsTheRecruitToTheExit) {
    activity->CharacterEngaged(*recruit);
    // The target is the recruit's own place, so it has no way to go before the activity can start.
    recruit->SetDestination(Game::NavigationTarget(recruit->GetTransform()));
    ASSERT_TRUE(StepUntil([&] { return activity->IsStarted(); }, 2));
    // No timer runs, so it is the walk that ends the activity and not a time limit.
    EXPECT_FALSE(activity->IsTimerStarted());

    const Base::Vec3 stage = Find("Stage")->GetTransform().GetPosition();
    // Stays negative unless the handler runs, which the check for at least 0 below relies on.
    float distanceAtEnd = -1;
    int ended = 0;
    // The distance is taken inside the handler because the recruit is sent on to the exit straight
    // after; once StepUntil returns, it may already have left the stage.
    activity->ActivityEnded.Add(&*activity, [&](Game::Activity&) {
        ++ended;
        distanceAtEnd = Base::Distance(recruit->GetTransform().GetPosition(), stage);
    });
    ASSERT_TRUE(StepUntil([&] { return ended > 0; }));
    EXPECT_EQ(ended, 1);
    EXPECT_GE(distanceAtEnd, 0.0f);
    EXPECT_LE(distanceAtEnd, 0.25f);

    StepSeconds(0.1);
    // The gate is about 14.4 m from the stage, from (8, 0, 0) to (0, 0, 12). Covering that in 0.1
    // s is no walk: the recruit is placed there.
    EXPECT_LT(Base::Distance(recruit->GetTransform().GetPosition(), Find("Gate")->GetTransform().GetPosition()), 0.5f);
}

}  // namespace
}  // namespace Testing
