/*
 * Tests agents that walk on a navigation mesh built from scene content: rounding an obstacle,
 * braking, crowding, halting, warping and planning again. The fixture loads the field and warps an
 * agent onto it, then the tests set destinations, step frames and read back position and path
 * state. The last tests load surfaces of their own, to check when a mesh is ready and which
 * mistakes in content are reported.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/transform.h"
#include "engine/navigation/navigation.h"
#include "support/base/maths_matchers.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using Base::Vec3;

/// A 40 m field with a wall along z through its middle, and an island beyond its right edge.
constexpr const char* Field = R"([
    { "name": "Field", "components": { "NavMeshSurface": {}, "NavMeshGround": { "size": [40, 40] } } },
    { "name": "Island", "position": [30, 0, 0], "components": { "NavMeshGround": { "size": [5, 5], "area": 2 } } },
    { "name": "Wall", "active": false, "rotation": [0, 90, 0], "components": { "NavMeshObstacle": { "size": [10, 2] } } }
])";

class NavMeshAgentTest : public Testing::EngineTest {
protected:
    NavMeshAgentTest() : field(LoadObjects(Field)), agent(CreateAgent({-6, 0, 0})) {}

    Handle<NavMeshAgent> CreateAgent(Vec3 position) {
        const auto created = Create<NavMeshAgent>();
        created->Warp(position);
        return created;
    }

    Vec3 GetPosition() const { return agent->GetTransform().GetPosition(); }
    bool Arrive() {
        return StepUntil([&] { return !agent->HasPath(); }, 30);
    }

    // Members are initialised in the order of declaration, so the field has to come before the
    // agent, which is warped onto its mesh.
    Handle<Scene> field;
    Handle<NavMeshAgent> agent;
};

TEST_F(NavMeshAgentTest, WalksRoundAnObstacleWithinItsLimitsAndStopsOnTheSpot) {
    ASSERT_TRUE(agent->SetDestination({6, 1, 0}));
    // The target is brought down to the mesh, so its height of 1 becomes 0.
    EXPECT_EQ(agent->GetDestination(), Vec3(6, 0, 0));
    EXPECT_EQ(agent->GetPathStatus(), NavPathStatus::Complete);
    // The path keeps 0.25 m clear of the wall's corners: 7.08 m from (-6, 0) to (-1.25, 5.25), 2.5
    // m across and 7.08 m down again, about 16.7.
    EXPECT_NEAR(agent->GetRemainingDistance(), 16.7f, 0.4f);

    float lastSpeed = 0.0f;
    for (int frame = 0; frame < 400 && agent->HasPath(); ++frame) {
        Step();
        const float speed = Base::Magnitude(agent->GetVelocity());
        // Speed may not pass 3.5, nor rise by more than 8 per second from one frame to the next.
        // Slowing down has no such limit here.
        ASSERT_LE(speed, std::min<float>(3.5f, lastSpeed + 8 * frameSeconds) + 0.001f);
        // The wall is 10 by 2 but turned by 90 degrees, so it fills x within 1 and z within 5. It
        // blocks the way although its object is inactive.
        ASSERT_FALSE(std::abs(GetPosition().x) < 1 && std::abs(GetPosition().z) < 5);
        if (!agent->HasPath()) {
            EXPECT_LT(lastSpeed, 1.0f) << "it brakes before it arrives";
        } else if (GetPosition().x > 4) {
            // Past x 4 the last corner is well behind, so the agent has had time to turn and
            // should face the way it moves.
            EXPECT_LT(Base::Angle(agent->GetTransform().GetForward(), agent->GetVelocity()), 1.0f);
        }
        lastSpeed = speed;
    }
    EXPECT_EQ(GetPosition(), Vec3(6, 0, 0));
    EXPECT_EQ(agent->GetVelocity(), Base::Zero);
    EXPECT_EQ(agent->GetDestination(), Vec3(6, 0, 0));
}

TEST_F(NavMeshAgentTest, EndsWithinItsStoppingDistanceEvenInLongFrames) {
    agent->SetStoppingDistance(1.0f);
    agent->SetDestination({-6, 0, 15});
    // At 3.5 m a second a frame of 0.3 seconds covers about a metre, enough to overshoot the
    // target. The agent must still end half a metre short, within its stopping distance of 1.
    for (int frame = 0; frame < 30; ++frame) GetRuntime().Step(0.3);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_NEAR(GetPosition().z, 14.5f, 0.01f);
}

TEST_F(NavMeshAgentTest, ACrowdFillsATightQueueFromTheWrongEnd) {
    std::vector<Handle<NavMeshAgent>> crowd;
    for (int i = 0; i < 20; ++i) {
        crowd.push_back(CreateAgent({-10, 0, 10}));
        // The targets run from x 0 to 5.7 and the agents come from x -10, so the first ones settle
        // nearest and the later ones must get past them. Agents that blocked each other would
        // leave some short of their place.
        crowd.back()->SetDestination({0.3f * static_cast<float>(i), 0, 10});
    }
    StepSeconds(8);
    for (int i = 0; i < 20; ++i)
        EXPECT_LT(Base::Distance(crowd[i]->GetTransform().GetPosition(), Vec3(0.3f * i, 0, 10)), 0.01f);
}

TEST_F(NavMeshAgentTest, GoesAsNearAsItCanToAnUnreachableTarget) {
    ASSERT_TRUE(agent->SetDestination({30, 0, 1}));
    EXPECT_EQ(agent->GetPathStatus(), NavPathStatus::Partial);
    ASSERT_TRUE(Arrive());
    // The island begins at x 27.5 and is not joined to the field, so the walk ends at the field's
    // edge, 20 less the 0.25 m margin.
    EXPECT_LT(Base::Distance(GetPosition(), Vec3(19.75f, 0, 1)), 0.01f);

    // Mask bits stand for area numbers. This mask admits area 1 alone, which neither the field nor
    // the island has, so no destination can be found.
    agent->SetAreaMask(0b10);
    EXPECT_FALSE(agent->SetDestination({0, 0, 10}));
    EXPECT_EQ(agent->GetPathStatus(), NavPathStatus::Invalid);
}

TEST_F(NavMeshAgentTest, WaitsWhileStoppedAndGoesOnFromWhereItIsPut) {
    agent->SetDestination({-6, 0, 15});
    Step(30);
    const Vec3 halted = GetPosition();
    // Stopping keeps the path. The agent later walks on to the same destination without being
    // given it again.
    agent->SetStopped(true);
    Step(5);
    EXPECT_EQ(GetPosition(), halted);
    EXPECT_EQ(agent->GetVelocity(), Base::Zero);

    agent->SetStopped(false);
    // With these updates off the agent leaves the transform alone, so it stays inside the wall
    // where the test puts it.
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    agent->GetTransform().SetPosition({0.5f, 0, 0});
    Step(5);
    EXPECT_EQ(GetPosition(), Vec3(0.5f, 0, 0));

    // The agent takes up the walk from the transform's position and not from where it halted, so
    // the first Step must move it less than 0.1 m.
    agent->SetUpdatePosition(true);
    Step();
    EXPECT_LT(Base::Distance(GetPosition(), Vec3(0.5f, 0, 0)), 0.1f) << "it walks out of the wall, and does not jump";
    ASSERT_TRUE(Arrive());
    EXPECT_EQ(GetPosition(), Vec3(-6, 0, 15));
    // Rotation updates are still off, so it faces forward as on its first stretch, although the
    // way out of the wall led it sideways.
    EXPECT_LT(Base::Angle(agent->GetTransform().GetForward(), Base::Forward), 0.1f);
}

TEST_F(NavMeshAgentTest, WarpingAndDisablingDropThePath) {
    agent->SetDestination({6, 0, 0});
    // Warp also lands on the mesh, turning the height of 0.5 into 0. With the path dropped, the
    // five frames that follow do not move the agent.
    agent->Warp({3, 0.5f, 12});
    Step(5);
    EXPECT_EQ(GetPosition(), Vec3(3, 0, 12));

    agent->SetDestination({6, 0, 0});
    agent->SetEnabled(false);
    // A disabled agent refuses a destination, so it has nothing to follow once it is enabled
    // again.
    EXPECT_FALSE(agent->SetDestination({6, 0, 0}));
    agent->SetEnabled(true);
    Step(5);
    EXPECT_EQ(GetPosition(), Vec3(3, 0, 12));
}

TEST_F(NavMeshAgentTest, PlansAnewWhenItsMaskOrTheMeshChanges) {
    agent->SetDestination({30, 0, 0});
    // Shutting out the island's area makes the path stale at once, but the new plan waits for the
    // next Step. The target then falls on the field's own edge, so the path counts as complete.
    agent->SetAreaMask(0b1);
    EXPECT_TRUE(agent->IsPathStale());
    Step();
    EXPECT_FALSE(agent->IsPathStale());
    EXPECT_EQ(agent->GetPathStatus(), NavPathStatus::Complete);

    // The agent moves to the persistent scene first, or unloading the field would take it along
    // with the mesh.
    GetScenes().GetPersistent().Adopt(agent->GetGameObject());
    GetScenes().Unload(field);
    EXPECT_FALSE(GetNavigation().SamplePosition({5, 0, 5}, 20));
    Step();
    // With no mesh the agent keeps its destination and stays pending, its distance infinite, until
    // the field is loaded again and it can plan.
    EXPECT_TRUE(agent->IsPathPending());
    EXPECT_EQ(agent->GetRemainingDistance(), Base::Infinity);

    LoadObjects(Field);
    Step();
    ASSERT_TRUE(Arrive());
    EXPECT_NEAR(GetPosition().x, 19.75f, 0.01f);
}

class Surveyor : public Component {
public:
    std::optional<Vec3> found;

protected:
    // Sampling in Awake shows whether the mesh was already there when components began to wake.
    void Awake() override { found = GetNavigation().SamplePosition({0, 3, 0}, 5); }
};

using NavMeshSurfaceTest = Testing::EngineTest;

TEST_F(NavMeshSurfaceTest, IsReadyBeforeAnythingWakesAndIgnoresTemplates) {
    AddContent(
        "Roof",
        R"({ "name": "Roof", "position": [0, 3, 0], "components": { "NavMeshSurface": {}, "NavMeshGround": { "size": [9, 9] } } })");
    ASSERT_TRUE(GetResources().Load<GameObject>("Roof"));
    // Loading the roof as a resource gives a template and not an object in a scene, so its surface
    // must not add to the mesh.
    EXPECT_EQ(GetNavigation().GetMesh(), nullptr);

    Base::GetTypes().Add<Surveyor>("Surveyor");
    LoadObjects(R"([{ "name": "First", "components": { "Surveyor": {} } },
                    { "name": "Ground", "active": false, "components": { "NavMeshSurface": {}, "NavMeshGround": { "size": [9, 9] } } }])");
    // The surveyor is listed before the ground, which is inactive, and still finds it. A height of
    // 0 also rules out the roof template, which lies at 3, exactly where the sample is taken.
    EXPECT_EQ(Find<Surveyor>("First")->found, Base::Zero);
}

TEST_F(NavMeshSurfaceTest, NamesMistakesInTheContent) {
    // A bad field value makes loading throw and names the field, while a surface without ground
    // loads and reports its error through TakeErrors.
    EXPECT_THAT([&] { LoadObject(R"({ "name": "Lawn", "components": { "NavMeshGround": { "area": 16 } } })"); },
                Testing::ThrowsWith<Base::ContentError>("'area'"));
    LoadObject(R"({ "name": "Void", "components": { "NavMeshSurface": {} } })");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no walkable ground")));
}

}  // namespace
}  // namespace Engine
