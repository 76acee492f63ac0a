/*
 * Tests and combines rectangles, boxes, rays and planes. A box is kept as centre and size, so its
 * methods derive corners or half sizes first, and growing one goes through its lowest and highest
 * corners. Ray tests answer with a distance, or none for a miss.
 */
#include "base/geometry.h"

#include <algorithm>

namespace Base {

bool Rect::Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    return glm::all(glm::lessThan(GetMin(), other.GetMax())) && glm::all(glm::lessThan(other.GetMin(), GetMax()));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(GetMin(), other.GetMin());
    // The high corner is held at or above the low one, so rectangles that lie apart give no
    // negative size: 0 to 2 and 5 to 8 give x 5, width 0.
    return FromMinMax(min, glm::max(min, glm::min(GetMax(), other.GetMax())));
}

std::array<Vec3, 8> Bounds::GetCorners() const {
    const Vec3 min = GetMin();
    const Vec3 max = GetMax();
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The bits of i pick low or high on x, y and z: corner 5 is high in x and z.
        corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    }
    return corners;
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), GetExtents() + other.GetExtents()));
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    const Vec3 toMin = GetMin() - ray.origin;
    const Vec3 toMax = GetMax() - ray.origin;
    // Starting at 0 gives 0 from inside, and makes a box behind the ray leave before it enters.
    float enter = 0.0f;
    float leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] == 0.0f) {
            // Dividing here would give NaN for an origin that lies on a face.
            if (toMin[axis] > 0.0f || toMax[axis] < 0.0f) return std::nullopt;
            continue;
        }
        const float atMin = toMin[axis] / ray.direction[axis];
        const float atMax = toMax[axis] / ray.direction[axis];
        enter = std::max(enter, std::min(atMin, atMax));
        leave = std::min(leave, std::max(atMin, atMax));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds result{TransformPoint(matrix, center), Zero};
    // Each column is the image of one axis; absolute values keep turned edges from cancelling out.
    for (int axis = 0; axis < 3; ++axis) result.size += glm::abs(Vec3(matrix[axis]) * size[axis]);
    return result;
}

void Bounds::Encapsulate(Vec3 point) {
    Encapsulate(Bounds{point, Zero});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(GetMin(), other.GetMin()), glm::max(GetMax(), other.GetMax()));
}

Plane Plane::FromNormalAndPoint(Vec3 normal, Vec3 point) {
    normal = Normalised(normal);
    return {normal, -glm::dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    // Behind the plane both this and the distance change sign, so a ray can hit from either side.
    const float approach = -glm::dot(normal, ray.direction);
    if (approach == 0.0f) return std::nullopt;
    const float along = GetDistanceToPoint(ray.origin) / approach;
    return along >= 0.0f ? std::optional(along) : std::nullopt;
}

}  // namespace Base
