#pragma once

#include "base/geometry.h"
#include "engine/core/layers.h"
#include "engine/core/live_list.h"
#include "engine/core/services.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Handle<Collider> collider;
    Base::Vec3 point;
    float distance = 0.0f;
};

/// The enabled colliders of every scene.
class Physics {
public:
    /// The nearest hit on the masked layers. A collider that the ray starts in does not count.
    std::optional<RaycastHit> Raycast(Base::Ray ray, LayerMask layers = Layers::All,
                                      float maxDistance = Base::Infinity);

private:
    friend class Collider;

    LiveList<Collider> colliders;
};

inline Physics& GetPhysics() {
    return Shared<Physics>();
}

}  // namespace Engine
