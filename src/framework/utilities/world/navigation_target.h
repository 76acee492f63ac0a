#pragma once

#include "base/maths.h"
#include "engine/core/fwd.h"

namespace Game {

/// Where to walk and which way to face there. The position moves onto the navigation mesh when that is near.
class NavigationTarget {
public:
    static constexpr float SampleDistance = 20;

    /// The origin, not sampled.
    NavigationTarget() = default;
    explicit NavigationTarget(const Engine::Transform& transform);
    NavigationTarget(Base::Vec3 point, Base::Quat facing);
    /// The same place, not sampled again.
    NavigationTarget(const NavigationTarget& source, Base::Quat rotationOverride);

    Base::Vec3 GetPosition() const { return position; }
    void SetPosition(Base::Vec3 value) { position = value; }
    Base::Quat GetRotation() const { return rotation; }
    void SetRotation(Base::Quat value) { rotation = value; }
    bool IsOnNavmesh() const { return isOnNavmesh; }
    void SetIsOnNavmesh(bool value) { isOnNavmesh = value; }

    void SetSampledPosition(Base::Vec3 point);

private:
    Base::Vec3 position = Base::Zero;
    Base::Quat rotation = Base::IdentityRotation;
    bool isOnNavmesh = false;
};

}  // namespace Game
