/*
 * Runs small action graphs on a spawned character and checks what the nodes do to its place, its
 * parent and its energy, and which exit a check takes. The fixture builds a field, a camp and a
 * hut and spawns the character; Run then turns a JSON node list into a graph and hands it over. A
 * ChangeCounter node behind the node in question signals, through the character's local counters,
 * that the graph got past it.
 */
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/world/actions/movement_nodes.h"
#include "game/world/activities/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/register_types.h"
#include "game/world/vehicles/character_spawner.h"
#include "support/engine/engine_test.h"

namespace Testing {
namespace {

/// A character in a field who runs graphs at a building with one activity. Its start point is 6 m away, and its mount
/// point 6 m the other way. Nobody has set the building up, so it has no queues, places or exits to offer.
class ActionNodesTest : public EngineTest {
protected:
    ActionNodesTest() {
        Game::RegisterWorldTypes(Base::GetTypes());
        AddContentFolder("world");
        LoadObjects(R"([
            { "name": "Field", "components": { "NavMeshSurface": {}, "NavMeshGround": { "size": [40, 40] } } },
            { "name": "Camp", "components": { "BuildingsController": {} } },
            { "name": "Hut", "components": { "Building": {} }, "children": [
                { "name": "Drill", "components": { "Activity": { "startPoint": "Start", "mountPoint": "Mount" } },
                  "children": [{ "name": "Start", "position": [6, 0, 0], "rotation": [0, 90, 0] },
                               { "name": "Mount", "position": [-6, 1, 0] }] }] }])");
        camp = Find<Game::BuildingsController>("Camp");
        building = Find<Game::Building>("Hut");
        activity = Find<Game::Activity>("Drill");
        const auto prefab =
            Engine::GetResources().Load<Engine::GameObject>("vehicles/passenger")->GetComponent<Game::Character>();
        character = Game::CharacterSpawner::Spawn(prefab, *camp, {});
        Step();
    }

    /// Hands the character a graph, which it steps in each of its frames.
    void Run(const std::string& nodesJson) {
        // Resources are loaded once per path, so each graph needs a path of its own; a reused one
        // would run the earlier nodes again.
        const std::string path = "Graphs/nodes " + std::to_string(++graphs);
        AddContent(path, R"({ "type": "ActionDataGraph", "nodes": )" + nodesJson + " }");
        character->InterruptActions(Engine::GetResources().Load<Game::Actions::ActionDataGraph>(path), *building,
                                    activity);
    }

    int Counter(const std::string& id) const {
        const int* value = character->GetLocalCounters().Find(id);
        return value ? *value : 0;
    }

    float DistanceTo(const std::string& objectName) const {
        return Base::Distance(character->GetTransform().GetPosition(), Find(objectName)->GetTransform().GetPosition());
    }

    Engine::Handle<Game::BuildingsController> camp;
    Engine::Handle<Game::Building> building;
    Engine::Handle<Game::Activity> activity;
    Engine::Handle<Game::Character> character;
    int graphs = 0;
};

/// Adds `value` to the character's counter `id`.
std::string Count(const std::string& id, int value = 1, const std::string& more = "") {
    return R"({ "do": "ChangeCounter", "counterType": "Character", "id": ")" + id + R"(", "value": )" +
           std::to_string(value) + more + " }";
}

TEST_F(ActionNodesTest, AMoveEndsWithinHalfAMetreOfThePlaceWithoutWaitingForTheCharacterToStop) {
    Run(R"(["Entry", { "do": "MoveToPoint", "moveToLocation": "Start" }, )" + Count("arrived") + "]");
    float nearest = 100;
    ASSERT_TRUE(StepUntil([&] {
        // Overwritten in each frame until the counter moves, so this keeps the last distance seen
        // before the move ended, not the smallest one. The start value of 100 fails the upper
        // bound below if no frame was measured.
        if (Counter("arrived") == 0) nearest = DistanceTo("Start");
        return Counter("arrived") == 1;
    }));
    // The sample is older than the end of the move by up to a frame, so the upper bound leaves
    // room above the half metre.
    EXPECT_LT(nearest, 1.0f);
    EXPECT_GT(nearest, 0.2f) << "it went on before the character came to rest";
}

// Each part starts from where the previous one left the character, so their order matters: at
// Start, still at Start, under Mount, then still at Mount but no longer under it.
TEST_F(ActionNodesTest, ATeleportPutsTheCharacterThereAtOnceAndAMountHoldsItThere) {
    Run(R"(["Entry", { "do": "Teleport", "teleportLocation": "Start" }, )" + Count("there") + "]");
    ASSERT_TRUE(StepUntil([&] { return Counter("there") == 1; }, 1));
    EXPECT_LT(DistanceTo("Start"), 0.01f);

    // A location beyond the list moves nobody, and passes on all the same.
    Run(R"(["Entry", { "do": "Teleport", "teleportLocation": 9 }, )" + Count("stayed") + "]");
    ASSERT_TRUE(StepUntil([&] { return Counter("stayed") == 1; }, 1));
    EXPECT_LT(DistanceTo("Start"), 0.01f);

    Run(R"(["Entry", "Mount", )" + Count("mounted") + "]");
    ASSERT_TRUE(StepUntil([&] { return Counter("mounted") == 1; }, 1));
    EXPECT_LT(DistanceTo("Mount"), 0.01f);
    EXPECT_EQ(character->GetGameObject().GetParent(), Find("Mount"));

    Run(R"(["Entry", "ResetParent", )" + Count("back") + "]");
    ASSERT_TRUE(StepUntil([&] { return Counter("back") == 1; }, 1));
    EXPECT_EQ(character->GetGameObject().GetParent(), Game::Character::GetCharactersRoot());
    EXPECT_LT(DistanceTo("Mount"), 0.01f);
}

TEST_F(ActionNodesTest, APlaceThatNobodyKnowsIsAnError) {
    Run(R"(["Entry", { "do": "MoveToPoint", "moveToLocation": "Custom", "customLocation": "Mess" }])");
    // The error is logged rather than thrown, so stepping goes on and the log is examined
    // afterwards. Contains lets other errors stand beside this one.
    Step(3);
    EXPECT_THAT(TakeErrors(), ::testing::Contains(::testing::HasSubstr("Nothing is handling custo location 'Mess'")));
}

TEST_F(ActionNodesTest, TimersRunWhileAGraphDoesAndAStoppedOneIsNoMore) {
    // The second ChangeTimer meets a timer that is already running and must leave it alone: after
    // the wait it reads about 0.3, which is above 0.25. Had it been restarted, it would read close
    // to 0 and the check would go to "late". EndGraph stands before "late" so that running down
    // the list cannot reach that node.
    Run(R"(["Entry", { "do": "ChangeTimer", "id": "t" }, { "do": "Wait", "seconds": 0.3 },
        { "do": "ChangeTimer", "id": "t" },
        { "do": "CheckTimer", "id": "t", "check": "GreaterThan", "value": 0.25, "False": "late" },
        )" +
        Count("kept", 1) +
        R"(, { "do": "ChangeTimer", "id": "t", "operation": "Stop" },
        { "do": "CheckTimer", "id": "t", "check": "Exists", "True": "late" }, "EndGraph",
        { "name": "late", "do": "ChangeCounter", "counterType": "Character", "id": "wrong", "value": 1 }])");
    ASSERT_TRUE(StepUntil([&] { return Counter("kept") == 1; }, 2));
    StepSeconds(0.5);
    EXPECT_EQ(Counter("wrong"), 0);
}

TEST_F(ActionNodesTest, EnergyRunsOutPointByPoint) {
    // The character has 10 points: the tenth depletion leaves none.
    Run(R"(["Entry", { "name": "spend", "do": "DepleteEnergy" }, )" + Count("spent") +
        R"(, { "do": "HasEnergy", "True": "spend", "False": "tired" }, { "name": "tired", "do": "ReplenishEnergy" },
        "EndGraph"])");
    // Both conditions are needed. There is energy left on the earlier rounds too, and "spent"
    // reaches 10 while the energy is still at 0; together they hold only after ReplenishEnergy has
    // run.
    ASSERT_TRUE(StepUntil([&] { return character->HasEnergy() && Counter("spent") == 10; }, 5));
    EXPECT_FALSE(character->NeedsToSleep());
}

TEST_F(ActionNodesTest, JoiningABuildingWithoutAQueueGoesOnByFalseInTheSameStep) {
    // "Next": null cuts "joined" off from the node listed after it; otherwise a successful join
    // would count under "refused" as well.
    Run(R"(["Entry", { "do": "JoinQueue", "True": "joined", "False": "refused" },
        { "name": "joined", "do": "ChangeCounter", "counterType": "Character", "id": "joined", "value": 1, "Next": null },
        { "name": "refused", "do": "ChangeCounter", "counterType": "Character", "id": "refused", "value": 1 }])");
    // Three steps are just enough for the entry, JoinQueue and one counter node, so a join that
    // waited even one frame would leave "refused" at 0.
    Step(3);
    EXPECT_EQ(Counter("refused"), 1);
    EXPECT_EQ(Counter("joined"), 0);
}

}  // namespace
}  // namespace Testing
