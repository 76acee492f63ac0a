#pragma once

#include <memory>

#include "engine/core/services.h"
#include "engine/render/draw_queue.h"
#include "engine/render/render_stats.h"

struct SDL_Window;

namespace Engine {

class WorldBatcher;
namespace Gl {
class Device;
}

/// Draws the game: `Shared<Graphics>()`. Without a window it touches no GPU until someone asks for a picture.
class Graphics : public System {
public:
    Graphics();
    ~Graphics() override;

    /// To be called before the window is created, which must be with SDL_WINDOW_OPENGL.
    static void RequestWindowAttributes();
    /// From now on each frame is drawn into the window, and waits for the display if it can. The window must outlive
    /// the run. Throws NotSupportedError when the machine cannot draw.
    void ShowIn(SDL_Window* window);

    /// Draws the scene as it is now, at the screen's size.
    PixelBuffer CaptureFrame();
    /// What one camera sees, without the overlay.
    PixelBuffer CaptureCamera(const Camera& camera);

    /// Of the latest frame that was drawn.
    RenderStats GetStats() const { return frameStats; }

    void Step(Phase phase) override;

private:
    Gl::Device& GetDevice();
    void DrawFrame();
    void DrawCamera(const Camera& camera, bool onScreen);
    std::span<const DrawQueue::Entry> CollectLists();

    std::unique_ptr<Gl::Device> device;
    std::unique_ptr<WorldBatcher> batcher;
    DrawQueue queue;
    std::vector<Camera*> cameras;
    RenderStats frameStats;
    bool hasWindow = false;
};

}  // namespace Engine
