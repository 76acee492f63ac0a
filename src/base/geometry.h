#pragma once

#include <array>
#include <optional>

#include "base/maths.h"

namespace Base {

/// A rectangle by its lowest corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 GetMin() const { return {x, y}; }
    Vec2 GetMax() const { return {x + width, y + height}; }
    Vec2 GetSize() const { return {width, height}; }
    Vec2 GetCenter() const { return GetMin() + GetSize() * 0.5f; }

    /// Includes the low edges and excludes the high ones, so that neighbours never share a point.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    /// The shared area; it has no width or no height when there is none.
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// A half-line. Distances along it are in lengths of `direction`, which should be a unit vector.
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }

    bool operator==(const Ray&) const = default;
};

/// An axis-aligned box. Its faces count as inside.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 size{0.0f};

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 GetExtents() const { return size * 0.5f; }
    Vec3 GetMin() const { return center - GetExtents(); }
    Vec3 GetMax() const { return center + GetExtents(); }
    std::array<Vec3, 8> GetCorners() const;

    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, GetMin(), GetMax()); }
    /// How far along the ray the box begins; 0 from inside it.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The smallest box that holds this one after an affine transform.
    Bounds Transformed(const Mat4& matrix) const;

    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);

    bool operator==(const Bounds&) const = default;
};

/// The points p for which dot(normal, p) + distance is 0. The normal is a unit vector.
struct Plane {
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    static Plane FromNormalAndPoint(Vec3 normal, Vec3 point);

    /// Positive on the side that the normal points to.
    float GetDistanceToPoint(Vec3 point) const { return glm::dot(normal, point) + distance; }
    Vec3 ClosestPoint(Vec3 point) const { return point - normal * GetDistanceToPoint(point); }
    /// How far along the ray the plane is; none when the ray runs beside it or away from it.
    std::optional<float> Raycast(const Ray& ray) const;

    bool operator==(const Plane&) const = default;
};

}  // namespace Base
