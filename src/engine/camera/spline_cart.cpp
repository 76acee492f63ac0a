/*
 * Each update advances the distance by speed and frame time, then puts the object at that point of
 * the path.
 */
#include "engine/camera/spline_cart.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Engine {

void SplineCart::Describe(Base::TypeBuilder<SplineCart>& type) {
    type.Extends<Component>()
        .Field("path", &SplineCart::path)
        .Field("speed", &SplineCart::speed)
        .Field("distance", &SplineCart::distance);
}

void SplineCart::Update() {
    if (!path) return;
    // The clamped value is stored, so a cart waiting at an end leaves it as soon as its speed is
    // reversed.
    distance = Base::Clamp(distance + speed * Time::GetDeltaTime(), 0.0f, path->GetLength());
    GetTransform().SetPosition(path->GetPositionAtDistance(distance));
    GetTransform().SetRotation(path->GetOrientationAtDistance(distance));
}

}  // namespace Engine
