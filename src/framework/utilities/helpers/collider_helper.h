#pragma once

#include <array>

#include "base/geometry.h"
#include "engine/core/fwd.h"

namespace Engine {
class BoxCollider;
}

namespace Quorbit::ColliderHelper {

/// The +z face and then the -z face, each from (+x, +y) through (-x, +y) and (-x, -y) to (+x, -y).
using Corners = std::array<Base::Vec3, 8>;

struct EdgeRay {
    static EdgeRay Between(const Corners& corners, int start, int end);

    Base::Ray ray;
    float distance = 0;
};

Corners GetBoxColliderWorldCorners(const Engine::BoxCollider& boxCollider);
Corners GetBoxColliderRelativeCorners(const Engine::BoxCollider& boxCollider,
                                      const Engine::Transform& relativeTransform);
/// The three edges that leave the first corner, and the three that leave the opposite one.
std::array<EdgeRay, 6> GetBoxColliderRays(const Corners& corners);
bool CheckBoundsIntersection(const Base::Bounds& bounds, const Corners& corners);
/// An estimate: it tests the corners and half the edges of each box.
bool BoxCollidersIntersect(const Engine::BoxCollider& boxCollider, const Engine::BoxCollider& otherBoxCollider);

}  // namespace Quorbit::ColliderHelper
