#include "engine/render/renderer.h"

#include "engine/render/batching/frustum.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"

namespace Engine {

void Renderer::Describe(Base::TypeBuilder<Renderer>& type) {
    type.Extends<Component>().Field("sortingOrder", &Renderer::sortingOrder);
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    bool visible = false;
    Shared<RenderScene>().cameras.ForEach([&](const Camera& camera) {
        visible |= (camera.GetCullingMask() & Layers::MaskOf(GetGameObject().GetLayer())) != 0 &&
                   Frustum(camera.GetViewProjection()).Intersects(GetBounds());
    });
    return visible;
}

}  // namespace Engine
