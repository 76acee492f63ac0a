/*
 * Estimates whether two boxes of any rotation overlap. World bounds are compared first as a cheap
 * filter. Then the corners of one box are carried into the other's local space, where that other
 * box is axis-aligned and a plain bounds test will do. A corner inside, or a tested edge that
 * meets the bounds, counts as an overlap.
 */
#include "framework/utilities/helpers/collider_helper.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"

namespace Quorbit::ColliderHelper {
namespace {

bool Reaches(const Engine::BoxCollider& visitor, const Engine::BoxCollider& box) {
    // The size may have negative components; its absolute value describes the same box.
    return CheckBoundsIntersection({box.GetCenter(), glm::abs(box.GetSize())},
                                   GetBoxColliderRelativeCorners(visitor, box.GetTransform()));
}

}  // namespace

EdgeRay EdgeRay::Between(const Corners& corners, int start, int end) {
    const Base::Vec3 edge = corners.at(end) - corners.at(start);
    // The direction has length 1, so a hit distance along the ray can be compared directly with
    // the edge's length.
    return {{corners.at(start), Base::Normalised(edge)}, Base::Magnitude(edge)};
}

Corners GetBoxColliderWorldCorners(const Engine::BoxCollider& boxCollider) {
    Corners corners{
        {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}}};
    for (Base::Vec3& corner : corners) {
        // The signs pick a corner and the half size scales it: (-1, 1, 1) with size (2, 4, 6) lies
        // at (-1, 2, 3) from the centre, before the transform is applied.
        corner =
            boxCollider.GetTransform().TransformPoint(boxCollider.GetCenter() + corner * boxCollider.GetSize() * 0.5f);
    }
    return corners;
}

Corners GetBoxColliderRelativeCorners(const Engine::BoxCollider& boxCollider,
                                      const Engine::Transform& relativeTransform) {
    Corners corners = GetBoxColliderWorldCorners(boxCollider);
    for (Base::Vec3& corner : corners) corner = relativeTransform.InverseTransformPoint(corner);
    return corners;
}

std::array<EdgeRay, 6> GetBoxColliderRays(const Corners& corners) {
    const auto edge = [&](int start, int end) { return EdgeRay::Between(corners, start, end); };
    // Corner 6 is diagonally opposite corner 0, so these two sets of three edges share none.
    return {edge(0, 1), edge(0, 4), edge(0, 3), edge(6, 2), edge(6, 7), edge(6, 5)};
}

bool CheckBoundsIntersection(const Base::Bounds& bounds, const Corners& corners) {
    if (std::ranges::any_of(corners, [&](Base::Vec3 corner) { return bounds.Contains(corner); })) return true;
    return std::ranges::any_of(GetBoxColliderRays(corners), [&](const EdgeRay& edge) {
        const std::optional<float> hit = bounds.Raycast(edge.ray);
        // The ray runs on past the edge's end: on an edge of length 2, a hit at 3 lies beyond the
        // box and does not count.
        return hit && *hit <= edge.distance;
    });
}

bool BoxCollidersIntersect(const Engine::BoxCollider& boxCollider, const Engine::BoxCollider& otherBoxCollider) {
    // Both directions are needed: a small box wholly inside a large one has its corners in the
    // large one, while no corner or edge of the large one touches it.
    return boxCollider.GetBounds().Intersects(otherBoxCollider.GetBounds()) &&
           (Reaches(otherBoxCollider, boxCollider) || Reaches(boxCollider, otherBoxCollider));
}

}  // namespace Quorbit::ColliderHelper
