#pragma once

#include <optional>

#include "engine/render/batching/frustum.h"

namespace Engine {

class Camera;

/// From where a pass looks at the world, and what matters to it.
class Viewpoint {
public:
    explicit Viewpoint(const Camera& camera);
    /// Sees whatever can cast a shadow into the camera's view.
    static Viewpoint OfSun(Base::Vec3 direction, const Camera& camera);

    /// A position (w = 1), or for a parallel view the direction towards the viewer (w = 0).
    const Base::Vec4& GetEye() const { return eye; }
    bool Sees(Base::Bounds box) const;

private:
    Frustum frustum;
    Base::Vec4 eye;
    /// From a point one unit high to its shadow on the ground.
    std::optional<Base::Vec3> shadowOffset;
};

}  // namespace Engine
