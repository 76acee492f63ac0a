#pragma once

#include <vector>

#include "base/geometry.h"
#include "engine/canvas/canvas_batch.h"
#include "engine/canvas/ui_behaviour.h"
#include "engine/render/draw_queue.h"

namespace Engine {

class Camera;
class Graphic;

enum class RenderMode {
    /// Over everything.
    ScreenSpaceOverlay,
    /// Over the picture of its camera, and under later cameras; an overlay while it has no camera.
    ScreenSpaceCamera,
    WorldSpace,
};
DESCRIBE_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

/// Draws the graphics below it in the order of the hierarchy. A root canvas in either screen mode sizes and places
/// itself so that world space is the screen's pixels. A nested canvas takes its settings from the root, and is
/// sorted apart when it overrides sorting. Disabling a canvas hides everything below it.
class Canvas : public UiBehaviour, private DrawSource {
public:
    static constexpr float DefaultReferencePixelsPerUnit = 100.0f;

    static void Describe(Base::TypeBuilder<Canvas>& type);

    /// Brings every canvas's size, layout and meshes up to date now, rather than before drawing.
    static void ForceUpdateCanvases();
    /// The nearest canvas on the object or above it; null when there is none, or it is disabled.
    static Canvas* FindFor(const GameObject& object);
    /// Tells the canvases on and above the object that what they draw, or its order, has changed.
    static void MarkOrderDirty(const GameObject& object);

    bool IsRootCanvas() const { return !GetParentCanvas(); }
    Canvas& GetRootCanvas() const;
    /// Whether it has a drawing order of its own: a root, or a nested canvas that overrides sorting.
    bool IsSortedApart() const { return overrideSorting || IsRootCanvas(); }

    RenderMode GetRenderMode() const { return GetRootCanvas().renderMode; }
    void SetRenderMode(RenderMode value);
    Camera* GetWorldCamera() const;
    void SetWorldCamera(Handle<Camera> value);
    /// The camera that turns screen points into this canvas's world space: none for a screen canvas; the world
    /// camera, or else the main one, for a canvas in the world.
    Camera* GetEventCamera() const;

    /// Pixels of the screen for each unit of a screen canvas.
    float GetScaleFactor() const { return GetRootCanvas().scaleFactor; }
    void SetScaleFactor(float value);
    float GetReferencePixelsPerUnit() const { return GetRootCanvas().referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value);
    /// About how many pixels one unit covers on the screen, in any mode: the detail that pictures need.
    float GetPixelDensity() const { return GetRootCanvas().pixelDensity; }
    /// The part of the screen that the canvas is drawn on.
    Base::Rect GetPixelRect() const;

    bool GetOverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);
    /// A nested canvas that does not override sorting answers the order it is drawn at.
    int GetSortingOrder() const { return GetSortingCanvas().sortingOrder; }
    void SetSortingOrder(int value);
    /// Breaks ties between canvases of one sorting order: the higher is drawn later.
    int GetRenderOrder() const { return GetSortingCanvas().renderOrder; }

    /// The shown graphics whose nearest canvas is this one, back to front. Valid until the hierarchy next changes.
    const std::vector<Handle<Graphic>>& GetGraphics();
    /// All that a canvas which is sorted apart draws, in its own space.
    const DrawList& GetDrawList();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override { AnnounceChange(); }

private:
    friend class CanvasBatch;
    friend class CanvasSystem;

    Canvas* GetParentCanvas() const;
    Canvas& GetSortingCanvas() const;
    /// Whether it and every canvas above it are enabled.
    bool IsShown() const;
    void AnnounceChange();
    /// Keeps a root canvas in step with the screen.
    void Refresh();
    void CoverScreen();
    float MeasureDensityInWorld() const;
    void SetPixelDensity(float value);
    void CollectDraws(DrawQueue& queue) override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = DefaultReferencePixelsPerUnit;
    float pixelDensity = 1.0f;
    bool overrideSorting = false;
    int sortingOrder = 0;
    bool depthTest = false;

    int renderOrder = 0;
    std::vector<Handle<Graphic>> graphics;
    CanvasBatch batch;
};

}  // namespace Engine
