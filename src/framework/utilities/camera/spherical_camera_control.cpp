#include "framework/utilities/camera/spherical_camera_control.h"

#include "base/errors.h"
#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"

namespace Quorbit::CameraManagement {

using Base::Vec3;

void SphericalCameraControl::Describe(Base::TypeBuilder<SphericalCameraControl>& type) {
    type.Extends<VantleBehaviour>()
        .Field("mainCamera", &SphericalCameraControl::mainCamera)
        .Field("animator", &SphericalCameraControl::animator)
        .Method("MarkAsMain", &SphericalCameraControl::MarkAsMain)
        .Method("MarkAsAnimatable", &SphericalCameraControl::MarkAsAnimatable);
}

void SphericalCameraControl::Awake() {
    VantleBehaviour::Awake();
    mainCamera = GetComponentInChildren<Engine::Camera>(Engine::Inactive::Include);
    if (!mainCamera) {
        const auto child = Hierarchy::HierarchyHelper::CreateGameObject(
            "main_camera", Engine::Handle<Engine::GameObject>(&GetGameObject()));
        mainCamera = child->AddComponent<Engine::Camera>();
        animator = {};
    } else {
        animator = mainCamera->GetComponent<Engine::Animator>();
    }
}

Engine::Camera& SphericalCameraControl::GetCamera() const {
    if (!mainCamera) throw Base::NullReferenceError("The camera rig {} has no camera", GetPath());
    return *mainCamera;
}

Engine::Animator& SphericalCameraControl::GetAnimatorOrThrow() const {
    if (!animator) throw Base::NullReferenceError("The camera rig {} has no animator", GetPath());
    return *animator;
}

Vec3 SphericalCameraControl::CalculatePositionOnSphere(Vec3 pivotPosition, Maths::Normal lookAtDirection,
                                                       float sphereRadius) {
    return pivotPosition - lookAtDirection * sphereRadius;
}

void SphericalCameraControl::MarkAsMain() {
    GetCamera().GetGameObject().SetTag(std::string(Engine::Camera::MainTag));
}

void SphericalCameraControl::MarkAsAnimatable() {
    animator = GetCamera().GetGameObject().AddComponent<Engine::Animator>();
}

void SphericalCameraControl::SetHDREnabled(bool enabled) {
    GetCamera().SetAllowHdr(enabled);
}

void SphericalCameraControl::SetMSAAEnabled(bool enabled) {
    GetCamera().SetAllowMsaa(enabled);
}

void SphericalCameraControl::SetOcclusionCullingEnabled(bool enabled) {
    GetCamera().SetUseOcclusionCulling(enabled);
}

Engine::DepthTextureMode SphericalCameraControl::GetDepthTextureMode() const {
    return GetCamera().GetDepthTextureMode();
}

void SphericalCameraControl::SetDepthTextureMode(Engine::DepthTextureMode value) {
    GetCamera().SetDepthTextureMode(value);
}

void SphericalCameraControl::UpdateCamera(Vec3 pivotPosition, Maths::Normal lookAtDirection, float sphereRadius) {
    GetTransform().SetRotation(Base::LookRotation(lookAtDirection, Base::Up));
    GetTransform().SetPosition(CalculatePositionOnSphere(pivotPosition, lookAtDirection, sphereRadius));
}

void SphericalCameraControl::UpdateCamera(Vec3 pivotPosition, Maths::Normal lookAtDirection, float sphereRadius,
                                          Maths::Angle fieldOfview) {
    UpdateCamera(pivotPosition, lookAtDirection, sphereRadius);
    GetCamera().SetFieldOfView(fieldOfview.ToDegrees());
}

void SphericalCameraControl::UpdateCamera(Vec3 position, Base::Quat rotation) {
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(rotation);
}

void SphericalCameraControl::UpdateCamera(Vec3 position, Base::Quat rotation, Maths::Angle fieldOfView) {
    UpdateCamera(position, rotation);
    GetCamera().SetFieldOfView(fieldOfView.ToDegrees());
}

Vec3 SphericalCameraControl::GetCameraPosition() const {
    return GetTransform().GetPosition();
}

Base::Quat SphericalCameraControl::GetCameraRotation() const {
    return GetTransform().GetRotation();
}

Maths::Angle SphericalCameraControl::GetCameraFieldOfView() const {
    return Maths::Angle::FromDegrees(GetCamera().GetFieldOfView());
}

void SphericalCameraControl::CopyFromCamera(const Engine::Camera& otherCamera) {
    const Engine::Transform& other = otherCamera.GetTransform();
    UpdateCamera(other.GetPosition(), other.GetRotation(), Maths::Angle::FromDegrees(otherCamera.GetFieldOfView()));
}

Vec3 SphericalCameraControl::WorldToViewportPoint(Vec3 worldSpace) const {
    return GetCamera().WorldToViewportPoint(worldSpace);
}

Vec3 SphericalCameraControl::ViewportToWorldPoint(Vec3 viewportSpace) const {
    return GetCamera().ViewportToWorldPoint(viewportSpace);
}

Vec3 SphericalCameraControl::WorldSpaceToLocalSpace(Vec3 worldSpace) const {
    return GetCamera().GetTransform().InverseTransformPoint(worldSpace);
}

Vec3 SphericalCameraControl::LocalSpaceToWorldSpace(Vec3 localSpace) const {
    return GetCamera().GetTransform().TransformPoint(localSpace);
}

Vec3 SphericalCameraControl::WorldSpaceToScreenSpace(Vec3 worldSpace) const {
    return GetCamera().WorldToScreenPoint(worldSpace);
}

Vec3 SphericalCameraControl::ScreenSpaceToWorldSpace(Vec3 screenSpace) const {
    return GetCamera().ScreenToWorldPoint(screenSpace);
}

Maths::Normal SphericalCameraControl::WorldSpaceToLocalSpace(Maths::Normal worldSpace) const {
    const glm::mat3 toLocal = glm::inverse(glm::mat3(GetCamera().GetTransform().GetLocalToWorld()));
    return Maths::Normal::FromNormalisedVector(toLocal * worldSpace.ToVector3());
}

Maths::Normal SphericalCameraControl::LocalSpaceToWorldSpace(Maths::Normal localSpace) const {
    const glm::mat3 toWorld(GetCamera().GetTransform().GetLocalToWorld());
    return Maths::Normal::FromNormalisedVector(toWorld * localSpace.ToVector3());
}

Base::Ray SphericalCameraControl::ScreenPointToRay(Base::Vec2 screenSpace) const {
    return GetCamera().ScreenPointToRay(screenSpace);
}

void SphericalCameraControl::SetRuntimeAnimatorController(Engine::Handle<Engine::AnimatorController> controller) {
    GetAnimatorOrThrow().SetController(controller);
}

void SphericalCameraControl::SetAnimationTrigger(std::string_view id) {
    GetAnimatorOrThrow().SetTrigger(id);
}

void SphericalCameraControl::SetAnimationValue(std::string_view id, bool value) {
    GetAnimatorOrThrow().SetBool(id, value);
}

void SphericalCameraControl::SetAnimationValue(std::string_view id, float value) {
    GetAnimatorOrThrow().SetFloat(id, value);
}

void SphericalCameraControl::SetAnimationValue(std::string_view id, int value) {
    GetAnimatorOrThrow().SetInteger(id, value);
}

}  // namespace Quorbit::CameraManagement
