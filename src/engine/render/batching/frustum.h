#pragma once

#include <array>

#include "base/geometry.h"

namespace Engine {

/// The part of the world that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Base::Mat4& viewProjection);

    /// May also be true for a box just off one of the frustum's edges.
    bool Intersects(const Base::Bounds& box) const;

private:
    std::array<Base::Vec4, 6> planes;
};

}  // namespace Engine
