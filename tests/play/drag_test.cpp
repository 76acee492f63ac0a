#include <algorithm>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/camera/follow_zoom.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/machine/input.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/world/buildings/building.h"
#include "game/world/camera/drag_camera_controller.h"
#include "support/app/camp_run.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

struct Size {
    int width, height;

    Base::Vec2 Get() const { return {width, height}; }
    /// A point given in shares of the screen's shorter side, away from its middle, so that a stroke covers as much of
    /// the camp on a wide screen as on a tall one.
    Base::Vec2 At(Base::Vec2 share) const {
        return Get() * 0.5f + (share - 0.5f) * static_cast<float>(std::min(width, height));
    }
    std::string Name() const { return fmt::format("{}x{}", width, height); }
};

/// How far what was under the finger may end up from it, as a share of the drag.
constexpr float Slip = 0.05f;
constexpr int DragFrames = 30;

/// Where the ray through that point of the screen meets the ground.
Base::Vec3 GroundUnder(const Engine::Camera& camera, Base::Vec2 point) {
    const Base::Ray ray = camera.ScreenPointToRay(point);
    const std::optional<float> along = Base::Plane().Raycast(ray);
    if (!along) throw std::runtime_error(fmt::format("the ground is not under {}, {}", point.x, point.y));
    return ray.GetPoint(*along);
}

/// A finger that goes down, moves in even steps from one point to the other, and stays down there.
void DragAndHold(CampRun& run, Base::Vec2 from, Base::Vec2 to) {
    run.GetDriver().Play([&](Engine::Input& input) {
        input.QueueTouch(0, Engine::TouchPhase::Began, from);
        input.QueueFrameBreak();
        for (int frame = 1; frame <= DragFrames; ++frame) {
            input.QueueTouch(0, Engine::TouchPhase::Moved, glm::mix(from, to, static_cast<float>(frame) / DragFrames));
            input.QueueFrameBreak();
        }
    });
}

void Lift(CampRun& run, Base::Vec2 at) {
    run.GetDriver().Play([&](Engine::Input& input) { input.QueueTouch(0, Engine::TouchPhase::Ended, at); });
}

Engine::Handle<Game::DragCameraController> FindCameraController() {
    return Engine::GetScenes().FindComponents<Game::DragCameraController>().front();
}

/// Puts the camera's focus in the middle of the camp at once.
void CentreTheView(CampRun& run) {
    const auto controller = FindCameraController();
    controller->PanToTarget(controller->GetFollowPosition(), Base::Zero, 0, Game::DragCameraController::keepZoom);
    run.Must("wait 0.5");
}

/// Whether the camera's focus is well clear of the edges of the box that keeps it on the camp.
bool IsClearOfTheLimits(Base::Vec3 focus) {
    for (const auto& box : Engine::GetScenes().FindComponents<Engine::BoxCollider>()) {
        if (box->GetGameObject().GetName() != "Bounds") continue;
        const Base::Bounds bounds = box->GetBounds();
        const Base::Vec3 offset = glm::abs(focus - bounds.center);
        return offset.x < bounds.GetExtents().x - 1 && offset.z < bounds.GetExtents().z - 1;
    }
    throw std::runtime_error("the camp has no box for the camera");
}

/// On a tall phone and on wide screens, zoomed in or out, a drag in any direction moves the ground that was under the
/// finger along with it, as far as the finger went.
TEST(Drag, TheGroundUnderTheFingerStaysUnderIt) {
    // Around the middle of the screen, in shares of its shorter side, counted from the bottom left.
    struct Stroke {
        Base::Vec2 from, to;
    };
    const Stroke strokes[] = {
        {{0.5f, 0.5f}, {0.5f, 0.43f}}, {{0.5f, 0.5f}, {0.59f, 0.5f}}, {{0.6f, 0.4f}, {0.45f, 0.55f}}};
    for (const Size& size : {Size{540, 960}, Size{1280, 720}, Size{3000, 1000}}) {
        TemporaryFolder data;
        CampRun run(data.GetPath(), {.width = size.width, .height = size.height});
        run.Must("ready");
        for (const char* zoom : {"the start", "pinch 2", "pinch 0.25"}) {
            if (zoom != std::string_view("the start")) run.Must(zoom);
            run.Must("wait 1");
            for (const Stroke& stroke : strokes) {
                CentreTheView(run);
                const Base::Vec2 from = size.At(stroke.from);
                const Base::Vec2 to = size.At(stroke.to);
                SCOPED_TRACE(fmt::format("{} at a zoom of {} from {}, {} to {}, {}", size.Name(), zoom, from.x, from.y,
                                         to.x, to.y));
                const Base::Vec3 ground = GroundUnder(*Engine::Camera::GetMain(), from);
                DragAndHold(run, from, to);
                const Base::Vec2 shown(Engine::Camera::GetMain()->WorldToScreenPoint(ground));
                EXPECT_LT(Base::Distance(shown, to), Slip * Base::Distance(from, to))
                    << "the ground shows at " << shown.x << ", " << shown.y;
                EXPECT_TRUE(IsClearOfTheLimits(FindCameraController()->GetFollowPosition()))
                    << "the drag went as far as it was let";
                Lift(run, to);
                run.Must("wait 2");
            }
        }
        EXPECT_EQ(run.GetErrorCount(), 0);
    }
}

/// How many of the camp's buildings stand well inside the screen.
int CountBuildingsInView(const Size& size) {
    const auto camera = Engine::Camera::GetMain();
    const Base::Vec2 margin = 0.1f * size.Get();
    const Base::Rect inside = Base::Rect::FromMinMax(margin, size.Get() - margin);
    int count = 0;
    for (const auto& building : Engine::GetScenes().FindComponents<Game::Building>()) {
        const Base::Vec3 onScreen = camera->WorldToScreenPoint(building->GetTransform().GetPosition());
        if (onScreen.z > 0 && inside.Contains(Base::Vec2(onScreen))) ++count;
    }
    return count;
}

/// However hard the view is dragged from the middle of the camp, towards a corner of the screen or along one of its
/// edges, zoomed right in or right out, at any shape of screen, some of the camp's buildings stay in view.
TEST(Drag, TheViewStaysOnTheCampHoweverFarItIsDragged) {
    // Where the view goes: the finger moves the other way.
    struct Direction {
        const char* name;
        Base::Vec2 towards;
    };
    const Direction directions[] = {{"left", {-1, 0}},       {"right", {1, 0}},      {"up", {0, 1}},
                                    {"down", {0, -1}},       {"up left", {-1, 1}},   {"up right", {1, 1}},
                                    {"down left", {-1, -1}}, {"down right", {1, -1}}};
    for (const Size& size : {Size{540, 960}, Size{1080, 2400}, Size{1280, 720}, Size{3000, 1000}}) {
        for (const char* zoom : {"pinch 4", "pinch 0.25"}) {
            TemporaryFolder data;
            CampRun run(data.GetPath(), {.width = size.width, .height = size.height});
            run.Must("ready");
            run.Must(zoom);
            run.Must(zoom);
            for (const Direction& direction : directions) {
                SCOPED_TRACE(fmt::format("{} after {} twice, towards the {}", size.Name(), zoom, direction.name));
                CentreTheView(run);
                // Three tenths of the screen each way from a point a little below the middle, clear of the counter.
                const Base::Vec2 middle = Base::Vec2(0.5f, 0.4f) * size.Get();
                const Base::Vec2 reach = 0.3f * direction.towards * size.Get();
                for (int drag = 0; drag < 6; ++drag) {
                    const Base::Vec2 from = middle + reach;
                    const Base::Vec2 to = middle - reach;
                    const float height = size.Get().y;
                    run.Must(fmt::format("drag {} {} {} {} 0.3", from.x, height - from.y, to.x, height - to.y));
                }
                run.Must("wait 2");
                EXPECT_GT(Base::Magnitude(FindCameraController()->GetFollowPosition()), 10)
                    << "the drags moved the view";
                EXPECT_GE(CountBuildingsInView(size), 1);
            }
            EXPECT_EQ(run.GetErrorCount(), 0);
        }
    }
}

/// Pinching in as far as it goes brings the view down to the least width of the zoom, where a pair of the camp's
/// buildings fills the screen that showed most of the camp at the start, at every shape of screen.
TEST(Drag, PinchingRightInShowsTheZoomsLeastWidth) {
    for (const Size& size : {Size{540, 960}, Size{1080, 2400}, Size{1280, 720}}) {
        SCOPED_TRACE(size.Name());
        TemporaryFolder data;
        CampRun run(data.GetPath(), {.width = size.width, .height = size.height});
        run.Must("ready");
        const int atTheStart = CountBuildingsInView(size);
        for (int pinch = 0; pinch < 6; ++pinch) run.Must("pinch 1.5");
        run.Must("wait 2");

        const auto controller = FindCameraController();
        const auto& zoom = *controller->GetComponent<Engine::FollowZoom>();
        ASSERT_EQ(controller->GetZoomLevel(), zoom.GetMinimum()) << "the pinches went as far as the zoom lets them";
        const auto& camera = *controller->GetComponent<Engine::VirtualCamera>();
        const float distance = Base::Distance(camera.GetTransform().GetPosition(), controller->GetFollowPosition());
        const float shown = 2 * distance * std::tan(glm::radians(camera.GetLens().fieldOfView) / 2);
        EXPECT_NEAR(shown, zoom.GetMinimum(), 0.01f * zoom.GetMinimum());
        EXPECT_GE(atTheStart, 6);
        EXPECT_LE(CountBuildingsInView(size), 2) << atTheStart << " at the start";
        EXPECT_EQ(run.GetErrorCount(), 0);
    }
}

}  // namespace
}  // namespace Testing
