#include "engine/render/batching/viewpoint.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Engine {

namespace {

/// Paths and lawns lie lower than this, and cast nothing.
constexpr float LowestCaster = 0.08f;
/// Keeps the shadows of a sun on the horizon finite.
constexpr float LeastSunDescent = 0.05f;

}  // namespace

Viewpoint::Viewpoint(const Camera& camera)
    : frustum(camera.GetViewProjection()),
      eye(camera.IsOrthographic() ? Base::Vec4(-camera.GetTransform().GetForward(), 0.0f)
                                  : Base::Vec4(camera.GetTransform().GetPosition(), 1.0f)) {}

Viewpoint Viewpoint::OfSun(Base::Vec3 direction, const Camera& camera) {
    Viewpoint sun(camera);
    sun.eye = {-direction, 0.0f};
    sun.shadowOffset = direction / std::max(-direction.y, LeastSunDescent);
    return sun;
}

bool Viewpoint::Sees(Base::Bounds box) const {
    if (shadowOffset) {
        const float height = box.GetMax().y;
        if (height <= LowestCaster) return false;
        box.Encapsulate(Base::Bounds{box.center + *shadowOffset * height, box.size});
    }
    return frustum.Intersects(box);
}

}  // namespace Engine
