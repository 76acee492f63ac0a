#pragma once

#include "base/maths.h"
#include "engine/core/component.h"

namespace Engine {

/// Something that works out the local pose of transforms only when it is needed; see Transform::DeferPose.
class PoseSource : public Base::Tracked {
public:
    virtual void ApplyPose() = 0;
};

/// The pose of a scene object. Every object has exactly one; the hierarchy itself is GameObject's.
/// World values are cached until the object or an ancestor moves.
class Transform : public Component {
public:
    static void Describe(Base::TypeBuilder<Transform>& type);

    Base::Vec3 GetLocalPosition() const { return Settled().localPosition; }
    void SetLocalPosition(Base::Vec3 value);
    Base::Quat GetLocalRotation() const { return Settled().localRotation; }
    void SetLocalRotation(Base::Quat value);
    Base::Vec3 GetLocalEulerAngles() const { return Base::ToEuler(GetLocalRotation()); }
    void SetLocalEulerAngles(Base::Vec3 degrees) { SetLocalRotation(Base::FromEuler(degrees)); }
    Base::Vec3 GetLocalScale() const { return Settled().localScale; }
    void SetLocalScale(Base::Vec3 value);

    Base::Vec3 GetPosition() const { return Base::Vec3(GetLocalToWorld()[3]); }
    void SetPosition(Base::Vec3 value);
    Base::Quat GetRotation() const;
    void SetRotation(Base::Quat value);
    Base::Vec3 GetEulerAngles() const { return Base::ToEuler(GetRotation()); }
    void SetEulerAngles(Base::Vec3 degrees) { SetRotation(Base::FromEuler(degrees)); }
    /// The product of the scales from the root down; exact unless a rotated child sits in an unevenly scaled parent.
    Base::Vec3 GetLossyScale() const;

    Base::Vec3 GetRight() const { return GetRotation() * Base::Vec3(1, 0, 0); }
    Base::Vec3 GetUp() const { return GetRotation() * Base::Vec3(0, 1, 0); }
    Base::Vec3 GetForward() const { return GetRotation() * Base::Vec3(0, 0, 1); }
    /// Turns forward towards a point in the world. Does nothing when standing on it.
    void LookAt(Base::Vec3 target);

    const Base::Mat4& GetLocalToWorld() const {
        if (worldIsStale) RefreshWorld();
        return localToWorld;
    }
    /// From local space to the world.
    Base::Vec3 TransformPoint(Base::Vec3 point) const { return Base::Vec3(GetLocalToWorld() * Base::Vec4(point, 1)); }
    /// From the world to local space. An axis scaled to nothing gives 0.
    Base::Vec3 InverseTransformPoint(Base::Vec3 point) const;

    /// Differs from its last reading whenever the world pose may have changed since.
    unsigned GetWorldVersion() const {
        if (worldIsStale) RefreshWorld();
        return worldVersion;
    }

    /// The source will be asked to set the local pose just before that is next read or written.
    void DeferPose(PoseSource& source) {
        if (poseSource != &source) Settled();
        poseSource = &source;
        poseIsDeferred = true;
        InvalidateWorld();
    }

protected:
    /// The local position, rotation or scale has changed. May be called before the component has woken.
    virtual void OnLocalPoseChanged([[maybe_unused]] bool positionChanged) {}
    /// The object has a new parent, and its pose has been kept as asked. May be called before the component has woken.
    virtual void OnParentSet([[maybe_unused]] Keep keep) {}

private:
    friend class GameObject;

    /// Everything that touches the local pose goes through this first.
    const Transform& Settled() const {
        if (poseIsDeferred) [[unlikely]] {
            poseIsDeferred = false;
            if (poseSource) poseSource->ApplyPose();
        }
        return *this;
    }

    const Transform* GetParentTransform() const;
    void SetLossyScale(Base::Vec3 scale);
    void InvalidateWorld();
    void RefreshWorld() const;

    Base::Vec3 localPosition{};
    Base::Quat localRotation{1, 0, 0, 0};
    Base::Vec3 localScale{1};

    mutable Base::Mat4 localToWorld{1};
    mutable Base::Quat worldRotation{1, 0, 0, 0};
    mutable unsigned worldVersion = 0;
    mutable bool worldIsStale = true;

    mutable bool poseIsDeferred = false;
    Handle<PoseSource> poseSource;
};

}  // namespace Engine
