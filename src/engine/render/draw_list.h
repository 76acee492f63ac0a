#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/pixel_buffer.h"

namespace Engine {

/// A colour with channels from 0 to 1, as bytes.
Rgba8 PackColor(const glm::vec4& color);

struct DrawVertex {
    glm::vec3 position;
    glm::vec2 uv;
    Rgba8 color{255};

    // The rest is for `DrawShading::DistanceField`. Widths are in the field's own units, where 0.5 is the edge and
    // larger values are inside. Edges are always smoothed over one pixel of the screen.

    /// Its alpha is not multiplied by that of `color`.
    Rgba8 outlineColor{0};
    /// How far the outline reaches outwards from the edge.
    float outlineWidth = 0;
    /// Moves the edge outwards: bold.
    float dilation = 0;
    /// Blurs the edge: a soft shadow.
    float softness = 0;
};

enum class DrawShading : std::uint8_t {
    /// Texture times vertex colour.
    Sprite,
    Greyscale,
    /// Brightens what is behind it.
    Additive,
    /// The texture is a `PixelFormat::Single` signed distance field.
    DistanceField,
};

struct DrawStyle {
    /// None draws plain vertex colours.
    std::shared_ptr<const PixelBuffer> texture;
    DrawShading shading = DrawShading::Sprite;
    /// Nothing shows outside (min x, min y, max x, max y), in the list's own space.
    std::optional<glm::vec4> clip;

    bool operator==(const DrawStyle&) const = default;
};

/// Unlit, alpha-blended, two-sided triangles, drawn in the order they were added. Keep a list, and refill it only
/// when what it shows has changed. Styles and lists cost no draw calls of their own: everything that follows each
/// other is merged for as long as it uses no more than three textures.
class DrawList {
public:
    /// Triangles of one style. They end at these counts, and start where the run before them ended.
    struct Run {
        DrawStyle style;
        std::size_t vertexEnd = 0;
        std::size_t indexEnd = 0;
    };

    /// Keeps the memory.
    void Clear();
    bool IsEmpty() const { return indices.empty(); }

    /// `newIndices` count from the first of `newVertices`. Returns the list's copy of the vertices, which may be moved
    /// or tinted until the next call.
    std::span<DrawVertex> Add(const DrawStyle& style, std::span<const DrawVertex> newVertices,
                              std::span<const std::uint32_t> newIndices);
    /// Every four vertices go round one quadrilateral.
    std::span<DrawVertex> AddQuads(const DrawStyle& style, std::span<const DrawVertex> corners);
    /// Adds all of another list. `restyle`, when given, changes each of its styles on the way.
    std::span<DrawVertex> Append(const DrawList& other, const std::function<void(DrawStyle&)>& restyle = {});

    std::span<DrawVertex> EditVertices() { return vertices; }
    std::span<const DrawVertex> GetVertices() const { return vertices; }
    std::span<const std::uint32_t> GetIndices() const { return indices; }
    std::span<const Run> GetRuns() const { return runs; }

private:
    std::span<DrawVertex> FinishRun(const DrawStyle& style, std::span<const DrawVertex> newVertices);

    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

}  // namespace Engine
