/*
 * Finds the nearest collider on a ray by asking each enabled one on the wanted layers.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(Base::Ray ray, LayerMask layers, float maxDistance) {
    // Colliders measure distance in lengths of the direction, so it must be 1 long.
    ray.direction = Base::Normalised(ray.direction);
    if (ray.direction == Base::Zero) return std::nullopt;

    std::optional<RaycastHit> nearest;
    colliders.ForEach([&](Collider& collider) {
        if ((Layers::MaskOf(collider.GetGameObject().GetLayer()) & layers) == 0) return;
        const std::optional<float> distance = collider.Raycast(ray);
        // The first hit must be within maxDistance; later ones need only be nearer.
        if (distance && (nearest ? *distance < nearest->distance : *distance <= maxDistance))
            nearest = RaycastHit{&collider, ray.GetPoint(*distance), *distance};
    });
    return nearest;
}

}  // namespace Engine
