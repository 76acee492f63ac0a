#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/maths.h"
#include "engine/render/draw_queue.h"

namespace Engine {

/// Merges the draw lists of a pass into few draw calls. Matrices, clip rectangles and shading go into the vertices,
/// so only a fourth texture or a change of depth test starts another call.
class ListBatcher {
public:
    static constexpr int MaxTextures = 3;

    struct Vertex {
        /// In clip space.
        Base::Vec4 position;
        Base::Vec2 uv;
        /// The texture's place in the batch, counted from 1 (0 for none), and the `DrawShading`.
        Base::Vec2 slotAndShading;
        /// Outline width, dilation and softness.
        Base::Vec3 edge;
        /// How far inside each side of the clip rectangle the vertex is.
        Base::Vec4 clipDistances;
        Rgba8 color;
        Rgba8 outlineColor;
    };

    struct Batch {
        std::array<std::shared_ptr<const PixelBuffer>, MaxTextures> textures;
        int textureCount = 0;
        bool hasDistanceFields = false;
        bool depthTest = false;
        /// The batch starts where the one before it ended.
        std::size_t indexEnd = 0;
    };

    void Build(std::span<const DrawQueue::Entry> entries, const Base::Mat4& viewProjection, Base::Vec2i pictureSize);

    std::span<const Vertex> GetVertices() const { return vertices; }
    std::span<const std::uint32_t> GetIndices() const { return indices; }
    std::span<const Batch> GetBatches() const { return batches; }

private:
    void AddList(const DrawList& list, const Base::Mat4& matrix, bool depthTest);
    /// Adds none, and returns false, when they are all off the same side of the picture.
    bool AddVertices(std::span<const DrawVertex> source, const DrawStyle& style, const Base::Mat4& matrix);
    /// Makes the last batch one that can draw the style, and returns the texture's slot in it.
    int JoinBatch(const DrawStyle& style, bool depthTest);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace Engine
