/*
 * Turns the draw lists of a pass into one vertex array, one index array and the batches that
 * divide the indices. Build picks a matrix for each entry, and AddList takes each run through
 * AddVertices, which may drop it, and then JoinBatch, which finds its texture slot. Drawing order
 * is kept, since a run can join only the last batch.
 */
#include "engine/render/batching/list_batcher.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

/// A bit for each side of the picture that a point in clip space lies beyond.
unsigned SidesBeyond(const Base::Vec4& point) {
    return (point.x < -point.w) | (point.x > point.w) << 1 | (point.y < -point.w) << 2 | (point.y > point.w) << 3;
}

}  // namespace

void ListBatcher::Build(std::span<const DrawQueue::Entry> entries, const Base::Mat4& viewProjection,
                        Base::Vec2i pictureSize) {
    vertices.clear();
    indices.clear();
    batches.clear();

    Base::Mat4 fromPixels =
        glm::ortho<float>(0, static_cast<float>(pictureSize.x), 0, static_cast<float>(pictureSize.y));
    // Flattens depth: whatever z an entry's matrix gives, the vertex lands at clip z 0, so the
    // near and far planes cannot cut it.
    fromPixels[2][2] = 0.0f;
    for (const DrawQueue::Entry& entry : entries) {
        const bool inWorld = entry.placement.space == DrawSpace::World;
        AddList(*entry.list, (inWorld ? viewProjection : fromPixels) * entry.placement.matrix,
                inWorld && entry.placement.depthTest);
    }
}

void ListBatcher::AddList(const DrawList& list, const Base::Mat4& matrix, bool depthTest) {
    std::size_t nextVertex = 0;
    std::size_t nextIndex = 0;
    for (const DrawList::Run& run : list.GetRuns()) {
        // Runs store only their ends, so both starts must move on before a dropped run is skipped.
        const std::size_t firstVertex = std::exchange(nextVertex, run.vertexEnd);
        const std::size_t firstIndex = std::exchange(nextIndex, run.indexEnd);
        const std::size_t base = vertices.size();
        if (!AddVertices(list.GetVertices().subspan(firstVertex, nextVertex - firstVertex), run.style, matrix))
            continue;

        const Base::Vec2 slotAndShading(JoinBatch(run.style, depthTest), static_cast<int>(run.style.shading));
        for (Vertex& vertex : std::span(vertices).subspan(base)) vertex.slotAndShading = slotAndShading;
        // Indices count from the list's first vertex: with base 100 and firstVertex 8, index 10
        // becomes 102.
        for (const std::uint32_t index : list.GetIndices().subspan(firstIndex, nextIndex - firstIndex))
            indices.push_back(static_cast<std::uint32_t>(base + index - firstVertex));
        batches.back().indexEnd = indices.size();
    }
}

bool ListBatcher::AddVertices(std::span<const DrawVertex> source, const DrawStyle& style, const Base::Mat4& matrix) {
    // Starts with every bit set, so a run without vertices is dropped too and opens no batch.
    unsigned commonSides = ~0U;
    for (const DrawVertex& from : source) {
        Vertex& vertex = vertices.emplace_back();
        vertex.position = matrix * Base::Vec4(from.position, 1.0f);
        vertex.uv = from.uv;
        vertex.edge = {from.outlineWidth, from.dilation, from.softness};
        vertex.color = from.color;
        vertex.outlineColor = from.outlineColor;
        // Measured before the matrix, in the list's own units: a clip of (0, 0, 100, 50) gives the
        // point (120, 10) the distances 120, 10, -20 and 40.
        if (const std::optional<Base::Vec4>& clip = style.clip)
            vertex.clipDistances = {from.position.x - clip->x, from.position.y - clip->y, clip->z - from.position.x,
                                    clip->w - from.position.y};
        commonSides &= SidesBeyond(vertex.position);
    }
    if (commonSides != 0) vertices.resize(vertices.size() - source.size());
    return commonSides == 0;
}

int ListBatcher::JoinBatch(const DrawStyle& style, bool depthTest) {
    const auto findSlot = [&](Batch& batch) {
        // Slots fill from the front, so reaching an empty one means the texture is not bound yet.
        // With A, B and C bound, B finds slot 2, while D finds none and needs a new batch.
        return std::ranges::find_if(batch.textures,
                                    [&](const auto& bound) { return !bound || bound == style.texture; });
    };
    if (batches.empty() || batches.back().depthTest != depthTest ||
        (style.texture && findSlot(batches.back()) == batches.back().textures.end()))
        batches.push_back({.depthTest = depthTest});

    Batch& batch = batches.back();
    batch.hasDistanceFields |= style.shading == DrawShading::DistanceField;
    if (!style.texture) return 0;

    const auto found = findSlot(batch);
    *found = style.texture;
    const int slot = static_cast<int>(found - batch.textures.begin()) + 1;
    batch.textureCount = std::max(batch.textureCount, slot);
    return slot;
}

}  // namespace Engine
