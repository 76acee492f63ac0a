#pragma once

#include <memory>
#include <optional>
#include <span>

#include "base/geometry.h"
#include "engine/render/batching/vertex_pool.h"
#include "engine/render/batching/world_batches.h"
#include "engine/render/draw_queue.h"
#include "engine/render/gl/context.h"
#include "engine/render/render_stats.h"

namespace Engine::Gl {

/// Draws one picture at a time: BeginPicture, any number of cameras, FinishPicture; then shows it or reads it back.
class Device {
public:
    /// Draws off screen when there is no window.
    explicit Device(SDL_Window* window);
    ~Device();

    void BeginPicture(Base::Vec2i size, bool antiAliased);
    /// Without a background, what is already in the picture shows through.
    void DrawCamera(const Base::Rect& viewport, std::optional<Base::Color> background, const WorldBatches& world,
                    VertexPool& pool, std::span<const DrawQueue::Entry> lists);
    void FinishPicture(std::span<const DrawQueue::Entry> overlay);

    void Present();
    PixelBuffer ReadPicture();

    const RenderStats& GetStats() const { return stats; }
    void ResetStats() { stats = {}; }

private:
    struct Resources;

    Context context;
    RenderStats stats;
    std::unique_ptr<Resources> resources;
    Base::Vec2i size{0};
    bool isBlank = true;
};

}  // namespace Engine::Gl
