/*
 * Gives renderers their shared defaults: the described sorting order, hull points taken from the
 * bounds, and a visibility test against the cameras in the shared RenderScene.
 */
#include "engine/render/renderer.h"

#include "engine/render/batching/frustum.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"

namespace Engine {

void Renderer::Describe(Base::TypeBuilder<Renderer>& type) {
    type.Extends<Component>().Field("sortingOrder", &Renderer::sortingOrder);
}

// Appends and never clears, so one vector can gather the points of several renderers.
void Renderer::AddHullPoints(std::vector<Base::Vec3>& points) const {
    const auto corners = GetBounds().GetCorners();
    points.insert(points.end(), corners.begin(), corners.end());
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    bool visible = false;
    Shared<RenderScene>().cameras.ForEach([&](const Camera& camera) {
        // The cheap layer test comes first and spares building a frustum. The |= keeps a hit from
        // an earlier camera.
        visible |= (camera.GetCullingMask() & Layers::MaskOf(GetGameObject().GetLayer())) != 0 &&
                   Frustum(camera.GetViewProjection()).Intersects(GetBounds());
    });
    return visible;
}

}  // namespace Engine
