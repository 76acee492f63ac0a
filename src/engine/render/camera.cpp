/*
 * Converts between world, viewport and screen coordinates, and registers cameras with the shared
 * scene, where GetMain looks for them. Viewport coordinates run from 0 to 1 across the camera's
 * pixel rectangle, with z as the depth along its forward axis. The projection matrix, the point
 * conversions and the perspective rays all take the view's extent from GetHalfSizeAt, so a change
 * there moves them together.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/machine/screen.h"
#include "engine/core/transform.h"
#include "engine/render/graphics.h"
#include "engine/render/render_scene.h"
#include "engine/render/texture.h"

namespace Engine {

namespace {

constexpr float NarrowestFieldOfView = 1e-3f;
constexpr float WidestFieldOfView = 179.0f;
constexpr float FarthestViewportEdge = 100.0f;

}  // namespace

void Camera::Describe(Base::TypeBuilder<Camera>& type) {
    type.Extends<Component>()
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("viewportRect", &Camera::viewportRect)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("allowMsaa", &Camera::allowMsaa)
        .Field("allowHdr", &Camera::allowHdr)
        .Field("useOcclusionCulling", &Camera::useOcclusionCulling)
        .Field("depthTextureMode", &Camera::depthTextureMode);
}

Handle<Camera> Camera::GetMain() {
    Camera* main = nullptr;
    Shared<RenderScene>().cameras.ForEach([&](Camera& camera) {
        // The walk goes on after a match, so the null test keeps the first one; without a match
        // the result is null.
        if (!main && camera.GetGameObject().GetTag() == MainTag) main = &camera;
    });
    return main;
}

Base::Vec2i Camera::GetTargetSize() const {
    if (targetTexture) return {targetTexture->GetWidth(), targetTexture->GetHeight()};
    return Shared<Screen>().GetSize();
}

Base::Rect Camera::GetPixelRect() const {
    const Base::Vec2 target = GetTargetSize();
    const auto toPixels = [&](Base::Vec2 fraction) {
        // Rounds edges rather than sizes, so neighbouring views meet without a gap: a target 101
        // wide, split at 0.25, gives 25 and 76 pixels.
        return glm::round(glm::clamp(fraction, -FarthestViewportEdge, FarthestViewportEdge) * target);
    };
    const Base::Vec2 min = toPixels(viewportRect.GetMin());
    // At least one pixel each way, since ScreenToViewportPoint divides by this size.
    return Base::Rect::FromMinMax(min, glm::max(min + 1.0f, toPixels(viewportRect.GetMax())));
}

Base::Vec3 Camera::ViewportToScreenPoint(Base::Vec3 point) const {
    const Base::Rect pixels = GetPixelRect();
    return {pixels.GetMin() + Base::Vec2(point) * pixels.GetSize(), point.z};
}

Base::Vec3 Camera::ScreenToViewportPoint(Base::Vec3 point) const {
    const Base::Rect pixels = GetPixelRect();
    return {(Base::Vec2(point) - pixels.GetMin()) / pixels.GetSize(), point.z};
}

float Camera::GetAspect() const {
    const Base::Vec2 size = GetPixelSize();
    return size.x / size.y;
}

Base::Mat4 Camera::GetCameraToWorld() const {
    // The object's scale is left out, so it cannot stretch the view.
    return Base::ComposeMatrix(GetTransform().GetPosition(), GetTransform().GetRotation(), Base::One);
}

Base::Mat4 Camera::GetViewProjection() const {
    // The sides are measured at the near plane, where frustumLH_NO expects them. Depth comes out
    // between -w and w, the range that Frustum's planes assume.
    const Base::Vec2 half = GetHalfSizeAt(nearClipPlane);
    const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    return project(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane) * glm::inverse(GetCameraToWorld());
}

Base::Vec2 Camera::GetHalfSizeAt(float distance) const {
    const float angle = glm::radians(std::clamp(fieldOfView, NarrowestFieldOfView, WidestFieldOfView));
    // The field of view is vertical: at 90 degrees, distance 10 and aspect 2, the halves are 20
    // and 10. An orthographic view ignores the distance.
    return Base::Vec2(GetAspect(), 1.0f) * (orthographic ? orthographicSize : distance * std::tan(angle * 0.5f));
}

Base::Vec3 Camera::WorldToViewportPoint(Base::Vec3 point) const {
    const Base::Vec3 local = glm::inverse(GetTransform().GetRotation()) * (point - GetTransform().GetPosition());
    const Base::Vec2 half = GetHalfSizeAt(local.z);
    // A perspective view has no size in the camera's own plane, so a point at z = 0 would divide
    // by zero.
    if (half.y == 0.0f) return {0.0f, 0.0f, local.z};
    return {Base::Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Base::Vec3 Camera::ViewportToWorldPoint(Base::Vec3 point) const {
    return Base::TransformPoint(GetCameraToWorld(),
                                {(Base::Vec2(point) * 2.0f - 1.0f) * GetHalfSizeAt(point.z), point.z});
}

Base::Ray Camera::ViewportPointToRay(Base::Vec2 point) const {
    // At distance 1 the half size is the slope itself. The ray starts on the near plane rather
    // than at the eye, and its direction has unit length.
    const Base::Vec2 slope = orthographic ? Base::Vec2(0.0f) : (point * 2.0f - 1.0f) * GetHalfSizeAt(1.0f);
    return {ViewportToWorldPoint({point, nearClipPlane}),
            GetTransform().GetRotation() * Base::Normalised(Base::Vec3(slope, 1.0f))};
}

void Camera::Render() {
    if (!targetTexture) throw Base::InvalidOperationError("Camera '{}' has no target texture", GetPath());
    // In place, since draw lists that show the texture hold on to its pixels.
    targetTexture->GetPixels()->Paste(Shared<Graphics>().CaptureCamera(*this), 0, 0);
}

void Camera::OnEnable() {
    Shared<RenderScene>().cameras.Add(*this);
}

void Camera::OnDisable() {
    Shared<RenderScene>().cameras.Remove(*this);
}

}  // namespace Engine
