#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/pixel_buffer.h"

namespace Engine {

/// The meshes that one camera shows, as draw calls into the vertex pool.
struct WorldBatches {
    struct Batch {
        std::shared_ptr<const PixelBuffer> texture;
        bool blended = false;
        /// The batch starts where the one before it ended.
        std::size_t indexEnd = 0;
    };

    Base::Mat4 viewProjection{1};
    Lighting lighting;

    /// The first `shadowIndexCount` are the triangles that cast shadows; the batches follow.
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    std::size_t shadowIndexCount = 0;
    Base::Mat4 shadowViewProjection{1};
    int shadowMapSize = 0;
    /// The side of one texel of the shadow map, in the world.
    float shadowTexelSize = 0.0f;
};

}  // namespace Engine
