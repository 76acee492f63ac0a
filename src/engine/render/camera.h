#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth };
DESCRIBE_ENUM(CameraClearFlags, SolidColor, Depth)

enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
DESCRIBE_ENUM(DepthTextureMode, None, Depth, DepthNormals, MotionVectors)

/// Looks along its object's z axis, whatever the object's scale, and fills the screen or a texture.
///
/// Screen points are in pixels and viewport points from 0 to 1, both from the bottom left. Their z is the distance in
/// front of the camera.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    static void Describe(Base::TypeBuilder<Camera>& type);

    /// The first enabled camera whose object has the main tag.
    static Handle<Camera> GetMain();

    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    /// Half the height of the view, in the world.
    float GetOrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    /// Vertical, in degrees.
    float GetFieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) { fieldOfView = value; }
    float GetNearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    float GetFarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { farClipPlane = value; }

    LayerMask GetCullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask value) { cullingMask = value; }
    CameraClearFlags GetClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags value) { clearFlags = value; }
    Base::Color GetBackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Base::Color value) { backgroundColor = value; }
    /// Cameras of greater depth are drawn later.
    float GetDepth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    /// None stands for the screen.
    Handle<RenderTexture> GetTargetTexture() const { return targetTexture; }
    void SetTargetTexture(Handle<RenderTexture> value) { targetTexture = value; }

    bool AllowsMsaa() const { return allowMsaa; }
    void SetAllowMsaa(bool value) { allowMsaa = value; }
    // These permit or request features that the renderer does without.
    bool AllowsHdr() const { return allowHdr; }
    void SetAllowHdr(bool value) { allowHdr = value; }
    bool UsesOcclusionCulling() const { return useOcclusionCulling; }
    void SetUseOcclusionCulling(bool value) { useOcclusionCulling = value; }
    DepthTextureMode GetDepthTextureMode() const { return depthTextureMode; }
    void SetDepthTextureMode(DepthTextureMode value) { depthTextureMode = value; }

    /// The part of the screen or the texture that it fills, in fractions of that. It may reach past the edges.
    const Base::Rect& GetViewportRect() const { return viewportRect; }
    void SetViewportRect(const Base::Rect& value) { viewportRect = value; }

    /// The size of the whole screen or texture.
    Base::Vec2i GetTargetSize() const;
    Base::Vec2i GetPixelSize() const { return GetPixelRect().GetSize(); }
    int GetPixelWidth() const { return GetPixelSize().x; }
    int GetPixelHeight() const { return GetPixelSize().y; }
    Base::Rect GetPixelRect() const;
    float GetAspect() const;

    Base::Mat4 GetCameraToWorld() const;
    Base::Mat4 GetViewProjection() const;
    /// Half the width and height of the view at that distance in front of the camera.
    Base::Vec2 GetHalfSizeAt(float distance) const;

    Base::Vec3 WorldToViewportPoint(Base::Vec3 point) const;
    Base::Vec3 ViewportToWorldPoint(Base::Vec3 point) const;
    Base::Vec3 WorldToScreenPoint(Base::Vec3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Base::Vec3 ScreenToWorldPoint(Base::Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Base::Vec3 ViewportToScreenPoint(Base::Vec3 point) const;
    Base::Vec3 ScreenToViewportPoint(Base::Vec3 point) const;
    /// Rays start on the near plane.
    Base::Ray ViewportPointToRay(Base::Vec2 point) const;
    Base::Ray ScreenPointToRay(Base::Vec2 point) const {
        return ViewportPointToRay(ScreenToViewportPoint({point, 0.0f}));
    }

    /// Draws into the target texture now, even while the camera is disabled. Throws InvalidOperationError without one.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    LayerMask cullingMask = Layers::All;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Base::Color backgroundColor{0.6f, 0.8f, 0.95f};
    float depth = 0.0f;
    Base::Rect viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    Handle<RenderTexture> targetTexture;

    bool allowMsaa = true;
    bool allowHdr = true;
    bool useOcclusionCulling = true;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
};

}  // namespace Engine
