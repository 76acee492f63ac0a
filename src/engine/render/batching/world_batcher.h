#pragma once

#include <vector>

#include "engine/render/batching/world_batches.h"
#include "engine/render/mesh.h"

namespace Engine {

class Camera;
class MeshRenderer;

/// Culls and sorts the enabled mesh renderers for a camera, and for the sun's view of what that camera sees.
class WorldBatcher {
public:
    /// Valid until the next call.
    const WorldBatches& Build(const Camera& camera);

private:
    struct Item {
        MeshRenderer* renderer = nullptr;
        std::shared_ptr<const PixelBuffer> texture;
        bool blended = false;
        MeshDetail detail = MeshDetail::Full;
        int sortingOrder = 0;
        float priority = 0.0f;
    };

    void FitShadowMap(const Camera& camera);
    void AddShadowCasters(const Camera& camera);
    void AddVisibleMeshes(const Camera& camera);
    void AddItem(MeshRenderer& renderer, const Camera& camera);

    WorldBatches world;
    std::vector<Item> items;
};

}  // namespace Engine
