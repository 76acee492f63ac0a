/*
 * Plays finger input and pan or follow requests against a DragCameraController in a small scene
 * and checks where the view ends up. Build makes the scene for a screen size, a zoom width and an
 * optional limit; it must come first in a test, because it also fills the handles that the checks
 * use. The tests then call Press, MoveTo and Release or the controller itself, let frames pass,
 * and read the view's place from the Follow object.
 */
#include <cmath>

#include "engine/camera/follow_zoom.h"
#include "engine/core/machine/screen.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/world/camera/drag_camera_controller.h"
#include "game/world/register_types.h"
#include "support/engine/engine_test.h"

namespace Testing {
namespace {

/// A camera that looks straight down from 30 m onto a wide floor, a 20 m box that the view must stay in, and a panel
/// over the bottom quarter of the screen.
class DragCameraTest : public EngineTest {
protected:
    // Registration has to come before Build, whose JSON names components such as
    // DragCameraController.
    DragCameraTest() { Game::RegisterWorldTypes(Base::GetTypes()); }

    // controllerFields is pasted straight after the limitCollider value, so a non-empty one must
    // begin with a comma. The touchLayer mask 256 is 1 << 8, which takes in the Floor's layer 8
    // and leaves out the Limits box on layer 9.
    void Build(int width, int height, const std::string& controllerFields = "", float zoomWidth = 50,
               bool limited = true) {
        Engine::Service<Engine::Screen>().SetSize(width, height);
        LoadObjects(R"([
            { "name": "Main Camera", "tag": "MainCamera", "components": { "Camera": {}, "CameraBrain": {} } },
            { "name": "Follow" },
            { "name": "Rig", "rotation": [90, 0, 0], "components": {
                "VirtualCamera": { "follow": "Follow", "followOffset": [0, 30, 0],
                                   "lens": { "orthographicSize": )" +
                    std::to_string(zoomWidth) + R"( } },
                "FollowZoom": { "minimum": 4, "maximum": 100 },
                "DragCameraController": { "touchLayer": 256, "limitCollider": )" +
                    (limited ? R"("Limits")" : "null") + controllerFields + R"( } } },
            { "name": "Floor", "layer": 8, "position": [0, -0.5, 0],
              "components": { "BoxCollider": { "size": [400, 1, 400] } } },
            { "name": "Limits", "layer": 9, "components": { "BoxCollider": { "size": [20, 1, 20] } } },
            { "name": "Events", "components": { "EventSystem": {}, "StandaloneInputModule": {} } },
            { "name": "Canvas", "components": { "Canvas": {}, "GraphicRaycaster": {} }, "children": [
                { "name": "Panel", "components": {
                    "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 0.25], "sizeDelta": [0, 0] },
                    "Image": {} } }] }])");
        camera = Find<Game::DragCameraController>("Rig");
        follow = Find("Follow");
        Step(2);
    }

    // The controller moves Follow and the virtual camera hangs 30 above it, so this is the ground
    // point the view is centred on, without the camera's height.
    Base::Vec3 FollowPosition() const { return follow->GetTransform().GetPosition(); }

    Engine::Handle<Game::DragCameraController> camera;
    Engine::Handle<Engine::GameObject> follow;
};

TEST_F(DragCameraTest, ADragPullsTheGroundAlongAndTheViewCoastsToAStopInsideItsBox) {
    Build(540, 960);
    Press({270, 480});
    for (int step = 1; step <= 3; ++step) MoveTo({270.0f + 20.0f * static_cast<float>(step), 480});
    const float dragged = FollowPosition().x;
    EXPECT_LT(dragged, -0.5f) << "moving the finger right brings the ground to the right";
    Release({330, 480});
    StepSeconds(1);
    const float coasted = FollowPosition().x;
    EXPECT_LT(coasted, dragged);
    StepSeconds(1);
    EXPECT_NEAR(FollowPosition().x, coasted, 1e-3) << "the coasting has died away";
    EXPECT_FLOAT_EQ(FollowPosition().y, 0);

    // However far it is dragged, it stays within the box.
    Press({100, 480});
    for (int step = 1; step <= 20; ++step) MoveTo({100.0f + 20.0f * static_cast<float>(step), 480});
    Release({500, 480});
    StepSeconds(2);
    // The finger goes 400 pixels to the right, which pushes the view to the edge of the box at -20
    // / 2 = -10. It does not move up or down, so z keeps its 0.
    EXPECT_NEAR(FollowPosition().x, -10, 1e-4);
    EXPECT_NEAR(FollowPosition().z, 0, 1e-4);
}

TEST_F(DragCameraTest, ADragThatBeginsOnThePanelIsNotTheCamerasEvenOffIt) {
    Build(540, 960);
    Press({270, 100});
    // The panel covers 0.25 * 960 = 240 pixels from the bottom. The press at 100 is on it, and the
    // third move, to 250, is already off it.
    for (int step = 1; step <= 10; ++step)
        MoveTo({270.0f + 20.0f * static_cast<float>(step), 100.0f + 50.0f * static_cast<float>(step)});
    Release({470, 600});
    StepSeconds(0.5);
    // An exact zero, half a second after the release, rules out a coast as well as a drag.
    EXPECT_EQ(FollowPosition(), Base::Zero);

    Press({270, 600});
    MoveTo({300, 600});
    EXPECT_NE(FollowPosition(), Base::Zero) << "one that begins off it is";
}

// There is no limit box here, since its edge would stop a view whose speed kept growing and so
// hide the growth.
TEST_F(DragCameraTest, CoastingOnAWideScreenSlowsDownToo) {
    // The forward speed used to grow by the aspect each frame, which is over 1 in landscape.
    Build(960, 540, R"(, "useRaycasting": false)", 50, false);
    Press({480, 270});
    for (int step = 1; step <= 3; ++step) MoveTo({480, 270.0f + 10.0f * static_cast<float>(step)});
    Release({480, 300});
    const float released = FollowPosition().z;
    Step();
    const float firstStep = std::abs(FollowPosition().z - released);
    EXPECT_GT(firstStep, 0);
    StepSeconds(2);
    const float settled = FollowPosition().z;
    Step();
    EXPECT_TRUE(std::isfinite(settled));
    // A frame after two seconds must move the view by less than a thousandth of what the first
    // frame did, so a speed that merely stays level fails too.
    EXPECT_LT(std::abs(FollowPosition().z - settled), firstStep * 1e-3);
}

TEST_F(DragCameraTest, ADragInFramesThatTakeNoTimeLeavesNothingToCoastOn) {
    Build(540, 960);
    // Frames now have no length, so distance over time gives no usable speed for the release to
    // coast on.
    Engine::Time::SetTimeScale(0);
    Press({270, 480});
    for (int step = 1; step <= 3; ++step) MoveTo({270.0f + 20.0f * static_cast<float>(step), 480});
    Release({330, 480});
    const Base::Vec3 dragged = FollowPosition();
    EXPECT_LT(dragged.x, -0.5f) << "the drag itself still moves the view";

    // Time runs again after the release, so that any speed left over would now show as movement.
    Engine::Time::SetTimeScale(1);
    StepSeconds(1);
    EXPECT_EQ(FollowPosition(), dragged);
}

TEST_F(DragCameraTest, APinchChangesTheZoomAndTellsWhenRingsAreWorthShowing) {
    Build(540, 960, "", 69);
    int changes = 0;
    camera->ZoomLevelChanged.Add(&*camera, [&] { ++changes; });
    ASSERT_FLOAT_EQ(camera->GetZoomLevel(), 69);
    EXPECT_TRUE(camera->GetShowProgressMeters());

    Press({170, 480}, 0);
    Press({370, 480}, 1);
    // Fingers that come together by a screen width change the width by the sensitivity, 40: 27 pixels make 2.
    MoveTo({343, 480}, 1);
    EXPECT_NEAR(camera->GetZoomLevel(), 71, 1e-3);
    EXPECT_FALSE(camera->GetShowProgressMeters());
    EXPECT_EQ(changes, 1);
    // The fingers come 54 pixels closer, and 54 / 540 * 40 = 4 takes the width from 71 to 75. The
    // count stays at 1 because the meters were hidden already: the signal goes with that flag, not
    // with each new width.
    MoveTo({289, 480}, 1);
    EXPECT_NEAR(camera->GetZoomLevel(), 75, 1e-3);
    EXPECT_EQ(changes, 1);

    // Far apart, the width stops at the zoom's minimum.
    MoveTo({540, 480}, 1);
    // The gap grows from 119 to 540 pixels in all, so at the same rate the width falls by about
    // 31, back below the point where the meters hide. That makes the second change.
    MoveTo({0, 480}, 0);
    MoveTo({540, 480}, 1);
    EXPECT_GE(camera->GetZoomLevel(), 4);
    EXPECT_LT(camera->GetZoomLevel(), 75);
    EXPECT_EQ(changes, 2);
}

TEST_F(DragCameraTest, APanGlidesWithInputOffAndDropsAnyOtherAskedForMeanwhile) {
    Build(540, 960, "", 50, false);
    int done = 0;
    // A zoom of -1 keeps the current width. With no duration the callback has run before the call
    // returns, so no frame is needed before the checks.
    camera->PanToTarget(FollowPosition(), {5, 0, 5}, 0, -1, [&] { ++done; });
    EXPECT_EQ(done, 1) << "a pan without duration ends at once";
    EXPECT_EQ(FollowPosition(), Base::Vec3(5, 0, 5));
    EXPECT_FLOAT_EQ(camera->GetZoomLevel(), 50);

    camera->PanToTarget(FollowPosition(), {-5, 0, 0}, 1, 20, [&] { ++done; });
    // This callback would add 10, so the total of 2 further down proves that the request was
    // dropped.
    camera->PanToTarget(FollowPosition(), {100, 0, 100}, 0, -1, [&] { done += 10; });
    EXPECT_TRUE(camera->IsPanning());
    EXPECT_FALSE(camera->GetInputEnabled());
    StepSeconds(0.5);
    EXPECT_GT(FollowPosition().x, -5);
    EXPECT_LT(FollowPosition().x, 5);
    StepSeconds(0.6);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(camera->IsPanning());
    EXPECT_EQ(FollowPosition(), Base::Vec3(-5, 0, 0));
    EXPECT_FLOAT_EQ(camera->GetZoomLevel(), 20);
    EXPECT_TRUE(camera->GetInputEnabled());

    // Input that was off before the pan stays off after it.
    camera->SetInputEnabled(false);
    camera->PanToTarget(FollowPosition(), {0, 0, 0}, 0.2f, -1);
    StepSeconds(0.5);
    EXPECT_FALSE(camera->GetInputEnabled());
}

TEST_F(DragCameraTest, AFollowedObjectDrawsTheViewPastItsBoxUntilTheFollowStops) {
    Build(540, 960);
    const auto target = Engine::GameObject::Create("Jeep");
    target->GetTransform().SetPosition({30, 0, 0});
    camera->FollowTransform(&target->GetTransform(), 0.5f, false);
    EXPECT_TRUE(camera->IsPanning());
    StepSeconds(0.6);
    EXPECT_NEAR(FollowPosition().x, 30, 1e-3) << "a pan first, and then the follow";

    target->GetTransform().SetPosition({40, 0, 0});
    StepSeconds(1);
    EXPECT_NEAR(FollowPosition().x, 40, 0.01);
    // Limits stands at the origin, so a switch to it would draw x from 40 towards 0.
    camera->FollowTransform(&Find("Limits")->GetTransform(), false);
    StepSeconds(0.5);
    EXPECT_NEAR(FollowPosition().x, 40, 0.01) << "one follow does not replace another unless asked to";

    camera->StopFollowing();
    Step();
    EXPECT_NEAR(FollowPosition().x, 10, 1e-4) << "without it, the box holds again";
}

}  // namespace
}  // namespace Testing
