/*
 * Turns footprint components into entries of a NavMeshPlan. Both kinds get their world-space
 * outline from GetWorldOutline; ground adds its object's height and its area, while an obstacle
 * adds the outline alone.
 */
#include "engine/navigation/nav_mesh_shapes.h"

#include "engine/core/transform.h"

namespace Engine {

void NavMeshShape::Describe(Base::TypeBuilder<NavMeshShape>& type) {
    type.Extends<Component>()
        .Field("center", &NavMeshShape::center)
        .Field("size", &NavMeshShape::size)
        .Field("outline", &NavMeshShape::outline);
}

void NavMeshShape::OnAfterDeserialise() {
    // An empty outline passes, because it selects the rectangle.
    if (!outline.empty() && outline.size() < 3) throw Base::ArgumentError("'outline' needs at least three points");
}

// Without an outline, size (2, 4) around center (1, 0) gives the corners (0, -2), (2, -2), (2, 2)
// and (0, 2) before the transform. World y is dropped, so a tilted shape counts as seen from
// above.
NavMeshPlan::Outline NavMeshShape::GetWorldOutline() const {
    const Base::Vec2 half = size * 0.5f;
    NavMeshPlan::Outline points = outline;
    if (points.empty()) points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    for (Base::Vec2& point : points) {
        const Base::Vec3 world = GetTransform().TransformPoint({center.x + point.x, 0.0f, center.y + point.y});
        point = {world.x, world.z};
    }
    return points;
}

void NavMeshGround::Describe(Base::TypeBuilder<NavMeshGround>& type) {
    type.Extends<NavMeshShape>().Field("area", &NavMeshGround::area);
}

void NavMeshGround::OnAfterDeserialise() {
    NavMeshShape::OnAfterDeserialise();
    if (area < 0 || area >= NavAreaCount) throw Base::ArgumentError("'area' must be from 0 to {}", NavAreaCount - 1);
}

void NavMeshGround::AddTo(NavMeshPlan& plan) const {
    plan.grounds.push_back({GetWorldOutline(), GetTransform().GetPosition().y, area});
}

void NavMeshObstacle::AddTo(NavMeshPlan& plan) const {
    plan.obstacles.push_back(GetWorldOutline());
}

}  // namespace Engine
