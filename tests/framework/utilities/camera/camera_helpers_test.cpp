/*
 * Tests a spherical camera rig and the components that hold a camera's horizontal view steady. The
 * rig uses a camera found among its children or makes one, then places it from a pivot, a
 * direction and a distance. The horizontal components work out the vertical field of view or
 * orthographic size from the screen's shape, so a new screen size takes effect with the next Step.
 */
#include "engine/animation/animator.h"
#include "engine/core/machine/screen.h"
#include "engine/render/camera.h"
#include "framework/utilities/camera/horizontal_view.h"
#include "framework/utilities/camera/spherical_camera_control.h"
#include "support/base/maths_matchers.h"
#include "support/framework/framework_test.h"

namespace Quorbit::CameraManagement {
namespace {

using Base::Vec3;
using Maths::Normal;
using Testing::IsNear;
using CameraHelpersTest = Testing::FrameworkTest;

TEST_F(CameraHelpersTest, ARigWithoutACameraMakesOneChildCamera) {
    const auto rig = Create<SphericalCameraControl>("Rig");
    Step();
    ASSERT_EQ(rig->GetGameObject().GetChildCount(), 1);
    const Engine::GameObject& child = rig->GetGameObject().GetChild(0);
    EXPECT_EQ(child.GetName(), "main_camera");
    EXPECT_EQ(rig->GetCameraComponent(), child.GetComponent<Engine::Camera>());
    EXPECT_FALSE(child.GetComponent<Engine::Animator>());
    // The camera that the rig makes has no Animator, so a trigger has nowhere to go until
    // MarkAsAnimatable adds one.
    EXPECT_THROW(rig->SetAnimationTrigger("Go"), Base::NullReferenceError);
    rig->MarkAsAnimatable();
    EXPECT_EQ(rig->GetAnimator(), child.GetComponent<Engine::Animator>());
    rig->MarkAsMain();
    EXPECT_EQ(Engine::Camera::GetMain(), rig->GetCameraComponent());
}

TEST_F(CameraHelpersTest, ARigLooksAtItsPivotFromTheSphereAndKeepsTheSwitchesItIsGiven) {
    LoadObject(R"({ "name": "Rig", "components": { "SphericalCameraControl": {} },
        "children": [{ "name": "Eye", "components": { "Camera": {}, "Animator": {} } }] })");
    const auto rig = Find<SphericalCameraControl>("Rig");
    // The child's own camera and animator are taken over; none are made.
    EXPECT_EQ(rig->GetAnimator(), Find<Engine::Animator>("Eye"));
    rig->UpdateCamera(Vec3(0), Normal::forward, 10, Maths::Angle::FromDegrees(30));
    // The camera sits 10 behind the pivot, against the given direction, and looks along it: 0 - 10
    // * forward.
    EXPECT_THAT(rig->GetCameraPosition(), IsNear(Vec3(0, 0, -10)));
    EXPECT_THAT(rig->GetTransform().GetForward(), IsNear(Base::Forward));
    EXPECT_NEAR(rig->GetCameraFieldOfView().ToDegrees(), 30, 1e-4f);
    // The point is one up and, seen from the camera at z -10, ten ahead.
    EXPECT_THAT(rig->WorldSpaceToLocalSpace(Vec3(0, 1, 0)), IsNear(Vec3(0, 1, 10)));
    // A Normal is a direction, so the camera's position does not enter into it.
    EXPECT_EQ(rig->LocalSpaceToWorldSpace(Normal::up), Normal::up);

    Engine::Camera& camera = *rig->GetCameraComponent();
    // On, off and on again, so that each switch is seen to change in both directions whatever its
    // first value was.
    for (const bool enabled : {true, false, true}) {
        rig->SetHDREnabled(enabled);
        rig->SetMSAAEnabled(enabled);
        rig->SetOcclusionCullingEnabled(enabled);
        EXPECT_EQ(camera.AllowsHdr(), enabled);
        EXPECT_EQ(camera.AllowsMsaa(), enabled);
        EXPECT_EQ(camera.UsesOcclusionCulling(), enabled);
    }

    // A scale of two would stretch a unit direction to length two, which a Normal cannot hold, so
    // the conversion throws.
    Find("Eye")->GetTransform().SetLocalScale(Vec3(2));
    EXPECT_THROW((void)rig->LocalSpaceToWorldSpace(Normal::up), Base::ArgumentOutOfRangeError);
}

TEST_F(CameraHelpersTest, TheHorizontalViewStaysWhateverTheScreensShape) {
    LoadObject(R"({ "name": "Eye", "components": { "Camera": {}, "HorizontalFov": {}, "HorizontalSize": {} } })");
    const auto camera = Find<Engine::Camera>("Eye");
    struct Case {
        int width, height;
        float fieldOfView, orthographicSize;
    };
    // Both rows keep the same width. At 16:9 a half-width of 5 gives 5 * 1080 / 1920 = 2.8125, and
    // upright 5 * 1920 / 1080 = 8.889. The angles match 45 degrees across: tan(22.5) divided by
    // 1.778 is tan(13.1), hence 26.2.
    for (const Case& c : {Case{1920, 1080, 26.2f, 2.8125f}, Case{1080, 1920, 72.7f, 8.889f}}) {
        Engine::Shared<Engine::Screen>().SetSize(c.width, c.height);
        Step();
        EXPECT_NEAR(camera->GetFieldOfView(), c.fieldOfView, 0.1f) << c.width;
        EXPECT_NEAR(camera->GetOrthographicSize(), c.orthographicSize, 0.01f) << c.width;
    }
    const auto lonely = Create<HorizontalFov>();
    Step();
    // Without a Camera beside it the component switches itself off.
    EXPECT_FALSE(lonely->IsEnabled());
}

}  // namespace
}  // namespace Quorbit::CameraManagement
