#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include <glm/ext/vector_int4_sized.hpp>

#include "base/maths.h"
#include "engine/render/pixel_buffer.h"

namespace Engine {

struct WorldVertex {
    Base::Vec3 position;
    /// w is 1 where the vertex glows.
    glm::i8vec4 normal;
    Rgba8 color;
    Base::Vec2 uv;
};

/// The vertices of every mesh renderer, coloured and in world space. Sharing one buffer lets a pass draw any choice of
/// them in a single call, so switching an object on or off costs nothing, and only what moves is uploaded again.
class VertexPool {
public:
    struct Range {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    Range Allocate(std::size_t count);
    void Free(Range range);
    /// Valid until the next allocation.
    std::span<WorldVertex> Edit(Range range);

    std::span<const WorldVertex> GetVertices() const { return vertices; }
    std::span<const Range> GetEdits() const { return edits; }
    void ClearEdits() { edits.clear(); }

private:
    std::vector<WorldVertex> vertices;
    std::uint32_t usedCount = 0;
    /// The first vertex of each free block, by its size.
    std::multimap<std::uint32_t, std::uint32_t> freeBlocks;
    std::vector<Range> edits;
};

}  // namespace Engine
