// Camera helpers for scenes that place them: the sphere rig, and the horizontal view in horizontal_view.h. The camp's
// scenes place none; its camera is the drag camera.
#pragma once

#include "engine/render/camera.h"
#include "framework/runtime/objects/vantle_behaviour.h"
#include "framework/utilities/camera/camera_proxies.h"

namespace Engine {
class Animator;
}

namespace Quorbit::CameraManagement {

/// A rig around a camera that sits on a sphere about a pivot and looks at it. Without a camera at or below it, the rig
/// makes one on a child "main_camera".
class SphericalCameraControl : public VantleBehaviour,
                               public ISphericalCameraControlProxy,
                               public IAnimatableCameraProxy {
public:
    static void Describe(Base::TypeBuilder<SphericalCameraControl>& type);

    /// The point from which looking along the direction passes through the pivot at that distance.
    static Base::Vec3 CalculatePositionOnSphere(Base::Vec3 pivotPosition, Maths::Normal lookAtDirection,
                                                float sphereRadius);

    void MarkAsMain();
    void MarkAsAnimatable();
    Engine::Handle<Engine::Animator> GetAnimator() const { return animator; }

    void SetHDREnabled(bool enabled);
    void SetMSAAEnabled(bool enabled);
    void SetOcclusionCullingEnabled(bool enabled);
    Engine::DepthTextureMode GetDepthTextureMode() const;
    void SetDepthTextureMode(Engine::DepthTextureMode value);

    void UpdateCamera(Base::Vec3 pivotPosition, Maths::Normal lookAtDirection, float sphereRadius) override;
    void UpdateCamera(Base::Vec3 pivotPosition, Maths::Normal lookAtDirection, float sphereRadius,
                      Maths::Angle fieldOfview) override;
    void UpdateCamera(Base::Vec3 position, Base::Quat rotation) override;
    void UpdateCamera(Base::Vec3 position, Base::Quat rotation, Maths::Angle fieldOfView) override;

    Engine::Handle<Engine::Camera> GetCameraComponent() const override { return mainCamera; }
    /// The rig's, not the camera child's.
    Base::Vec3 GetCameraPosition() const override;
    Base::Quat GetCameraRotation() const override;
    Maths::Angle GetCameraFieldOfView() const override;
    void CopyFromCamera(const Engine::Camera& otherCamera) override;
    Base::Vec3 WorldToViewportPoint(Base::Vec3 worldSpace) const override;
    Base::Vec3 ViewportToWorldPoint(Base::Vec3 viewportSpace) const override;
    Base::Vec3 WorldSpaceToLocalSpace(Base::Vec3 worldSpace) const override;
    Base::Vec3 LocalSpaceToWorldSpace(Base::Vec3 localSpace) const override;
    Base::Vec3 WorldSpaceToScreenSpace(Base::Vec3 worldSpace) const override;
    Base::Vec3 ScreenSpaceToWorldSpace(Base::Vec3 screenSpace) const override;
    /// These throw the normal's length error when the camera's object scales directions.
    Maths::Normal WorldSpaceToLocalSpace(Maths::Normal worldSpace) const override;
    Maths::Normal LocalSpaceToWorldSpace(Maths::Normal localSpace) const override;
    Base::Ray ScreenPointToRay(Base::Vec2 screenSpace) const override;

    // These need an animator, found on the camera's object or added by MarkAsAnimatable.
    void SetRuntimeAnimatorController(Engine::Handle<Engine::AnimatorController> controller) override;
    void SetAnimationTrigger(std::string_view id) override;
    void SetAnimationValue(std::string_view id, bool value) override;
    void SetAnimationValue(std::string_view id, float value) override;
    void SetAnimationValue(std::string_view id, int value) override;

protected:
    void Awake() override;

private:
    Engine::Camera& GetCamera() const;
    Engine::Animator& GetAnimatorOrThrow() const;

    Engine::Handle<Engine::Camera> mainCamera;
    Engine::Handle<Engine::Animator> animator;
};

}  // namespace Quorbit::CameraManagement
