#pragma once

#include <map>

#include "engine/render/batching/list_batcher.h"
#include "engine/render/gl/texture_cache.h"

namespace Engine::Gl {

/// Draws draw lists: sprites, glyphs and particles.
class ListPainter {
public:
    ListPainter(TextureCache& textures, RenderStats& stats);

    void Draw(std::span<const DrawQueue::Entry> entries, const Base::Mat4& viewProjection, Base::Vec2i pictureSize);

private:
    void UseProgram(const ListBatcher::Batch& batch);

    TextureCache& textures;
    RenderStats& stats;
    ListBatcher batcher;

    VertexArray vertexArray;
    Buffer vertexBuffer;
    Buffer indexBuffer;
    /// By texture count and use of distance fields: a software rasteriser pays for every branch, taken or not.
    std::map<std::pair<int, bool>, Program> programs;
};

}  // namespace Engine::Gl
