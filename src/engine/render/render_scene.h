#pragma once

#include <memory>

#include "engine/core/live_list.h"
#include "engine/render/batching/vertex_pool.h"

namespace Engine {

class Camera;
class Light;
class MeshRenderer;

/// What is enabled for drawing, over all scenes.
struct RenderScene {
    LiveList<Camera> cameras;
    LiveList<Light> lights;
    LiveList<MeshRenderer> meshRenderers;
    std::shared_ptr<VertexPool> vertices = std::make_shared<VertexPool>();
};

}  // namespace Engine
