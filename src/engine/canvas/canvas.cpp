/*
 * Ties a canvas to its root, which decides the render mode and camera, and to its sorting canvas,
 * whose batch orders the graphics. Enabling it or changing its mode marks the order dirty, refits
 * a root canvas and tells the listeners below. In screen space the root's rectangle is made to
 * cover the pixels; in world space only the density is measured. CollectDraws then hands the draw
 * list to the queue that fits the canvas's space.
 */
#include "engine/canvas/canvas.h"

#include <cmath>

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/screen.h"
#include "engine/render/camera.h"

namespace Engine {

namespace {

// Keeps the division by the scale in CoverScreen away from zero.
constexpr float SmallestScaleFactor = 0.01f;
constexpr float LowestWorldDensity = 0.25f;
constexpr float HighestWorldDensity = 4.0f;

// The search starts at the object itself and also finds disabled canvases.
Canvas* FindNearest(const GameObject* object) {
    for (; object; object = object->GetParent().Get()) {
        if (const Handle<Canvas> canvas = object->GetComponent<Canvas>()) return canvas.Get();
    }
    return nullptr;
}

}  // namespace

void Canvas::Describe(Base::TypeBuilder<Canvas>& type) {
    type.Extends<UiBehaviour>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Property("overrideSorting", &Canvas::GetOverrideSorting, &Canvas::SetOverrideSorting)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("depthTest", &Canvas::depthTest);
}

void Canvas::ForceUpdateCanvases() {
    Shared<CanvasSystem>().Update();
}

Canvas* Canvas::FindFor(const GameObject& object) {
    Canvas* canvas = FindNearest(&object);
    // A disabled nearest canvas gives null; the search does not go on to one above it.
    return canvas && canvas->IsEnabled() ? canvas : nullptr;
}

void Canvas::MarkOrderDirty(const GameObject& object) {
    // Every canvas up to the root is marked, since any of them may be the one that sorts this
    // object.
    for (Canvas* canvas = FindNearest(&object); canvas; canvas = canvas->GetParentCanvas())
        canvas->batch.MarkOrderDirty();
}

Canvas* Canvas::GetParentCanvas() const {
    return FindNearest(GetGameObject().GetParent().Get());
}

Canvas& Canvas::GetRootCanvas() const {
    const Canvas* parent = GetParentCanvas();
    return parent ? parent->GetRootCanvas() : const_cast<Canvas&>(*this);
}

Canvas& Canvas::GetSortingCanvas() const {
    // The climb ends at the first canvas that overrides sorting, or at the root.
    const Canvas* parent = overrideSorting ? nullptr : GetParentCanvas();
    return parent ? parent->GetSortingCanvas() : const_cast<Canvas&>(*this);
}

bool Canvas::IsShown() const {
    const Canvas* parent = GetParentCanvas();
    return IsActiveAndEnabled() && (!parent || parent->IsShown());
}

void Canvas::SetRenderMode(RenderMode value) {
    if (Assign(renderMode, value)) AnnounceChange();
}

Camera* Canvas::GetWorldCamera() const {
    return GetRootCanvas().worldCamera.Get();
}

void Canvas::SetWorldCamera(Handle<Camera> value) {
    worldCamera = value;
}

Camera* Canvas::GetEventCamera() const {
    const Canvas& root = GetRootCanvas();
    // Null in both screen-space modes, where CoverScreen lays the canvas out in pixels.
    if (root.renderMode != RenderMode::WorldSpace) return nullptr;
    return root.worldCamera ? root.worldCamera.Get() : Camera::GetMain().Get();
}

void Canvas::SetScaleFactor(float value) {
    const bool changed = Assign(scaleFactor, std::max(SmallestScaleFactor, value));
    // The rectangle's size depends on the scale, so it must be fitted again to go on covering the
    // screen.
    if (changed && IsActiveAndEnabled() && IsRootCanvas() && renderMode != RenderMode::WorldSpace) CoverScreen();
}

void Canvas::SetReferencePixelsPerUnit(float value) {
    if (value > 0.0f && Assign(referencePixelsPerUnit, value))
        NotifyUiListenersBelow(GetGameObject(), &IUiListener::OnCanvasHierarchyChanged);
}

Base::Rect Canvas::GetPixelRect() const {
    const Canvas& root = GetRootCanvas();
    // Without a camera, the camera mode falls back to the whole screen, and CollectDraws likewise
    // treats it as an overlay.
    if (root.renderMode == RenderMode::ScreenSpaceCamera && root.worldCamera) return root.worldCamera->GetPixelRect();
    return Base::Rect::FromMinMax(Base::Vec2(0.0f), Service<Screen>().GetSize());
}

void Canvas::SetOverrideSorting(bool value) {
    if (Assign(overrideSorting, value) && IsActiveAndEnabled()) MarkOrderDirty(GetGameObject());
}

void Canvas::SetSortingOrder(int value) {
    sortingOrder = value;
}

const std::vector<Handle<Graphic>>& Canvas::GetGraphics() {
    if (IsShown()) {
        Canvas& sorting = GetSortingCanvas();
        sorting.batch.RefreshOrder(sorting);
    } else {
        graphics.clear();
        // The list was emptied outside a refresh, so the order must count as stale when the canvas
        // shows again.
        GetSortingCanvas().batch.MarkOrderDirty();
    }
    return graphics;
}

const DrawList& Canvas::GetDrawList() {
    return batch.GetDrawList(*this);
}

void Canvas::OnEnable() {
    renderOrder = Shared<CanvasSystem>().Add(*this);
    StartDrawing();
    AnnounceChange();
}

void Canvas::OnDisable() {
    Shared<CanvasSystem>().Remove(*this);
    StopDrawing();
    AnnounceChange();
}

void Canvas::AnnounceChange() {
    MarkOrderDirty(GetGameObject());
    // Refitting comes before the notice, so listeners find the new rectangle and density.
    if (IsActiveAndEnabled()) Refresh();
    NotifyUiListenersBelow(GetGameObject(), &IUiListener::OnCanvasHierarchyChanged);
}

void Canvas::Refresh() {
    if (!IsRootCanvas()) return;
    if (renderMode == RenderMode::WorldSpace) return SetPixelDensity(MeasureDensityInWorld());
    // The scaler goes first, so that CoverScreen uses the scale factor it leaves.
    if (CanvasScaler* scaler = FindEnabled<CanvasScaler>(GetGameObject())) scaler->Refresh();
    CoverScreen();
}

void Canvas::CoverScreen() {
    const Base::Rect pixels = GetPixelRect();
    RectTransform& rect = GetRectTransform();
    // With anchors and pivot at the centre, the size delta is the full size and the position is
    // the middle of the pixels.
    rect.SetAnchors(Base::Vec2(0.5f), Base::Vec2(0.5f));
    rect.SetPivot(Base::Vec2(0.5f));
    rect.SetLocalScale(Base::Vec3(scaleFactor));
    rect.SetPosition({pixels.GetCenter(), 0.0f});
    // At a scale of 2, 1920 by 1080 pixels give a size of 960 by 540, which the local scale brings
    // back to full cover.
    rect.SetSizeDelta(pixels.GetSize() / scaleFactor);
    SetPixelDensity(scaleFactor);
}

/// In powers of two, so that a zoom draws the pictures again only now and then.
float Canvas::MeasureDensityInWorld() const {
    const Camera* camera = GetEventCamera();
    if (!camera) return pixelDensity;
    const Transform& transform = GetTransform();
    // The number of screen pixels that one canvas unit to the right spans at the canvas's
    // position.
    const float pixels =
        Base::Distance(RectTransform::WorldToScreenPoint(camera, transform.GetPosition()),
                       RectTransform::WorldToScreenPoint(camera, transform.TransformPoint(Base::Right)));
    // A projection without a finite result keeps the former density.
    if (!std::isfinite(pixels)) return pixelDensity;
    // 1.5 pixels round up to a density of 2, and 3 to 4. Clamping first keeps 0 out of the
    // logarithm and limits 10 to 4.
    return std::exp2(std::ceil(std::log2(Base::Clamp(pixels, LowestWorldDensity, HighestWorldDensity))));
}

void Canvas::SetPixelDensity(float value) {
    // An unchanged density ends here, so a repeated refresh does not rebuild the graphics.
    if (!Assign(pixelDensity, value)) return;
    for (const Handle<Graphic>& graphic : GetComponentsInChildren<Graphic>()) graphic->SetVerticesDirty();
}

void Canvas::CollectDraws(DrawQueue& queue) {
    if (!IsSortedApart() || !IsShown()) return;
    const Canvas& root = GetRootCanvas();
    // Layer, matrix and sorting order are this canvas's own, while depth test, space and camera
    // come from the root.
    DrawPlacement placement{.space = DrawSpace::Overlay,
                            .matrix = GetTransform().GetLocalToWorld(),
                            .layer = GetGameObject().GetLayer(),
                            .sortingOrder = sortingOrder,
                            .depthTest = root.depthTest};
    if (root.renderMode == RenderMode::WorldSpace) {
        placement.space = DrawSpace::World;
    } else if (root.renderMode == RenderMode::ScreenSpaceCamera && root.worldCamera) {
        placement.space = DrawSpace::Camera;
        placement.camera = root.worldCamera.Get();
        // Makes the position relative to the camera's pixel rectangle: where that starts at x =
        // 100, a centre at 300 moves to 200.
        placement.matrix[3] -= Base::Vec4(GetPixelRect().GetMin(), 0.0f, 0.0f);
    }
    const bool isOverlayPass = queue.GetCamera() == nullptr;
    // A queue without a camera takes only overlays, and a queue with one takes only the other two
    // spaces.
    if (isOverlayPass == (placement.space == DrawSpace::Overlay)) queue.Submit(GetDrawList(), placement);
}

}  // namespace Engine
