#include "engine/render/batching/vertex_pool.h"

#include <algorithm>
#include <bit>

namespace Engine {

namespace {

/// Blocks come in four sizes to each doubling, so that freed ones are soon used again and little of each is wasted.
std::uint32_t BlockSizeFor(std::uint32_t count) {
    const std::uint32_t step = std::max(std::bit_floor(count) / 4, 1U);
    return (count + step - 1) / step * step;
}

}  // namespace

VertexPool::Range VertexPool::Allocate(std::size_t count) {
    Range range{usedCount, static_cast<std::uint32_t>(count)};
    const std::uint32_t size = BlockSizeFor(range.count);
    if (const auto block = freeBlocks.find(size); block != freeBlocks.end()) {
        range.first = block->second;
        freeBlocks.erase(block);
    } else {
        usedCount += size;
        if (usedCount > vertices.size()) vertices.resize(std::bit_ceil(usedCount));
    }
    return range;
}

void VertexPool::Free(Range range) {
    if (range.count > 0) freeBlocks.emplace(BlockSizeFor(range.count), range.first);
}

std::span<WorldVertex> VertexPool::Edit(Range range) {
    if (range.count > 0) edits.push_back(range);
    return std::span(vertices).subspan(range.first, range.count);
}

}  // namespace Engine
