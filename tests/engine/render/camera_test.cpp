/*
 * Checks a camera's conversions between world, screen and clip space against each other, then
 * which camera counts as the main one and what a renderer reports as visible. The fixture fixes
 * the screen at 200 by 100, on which the expected pixels depend. No test captures a frame.
 */
#include "engine/render/camera.h"

#include "engine/core/machine/screen.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using Base::Vec3;

MATCHER_P(IsNear, expected, "") {
    return Base::Distance(arg, expected) < 0.01f;
}

class CameraTest : public Testing::EngineTest {
protected:
    CameraTest() { Shared<Screen>().SetSize(200, 100); }
};

TEST_F(CameraTest, PointsRaysAndTheMatrixAgreeInBothProjections) {
    // The camera looks along +x with its right towards -z. Its scale of 3 must not reach the view.
    const Handle<Camera> camera =
        LoadObject(R"({ "name": "Eye", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 3,
        "components": { "Camera": { "fieldOfView": 90, "orthographicSize": 5 } } })")
            ->GetComponent<Camera>();
    const Vec3 point(11, 4, -2);  // 10 ahead, 2 up and 5 to the right

    // In perspective, 90 degrees show 10 units up and 20 sideways at depth 10: x = 100 + 5/20 *
    // 100 = 125, y = 50 + 2/10 * 50 = 60. The orthographic half height of 5 gives 150 and 70. The
    // third number is the depth ahead of the camera.
    for (const auto& [orthographic, onScreen] : {std::pair(false, Vec3(125, 60, 10)), {true, Vec3(150, 70, 10)}}) {
        camera->SetOrthographic(orthographic);
        EXPECT_THAT(camera->WorldToScreenPoint(point), IsNear(onScreen));
        EXPECT_THAT(camera->ScreenToWorldPoint(onScreen), IsNear(point));

        const Base::Ray ray = camera->ScreenPointToRay(onScreen);
        EXPECT_THAT(ray.GetPoint(Base::Distance(ray.origin, point)), IsNear(point));

        // Dividing by w gives -1 to 1 on each axis; adding 1 and scaling by half the screen gives
        // pixels.
        const Base::Vec4 clip = camera->GetViewProjection() * Base::Vec4(point, 1);
        EXPECT_THAT((Base::Vec2(clip) / clip.w + 1.0f) * Base::Vec2(100, 50), IsNear(Base::Vec2(onScreen)));
    }
}

TEST_F(CameraTest, TheMainCameraIsTaggedAndEnabled) {
    Create<Camera>("Other");
    const Handle<Camera> camera = Create<Camera>();
    EXPECT_FALSE(Camera::GetMain());
    camera->GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::GetMain(), camera);
    camera->SetEnabled(false);
    EXPECT_FALSE(Camera::GetMain());
}

TEST_F(CameraTest, VisibilityFollowsBonesMasksAndActivationWithoutDrawing) {
    const Handle<Camera> camera = Create<Camera>();
    const Handle<Renderer> renderer =
        LoadObject(R"({ "name": "Body", "position": [0, 0, -10], "children": [{ "name": "Arm" }],
        "components": { "SkinnedMeshRenderer": { "model": { "shapes": [{ "box": 1, "bone": "Arm" }] } } } })")
            ->GetComponent<Renderer>();
    EXPECT_FALSE(renderer->IsVisible());

    // The box hangs on the arm, so moving that bone in front of the camera is enough, though the
    // body stays behind it.
    Find("Arm")->GetTransform().SetPosition({0, 0, 10});
    EXPECT_TRUE(renderer->IsVisible());
    camera->SetCullingMask(Layers::MaskOf(Layers::Ui));
    EXPECT_FALSE(renderer->IsVisible());
    camera->SetCullingMask(Layers::All);
    renderer->GetGameObject().SetActive(false);
    EXPECT_FALSE(renderer->IsVisible());
}

}  // namespace
}  // namespace Engine
