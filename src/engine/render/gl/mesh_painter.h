#pragma once

#include <map>

#include "engine/render/batching/vertex_pool.h"
#include "engine/render/batching/world_batches.h"
#include "engine/render/gl/texture_cache.h"

namespace Engine::Gl {

/// Draws the meshes of the world, lit and with the sun's shadows.
class MeshPainter {
public:
    MeshPainter(TextureCache& textures, RenderStats& stats);

    /// Uploads what has changed, and draws the shadow map. Leaves another framebuffer bound.
    void Prepare(const WorldBatches& world, VertexPool& pool);
    void Draw(const WorldBatches& world);

private:
    void UploadVertices(VertexPool& pool);
    void DrawShadowMap(const WorldBatches& world);
    void UseLitProgram(const WorldBatches& world, bool textured);

    TextureCache& textures;
    RenderStats& stats;

    VertexArray vertexArray;
    Buffer vertexBuffer;
    Buffer indexBuffer;
    std::size_t uploadedVertexCount = 0;

    Program shadowProgram;
    /// By whether they are textured, and whether there are shadows.
    std::map<std::pair<bool, bool>, Program> litPrograms;

    Texture shadowMap;
    Framebuffer shadowFramebuffer;
    int shadowMapSize = 0;
};

}  // namespace Engine::Gl
