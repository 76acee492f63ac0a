#include "engine/camera/camera_brain.h"
#include "engine/camera/follow_zoom.h"
#include "engine/camera/spline_cart.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/core/machine/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/base/maths_matchers.h"
#include "support/counting_new.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using Base::Vec3;
using Testing::IsNear;

class CameraRigTest : public Testing::EngineTest {
protected:
    CameraRigTest() {
        LoadObjects(R"([
            {"name": "Eye", "components": {"CameraBrain": {"blendSeconds": 1}}},
            {"name": "Focus", "rotation": [0, 90, 0]},
            {"name": "Roam", "components": {"VirtualCamera": {
                "follow": "Focus", "lookAt": "Focus", "followOffset": [0, 0, -10], "lens": {"orthographicSize": 20}}}},
            {"name": "Close", "active": false, "position": [10, 0, 0],
             "components": {"VirtualCamera": {"priority": 100, "lens": {"orthographicSize": 4}}}}])");
        Step();
    }

    Transform& Eye() const { return Find("Eye")->GetTransform(); }
    std::string LiveName() const { return Find<CameraBrain>("Eye")->GetLiveCamera()->GetName(); }
};

TEST_F(CameraRigTest, TheHighestPriorityIsLiveAndTheNewestAmongEquals) {
    Find("Close")->SetActive(true);
    Create<VirtualCamera>("Late");
    EXPECT_EQ(LiveName(), "Close");
    Find<VirtualCamera>("Close")->SetPriority(10);
    EXPECT_EQ(LiveName(), "Late");
    DestroyImmediate(Find("Late"));
    Find("Close")->SetActive(false);
    EXPECT_EQ(LiveName(), "Roam");
}

TEST_F(CameraRigTest, ItCutsToTheFirstViewAndBlendsToLaterOnesWithoutAJump) {
    EXPECT_THAT(Eye().GetPosition(), IsNear(Vec3(-10, 0, 0)));
    EXPECT_THAT(Eye().GetForward(), IsNear(Base::Right));

    Find("Close")->SetActive(true);
    Step(30);
    EXPECT_THAT(Eye().GetPosition(), IsNear(Base::Zero));
    EXPECT_NEAR(Find<Camera>("Eye")->GetOrthographicSize(), 12, 0.01f);

    Find("Close")->SetActive(false);
    EXPECT_FALSE(Find<CameraBrain>("Eye")->IsSettled()) << "a blend is due";
    Step();
    EXPECT_NEAR(Eye().GetPosition().x, 0, 0.02f);
    EXPECT_FALSE(Find<CameraBrain>("Eye")->IsSettled());
    Step(60);
    EXPECT_FALSE(Find<CameraBrain>("Eye")->IsBlending());
    EXPECT_TRUE(Find<CameraBrain>("Eye")->IsSettled());
    EXPECT_EQ(Find<Camera>("Eye")->GetOrthographicSize(), 20);
}

TEST_F(CameraRigTest, DampingLagsAlongTheTargetsOwnAxes) {
    Find<VirtualCamera>("Roam")->SetFollowDamping({0, 0, 1});
    Find("Focus")->GetTransform().SetPosition({10, 0, 10});
    Step(30);
    EXPECT_THAT(Eye().GetPosition(), IsNear(Vec3(-1, 0, 10)));
}

/// The field of view shows the width at the target, 10 away, however narrow or wide, and a width beyond the limits as
/// the limit.
TEST_F(CameraRigTest, FollowZoomFitsItsWidthWithinItsLimits) {
    const Handle<FollowZoom> zoom = Find("Roam")->AddComponent<FollowZoom>();
    zoom->SetDamping(0);
    zoom->SetMinimum(2);
    zoom->SetMaximum(30);
    const struct { float width, shown; } cases[] = {{20, 20}, {2, 2}, {4, 4}, {30, 30}, {1, 2}, {50, 30}};
    for (const auto& [width, shown] : cases) {
        SCOPED_TRACE(width);
        zoom->SetWidth(width);
        Step();
        EXPECT_NEAR(std::tan(glm::radians(Find<Camera>("Eye")->GetFieldOfView()) / 2) * 2 * 10, shown, 1e-4f);
    }
}

/// A world unit keeps its size against a canvas scaled from the same reference resolution and match: the lens is the
/// view of a screen of the reference's shape, and a screen of another shape shows more or less beside it, from the
/// frame in which the screen changes.
TEST_F(CameraRigTest, AReferenceResolutionFitsTheLensToTheScreensShape) {
    const Handle<Camera> camera = Find<Camera>("Eye");
    const Handle<CameraBrain> brain = Find<CameraBrain>("Eye");
    const auto shownHeight = [&] {
        return std::tan(glm::radians(camera->GetFieldOfView()) / 2) / std::tan(glm::radians(20.0f));
    };
    EXPECT_NEAR(shownHeight(), 1, 1e-5f);

    brain->SetReferenceResolution({540, 960});
    brain->SetMatchWidthOrHeight(0.75f);
    const struct {
        int width, height;
        float shown;
    } cases[] = {{540, 960, 1}, {1080, 1920, 1}, {1280, 720, 0.75f}, {1920, 1080, 0.75f}, {960, 960, 0.866f}};
    for (const auto& [width, height, shown] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Service<Screen>().SetSize(width, height);
        Step();
        EXPECT_NEAR(shownHeight(), shown, 1e-3f);
        EXPECT_NEAR(camera->GetOrthographicSize(), 20 * shown, 1e-2f);
        // The canvas of that screen: its height in units over the height of the world shown.
        const float canvasHeight =
            static_cast<float>(height) / CanvasScaler::MatchScale({width, height}, {540, 960}, 0.75f);
        EXPECT_NEAR(canvasHeight / shown, 960, 1);
    }
    brain->SetReferenceResolution({0, 0});
    Step();
    EXPECT_NEAR(shownHeight(), 1, 1e-5f);
}

/// Keeping the reference's width, a screen narrower than the reference shows as much of the world across as the
/// reference does, and more above and below; a wider one is shown by the match, down to the minimum height of the
/// canvas beside it. A virtual camera with a covered height fits what the reference shows between the canvas's
/// controls into the room that they leave on this screen, and never shows less of the width.
TEST_F(CameraRigTest, AKeptWidthAndACoveredHeightFitTheLensToANarrowerOrWiderScreen) {
    const Handle<Camera> camera = Find<Camera>("Eye");
    const Handle<CameraBrain> brain = Find<CameraBrain>("Eye");
    brain->SetReferenceResolution({540, 960});
    brain->SetMatchWidthOrHeight(0.75f);
    brain->SetKeepReferenceWidth(true);
    brain->SetMinimumHeight(720);
    const struct {
        int width, height;
        float roam, close;
    } cases[] = {
        {540, 960, 1, 1},
        {1080, 2400, 1.25f, 1.25f},
        {400, 1000, 1.406f, 1.406f},
        // The canvas is as high as the screen, and 430 of its 720 units are covered, against 430 of 960.
        {1280, 720, 0.75f, 1.371f},
        // Wider, the canvas keeps its minimum of 720 units, and the lens is as on 1280x720.
        {3000, 1000, 0.75f, 1.371f},
    };
    Find<VirtualCamera>("Close")->SetCoveredHeight(430);
    for (const auto& [width, height, roam, close] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Service<Screen>().SetSize(width, height);
        Find("Close")->SetActive(false);
        Step(70);
        EXPECT_NEAR(camera->GetOrthographicSize(), 20 * roam, 1e-2f);
        Find("Close")->SetActive(true);
        Step(70);
        EXPECT_NEAR(camera->GetOrthographicSize(), 4 * close, 1e-2f);
    }
}

/// A view that frames an object shows every vertex of it between the covered heights and clear of the sides: one that
/// already does is left as it is, one cut at a side is widened about its middle no further than it must, and one cut at
/// the top or bottom also rises or sinks, as little as it can.
TEST_F(CameraRigTest, AFramedObjectShowsWholeInTheRoomThatTheCoveredHeightLeaves) {
    Service<Screen>().SetSize(1000, 1000);
    const Handle<Camera> camera = Find<Camera>("Eye");
    const Handle<VirtualCamera> close = Find<VirtualCamera>("Close");
    close->SetCoveredHeight(200);
    close->SetCoveredBelow(150);
    const Handle<MeshRenderer> renderer = Create<MeshRenderer>("House");
    Transform& house = renderer->GetTransform();
    house.SetPosition({10, 0, 20});
    close->SetFramed(&house);
    const Handle<Mesh> mesh = Asset::Create<Mesh>();
    renderer->SetSharedMesh(mesh);
    // The room in pixels, 12 clear of the covered heights and of the sides, and half a pixel for rounding.
    const Base::Rect room = Base::Rect::FromMinMax({11.5f, 161.5f}, {988.5f, 938.5f});

    const struct {
        const char* name;
        std::vector<Vec3> vertices;
        bool isMoved;
    } cases[] = {
        {"in view", {{-2, -2, 0}, {2, 3, 0}}, false},
        {"cut at a side", {{-12, 0, 0}, {3, 1, 0}}, true},
        {"cut below", {{-1, -6, 0}, {1, 2, 0}}, true},
        {"cut above and at a side", {{-1, 0, 0}, {9, 7, 0}}, true},
    };
    for (const auto& [name, vertices, isMoved] : cases) {
        SCOPED_TRACE(name);
        mesh->SetVertices(vertices);
        Find("Close")->SetActive(true);
        Step(70);
        const int allocations = Testing::allocationCount;
        Step();
        EXPECT_EQ(Testing::allocationCount, allocations) << "framing in each frame allocates nothing";
        float nearestEdge = Base::Infinity;
        for (const Vec3& vertex : vertices) {
            const Base::Vec2 onScreen(camera->WorldToScreenPoint(house.TransformPoint(vertex)));
            EXPECT_TRUE(room.Contains(onScreen)) << onScreen.x << ", " << onScreen.y;
            nearestEdge = std::min({nearestEdge, onScreen.x - room.x, room.x + room.width - onScreen.x,
                                    onScreen.y - room.y, room.y + room.height - onScreen.y});
        }
        EXPECT_EQ(Eye().GetPosition().x, 10) << "never moved across";
        if (isMoved) {
            EXPECT_LT(nearestEdge, 1.5f) << "no further than it must";
        } else {
            EXPECT_THAT(Eye().GetPosition(), IsNear(Vec3(10, 0, 0)));
            EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 40);
        }
        Find("Close")->SetActive(false);
        Step(70);
    }
}

/// A point shows whole only on the screen, 12 clear of the covered heights at the bottom and top and of the sides, and
/// in front of the camera.
TEST_F(CameraRigTest, APointShowsWholeOnlyInTheRoomThatTheCoveredHeightLeaves) {
    Service<Screen>().SetSize(1000, 1000);
    Step();
    const Handle<Camera> camera = Find<Camera>("Eye");
    const Handle<CameraBrain> brain = Find<CameraBrain>("Eye");
    const struct {
        const char* name;
        Base::Vec2 pixel;
        float distance;
        bool isWhole;
    } cases[] = {
        {"in the middle", {500, 500}, 10, true},
        {"just clear of the covered height below", {500, 163}, 10, true},
        {"on the covered height below", {500, 155}, 10, false},
        {"just clear of the covered height above", {500, 937}, 10, true},
        {"on the covered height above", {500, 945}, 10, false},
        {"at the left side", {5, 500}, 10, false},
        {"at the right side", {995, 500}, 10, false},
        {"behind the camera", {500, 500}, -10, false},
    };
    for (const auto& [name, pixel, distance, isWhole] : cases) {
        SCOPED_TRACE(name);
        const Vec3 point = camera->ScreenToWorldPoint({pixel, distance});
        EXPECT_EQ(brain->ShowsWhole(std::span(&point, 1), 200, 150), isWhole);
    }
    const std::array<Vec3, 2> pair{camera->ScreenToWorldPoint({500, 500, 10}),
                                   camera->ScreenToWorldPoint({5, 500, 10})};
    EXPECT_FALSE(brain->ShowsWhole(pair, 200, 150)) << "all points must show";
}

TEST_F(CameraRigTest, PathsAnswerInWorldSpaceByDistanceOrWaypointAndClamp) {
    const Handle<SplinePath> path = Create<SplinePath>();
    EXPECT_THAT(path->GetPositionAtDistance(3), IsNear(Base::Zero));

    path->GetTransform().SetPosition({0, 1, 0});
    path->GetTransform().SetEulerAngles({0, 90, 0});
    path->SetWaypoints({{0, 0, 0}, {0, 0, 2.5f}}, {Base::Forward, Base::Forward});
    EXPECT_NEAR(path->GetLength(), 2.5f, 1e-4f);
    EXPECT_THAT(path->GetPositionAtDistance(0.5f), IsNear(Vec3(0.5f, 1, 0)));
    EXPECT_THAT(path->GetPositionAtDistance(-1), IsNear(Vec3(0, 1, 0)));
    EXPECT_THAT(path->GetPositionAtWaypoint(2), IsNear(Vec3(2.5f, 1, 0)));
    EXPECT_THAT(path->GetOrientationAtDistance(9) * Base::Forward, IsNear(Base::Right));
}

TEST_F(CameraRigTest, ACartKeepsItsSpeedRoundABendAndStopsAtTheEnd) {
    LoadObjects(R"([
        {"name": "Road", "components": {"SplinePath": {"waypoints": [[0, 0, 0], [0, 0, 12], [3, 0, 15], [9, 0, 15]]}}},
        {"name": "Tank", "components": {"SplineCart": {"path": "Road", "speed": 6}}}])");
    const Transform& tank = Find("Tank")->GetTransform();
    for (int frame = 0; frame < 200; ++frame) {
        const Vec3 before = tank.GetPosition();
        Step();
        ASSERT_NEAR(Base::Distance(before, tank.GetPosition()), 0.1f, 0.003f) << frame;
    }
    Step(60);
    EXPECT_EQ(Find<SplineCart>("Tank")->GetDistance(), Find<SplinePath>("Road")->GetLength());
    EXPECT_THAT(tank.GetPosition(), IsNear(Vec3(9, 0, 15)));
    EXPECT_THAT(tank.GetForward(), IsNear(Base::Right));
}

}  // namespace
}  // namespace Engine
