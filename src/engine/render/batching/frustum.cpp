/*
 * Turns a view-projection matrix into six inward-facing planes and rejects a box that lies wholly
 * behind one of them.
 */
#include "engine/render/batching/frustum.h"

namespace Engine {

Frustum::Frustum(const Base::Mat4& viewProjection) {
    const Base::Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Intersects(const Base::Bounds& box) const {
    const Base::Vec3 extents = box.GetExtents();
    for (const Base::Vec4& plane : planes) {
        const Base::Vec3 normal(plane);
        // Tests the corner farthest along the normal; only the sign counts, so the planes stay
        // unnormalised.
        if (glm::dot(normal, box.center) + glm::dot(glm::abs(normal), extents) + plane.w < 0.0f) return false;
    }
    return true;
}

}  // namespace Engine
