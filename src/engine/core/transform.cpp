/*
 * Stores the local pose of an object and works out its world pose on demand. Setters first settle
 * any deferred pose, then store the value, mark this transform and those below it stale, and call
 * OnLocalPoseChanged. The next world reading refreshes the stale ancestors before the transform
 * itself. World setters convert the value into the parent's space and go through the local
 * setters, so the same steps apply.
 */
#include "engine/core/transform.h"

namespace Engine {
namespace {

/// Division in which an axis scaled to nothing gives 0.
Base::Vec3 Unscale(Base::Vec3 value, Base::Vec3 scale) {
    // For example (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
    return value;
}

}  // namespace

void Transform::Describe(Base::TypeBuilder<Transform>& type) {
    type.Extends<Component>()
        .Property("localPosition", &Transform::GetLocalPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::GetLocalRotation, &Transform::SetLocalRotation)
        .Property("localEulerAngles", &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles, Base::Transient)
        .Property("localScale", &Transform::GetLocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Base::Vec3 value) {
    // A pose still deferred would otherwise be applied at the next reading and overwrite the new
    // value.
    Settled();
    // The exchange returns the old value; setting an equal one leaves the caches valid and calls
    // no hook.
    if (std::exchange(localPosition, value) == value) return;
    InvalidateWorld();
    OnLocalPoseChanged(true);
}

void Transform::SetLocalRotation(Base::Quat value) {
    Settled();
    if (std::exchange(localRotation, value) == value) return;
    InvalidateWorld();
    OnLocalPoseChanged(false);
}

void Transform::SetLocalScale(Base::Vec3 value) {
    Settled();
    if (std::exchange(localScale, value) == value) return;
    InvalidateWorld();
    OnLocalPoseChanged(false);
}

void Transform::SetPosition(Base::Vec3 value) {
    const Transform* parent = GetParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Base::Quat Transform::GetRotation() const {
    if (worldIsStale) RefreshWorld();
    return worldRotation;
}

void Transform::SetRotation(Base::Quat value) {
    const Transform* parent = GetParentTransform();
    // The conjugate undoes the parent's rotation, as it is the inverse of a unit quaternion.
    // Normalising keeps rounding errors from building up over repeated calls.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->GetRotation()) * value : value));
}

Base::Vec3 Transform::GetLossyScale() const {
    const Transform* parent = GetParentTransform();
    return parent ? parent->GetLossyScale() * GetLocalScale() : GetLocalScale();
}

void Transform::SetLossyScale(Base::Vec3 scale) {
    const Transform* parent = GetParentTransform();
    // With a parent scale of 2, asking for 6 stores 3. Where the parent's scale is 0, the local
    // scale becomes 0.
    SetLocalScale(parent ? Unscale(scale, parent->GetLossyScale()) : scale);
}

void Transform::LookAt(Base::Vec3 target) {
    const Base::Vec3 direction = target - GetPosition();
    // A zero direction has no rotation to look along.
    if (direction != Base::Vec3(0)) SetRotation(Base::LookRotation(direction));
}

Base::Vec3 Transform::InverseTransformPoint(Base::Vec3 point) const {
    if (const Transform* parent = GetParentTransform()) point = parent->InverseTransformPoint(point);
    // Undoes position, rotation and scale in the reverse of the order in which RefreshWorld
    // applies them. Without a parent or rotation, at (1, 0, 0) with scale 2, the point (5, 0, 0)
    // becomes (2, 0, 0).
    return Unscale(glm::conjugate(GetLocalRotation()) * (point - GetLocalPosition()), GetLocalScale());
}

const Transform* Transform::GetParentTransform() const {
    const GameObject* parent = GetGameObject().parent;
    return parent ? parent->transform : nullptr;
}

void Transform::InvalidateWorld() {
    // Everything below a stale transform is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (const auto& child : GetGameObject().children) child->transform->InvalidateWorld();
}

void Transform::RefreshWorld() const {
    Settled();
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    localToWorld = Base::Mat4(Base::Vec4(axes[0] * localScale.x, 0), Base::Vec4(axes[1] * localScale.y, 0),
                              Base::Vec4(axes[2] * localScale.z, 0), Base::Vec4(localPosition, 1));
    worldRotation = localRotation;
    if (const Transform* parent = GetParentTransform()) {
        // GetLocalToWorld refreshes a stale parent, so the next line can read its worldRotation
        // directly. It also means that a fresh transform has only fresh ancestors, on which the
        // early return in InvalidateWorld relies.
        localToWorld = parent->GetLocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
    }
    worldIsStale = false;
    // Counts refreshes, not changes: several moves between two readings raise it once.
    ++worldVersion;
}

}  // namespace Engine
