/*
 * Answers how far along a ray a box or a sphere begins, and keeps enabled colliders in the list
 * that Physics searches. The box takes the ray into its own space, while the sphere is measured in
 * the world through its bounds. Both need a ray of unit direction, and report nothing when it
 * starts inside them.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/field_range.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"

namespace Engine {

void Collider::Describe(Base::TypeBuilder<Collider>& type) {
    type.Extends<Component>().Field("center", &Collider::center);
}

void Collider::OnEnable() {
    GetPhysics().colliders.Add(*this);
}

void Collider::OnDisable() {
    GetPhysics().colliders.Remove(*this);
}

void BoxCollider::Describe(Base::TypeBuilder<BoxCollider>& type) {
    type.Extends<Collider>().Field("size", &BoxCollider::size, Base::InRange(0, std::numeric_limits<float>::max()));
}

Base::Bounds BoxCollider::GetBounds() const {
    return GetLocalBounds().Transformed(GetTransform().GetLocalToWorld());
}

std::optional<float> BoxCollider::Raycast(const Base::Ray& ray) const {
    const Base::Mat4& toWorld = GetTransform().GetLocalToWorld();
    // Also turns away determinants that are infinite, not a number or too small to invert
    // reliably.
    if (!std::isnormal(glm::determinant(toWorld))) return std::nullopt;

    // The direction keeps its scaled length, so that distances along it are still the world's.
    const Base::Mat4 toLocal = glm::inverse(toWorld);
    const Base::Ray local{Base::TransformPoint(toLocal, ray.origin), Base::TransformVector(toLocal, ray.direction)};
    const Base::Bounds box = GetLocalBounds();
    return box.Contains(local.origin) ? std::nullopt : box.Raycast(local);
}

void SphereCollider::Describe(Base::TypeBuilder<SphereCollider>& type) {
    type.Extends<Collider>().Field("radius", &SphereCollider::radius);
}

Base::Bounds SphereCollider::GetBounds() const {
    // A mirrored axis has a negative scale, but a radius must not.
    const Base::Vec3 radii = glm::abs(GetTransform().GetLossyScale() * radius);
    return {GetTransform().TransformPoint(GetCenter()), Base::Vec3(2.0f * std::max({radii.x, radii.y, radii.z}))};
}

std::optional<float> SphereCollider::Raycast(const Base::Ray& ray) const {
    const Base::Bounds bounds = GetBounds();
    const float worldRadius = bounds.GetExtents().x;
    // This is a distance only because the direction has length 1.
    const float nearestApproach = glm::dot(bounds.center - ray.origin, ray.direction);
    const float halfChordSquared =
        worldRadius * worldRadius - Base::SqrMagnitude(ray.GetPoint(nearestApproach) - bounds.center);
    if (halfChordSquared < 0.0f) return std::nullopt;

    // Steps back from the nearest approach by half the chord. For a radius of 1, centred 5 along
    // and 0.6 aside, that is 5 - 0.8 = 4.2. From inside the sphere, or past it, the result is not
    // above 0.
    const float distance = nearestApproach - std::sqrt(halfChordSquared);
    return distance > 0.0f ? std::optional(distance) : std::nullopt;
}

}  // namespace Engine
