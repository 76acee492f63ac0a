#pragma once

#include <vector>

#include "base/maths.h"
#include "engine/core/live_list.h"
#include "engine/core/services.h"

namespace Engine {

class Canvas;
class Graphic;

/// Once a frame, fits the canvases to the screen, then rebuilds the layouts and the meshes that were marked dirty.
class CanvasSystem : public System {
public:
    CanvasSystem();

    void Step(Phase) override { Update(); }
    /// Does nothing when called from inside an update.
    void Update();

    /// Returns the canvas's render order.
    int Add(Canvas& canvas);
    void Remove(const Canvas& canvas) { canvases.Remove(canvas); }
    void QueueRebuild(Graphic& graphic);

private:
    void FollowScreenSize();
    void RebuildGraphics();

    LiveList<Canvas> canvases;
    int canvasesAdded = 0;
    std::vector<Handle<Graphic>> dirtyGraphics;
    std::vector<Handle<Graphic>> rebuilding;
    Base::Vec2 screenSize;
    bool updating = false;
};

}  // namespace Engine
