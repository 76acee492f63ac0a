/*
 * Drives two kinds of activity with real characters on a small field and checks what they do to
 * the world around them. A test engages a character, gives it a destination and steps until the
 * activity has started; after that it triggers shots by hand or waits for the activity to end. The
 * fixtures load their own scene and action graphs on the engine alone, so they also call Setup()
 * on the activity with its building, before any character is engaged.
 */
#include "game/world/activities/theme_activities.h"

#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/animation_helpers.h"
#include "game/world/characters/character_kinds.h"
#include "game/world/register_types.h"
#include "game/world/vehicles/character_spawner.h"
#include "support/engine/engine_test.h"

namespace Testing {
namespace {

/// A cannon-training spot beside an activity, with a recruit who fires and a worker who does not.
class CannonTrainingTest : public EngineTest {
protected:
    // The component names in the JSON need the world types registered first, and the graph must be
    // added before objects refer to it as "@Graphs/hold". That graph goes straight from its entry
    // to its end, so it gives the character nothing to do.
    CannonTrainingTest() {
        Game::RegisterWorldTypes(Base::GetTypes());
        AddContentFolder("world");
        AddContent("Graphs/hold", R"({ "type": "ActionDataGraph", "nodes": ["Entry", "EndGraph"] })");
        LoadObjects(R"([
            { "name": "Field", "components": { "NavMeshSurface": {}, "NavMeshGround": { "size": [40, 40] } } },
            { "name": "Camp", "components": { "BuildingsController": {} } },
            { "name": "Range", "components": { "Building": { "finishActivityGraph": "@Graphs/hold" } }, "children": [
                { "name": "Cannon", "components": {
                    "Activity": { "actionGraphs": ["@Graphs/hold"] },
                    "TankCannonTrainingSpot": { "explosionPrefab": "@vehicles/shell_burst", "explosionsParent": "Downrange" } },
                  "children": [{ "name": "Downrange" }] }] }])");
        activity = Find<Game::Activity>("Cannon");
        activity->Setup(*Find<Game::Building>("Range"));
        Step();
    }

    // Engages a new character directly, without a search for a building. Its destination is its
    // own transform, so there is no way to walk and the activity can start within the two seconds
    // that the tests allow.
    Engine::Handle<Game::Character> Arrive(const std::string& prefabName) {
        const auto prefab =
            Engine::GetResources().Load<Engine::GameObject>(prefabName)->GetComponent<Game::Character>();
        const auto character = Game::CharacterSpawner::Spawn(prefab, *Find<Game::BuildingsController>("Camp"), {});
        activity->CharacterEngaged(*character);
        character->SetDestination(Game::NavigationTarget(character->GetTransform()));
        return character;
    }

    // Bursts are created below the object that explosionsParent names. Inactive children are
    // counted too, so the size tells how many bursts were ever made and not how many are going
    // off.
    std::vector<Engine::Handle<Engine::GameObject>> Bursts() const { return Find("Downrange")->GetChildren(); }

    Engine::Handle<Game::Activity> activity;
};

TEST_F(CannonTrainingTest, EachShotOfTheRecruitBurstsDownrangeAfterItsFlightAndBurstsAreReused) {
    const auto recruit = Arrive("vehicles/gunner").As<Game::Recruits>();
    ASSERT_TRUE(StepUntil([&] { return activity->IsStarted(); }, 2));
    // The test calls the handler itself, so a shot falls exactly where a step needs it and does
    // not depend on an animation being played.
    const auto shot = recruit->GetAnimatorEventsHandler();

    shot->OnActivityAction();
    ASSERT_EQ(Bursts().size(), 1U);
    const auto burst = Bursts().front();
    // The landing place is held to a range, not to one point: local x from -2 to 1 and local z
    // from 10 to 19, ends included. The position is already set while the burst is still inactive.
    const Base::Vec3 where = burst->GetTransform().GetLocalPosition();
    EXPECT_THAT(where.x, ::testing::AllOf(::testing::Ge(-2), ::testing::Le(1)));
    EXPECT_THAT(where.z, ::testing::AllOf(::testing::Ge(10), ::testing::Le(19)));
    EXPECT_FALSE(burst->IsActiveSelf()) << "it is still in flight";
    StepSeconds(0.2);
    EXPECT_TRUE(burst->IsActiveSelf());

    // A burst that is still going off is not taken again; one that has put itself away is.
    shot->OnActivityAction();
    EXPECT_EQ(Bursts().size(), 2U);
    // Switching the bursts off by hand does what a finished burst does for itself. The third shot
    // then finds one to take, and the count stays at 2 where a new burst would make it 3.
    for (const auto& each : Bursts()) each->SetActive(false);
    shot->OnActivityAction();
    EXPECT_EQ(Bursts().size(), 2U);

    activity->EndActivity({}, false);
    shot->OnActivityAction();
    StepSeconds(0.2);
    EXPECT_EQ(Bursts().size(), 2U) << "an ended activity fires no more";
}

TEST_F(CannonTrainingTest, AnActivityWhoseFirstParticipantIsNoRecruitFiresNothing) {
    Arrive("vehicles/passenger");
    // The activity does start with the passenger. The empty list therefore shows that firing
    // depends on who takes part, not on whether the activity runs.
    ASSERT_TRUE(StepUntil([&] { return activity->IsStarted(); }, 2));
    StepSeconds(1);
    EXPECT_TRUE(Bursts().empty());
}

/// A graduation activity in an ordinary building, whose graph walks the recruit to its start point 8 m away.
class GraduationTest : public EngineTest {
protected:
    // The activity's own graph holds one move between entry and end, while the building's
    // finishing graph does nothing. Stage lies 8 m along x and Gate 12 m along z from the origin,
    // so a character cannot be near both at once.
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
    recruit->SetDestination(Game::NavigationTarget(recruit->GetTransform()));
    ASSERT_TRUE(StepUntil([&] { return activity->IsStarted(); }, 2));
    // No timer is running, so the end awaited below has to come from the walk.
    EXPECT_FALSE(activity->IsTimerStarted());

    const Base::Vec3 stage = Find("Stage")->GetTransform().GetPosition();
    float distanceAtEnd = -1;
    int ended = 0;
    // The distance is taken inside the handler because the recruit is sent on right after the end,
    // and a later reading would miss the stage. It starts at -1, which no distance can be, so the
    // check for at least 0 shows that the handler has run.
    activity->ActivityEnded.Add(&*activity, [&](Game::Activity&) {
        ++ended;
        distanceAtEnd = Base::Distance(recruit->GetTransform().GetPosition(), stage);
    });
    ASSERT_TRUE(StepUntil([&] { return ended > 0; }));
    EXPECT_EQ(ended, 1);
    EXPECT_GE(distanceAtEnd, 0.0f);
    EXPECT_LE(distanceAtEnd, 0.25f);

    StepSeconds(0.1);
    // From Stage to Gate is the root of 8² + 12², about 14.4 m. Being within half a metre of the
    // gate after 0.1 s means that the recruit is put there and does not walk.
    EXPECT_LT(Base::Distance(recruit->GetTransform().GetPosition(), Find("Gate")->GetTransform().GetPosition()), 0.5f);
}

}  // namespace
}  // namespace Testing
