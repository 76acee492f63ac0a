/*
 * Runs the canvas work in a fixed order: screen size, canvases, layout, then meshes. Canvases are
 * refreshed before layout so that it works with their current size, and meshes come last so that
 * graphics dirtied by the earlier steps are rebuilt in the same update.
 */
#include "engine/canvas/canvas_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/canvas/sprite_atlas.h"
#include "engine/core/errors.h"
#include "engine/core/machine/screen.h"

namespace Engine {

CanvasSystem::CanvasSystem() : System({Phase::Layout}), screenSize(Service<Screen>().GetSize()) {}

void CanvasSystem::Update() {
    if (std::exchange(updating, true)) return;
    FollowScreenSize();
    canvases.ForEach([](Canvas& canvas) { Guard(&canvas, [&] { canvas.Refresh(); }); });
    Shared<LayoutQueue>().RebuildAll();
    RebuildGraphics();
    updating = false;
}

int CanvasSystem::Add(Canvas& canvas) {
    canvases.Add(canvas);
    return ++canvasesAdded;
}

void CanvasSystem::QueueRebuild(Graphic& graphic) {
    dirtyGraphics.emplace_back(&graphic);
}

void CanvasSystem::FollowScreenSize() {
    if (!Assign(screenSize, Service<Screen>().GetSize())) return;
    // The atlas holds pictures at the old sizes, which nothing will ask for again.
    Shared<SpriteAtlas>().Restart();
    canvases.ForEach([](Canvas& canvas) {
        for (const Handle<Graphic>& graphic : canvas.GetGraphics()) graphic->SetVerticesDirty();
    });
}

void CanvasSystem::RebuildGraphics() {
    // Swapping keeps the loop valid if a rebuild queues more graphics; those wait for the next
    // update.
    rebuilding.swap(dirtyGraphics);
    for (const Handle<Graphic>& graphic : rebuilding) {
        // A graphic may have gone since it was queued.
        if (graphic) graphic->Rebuild();
    }
    rebuilding.clear();
}

}  // namespace Engine
