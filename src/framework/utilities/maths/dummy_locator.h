#pragma once

#include "base/maths.h"
#include "framework/utilities/maths/normal.h"

namespace Quorbit::Hierarchy {

/// A position, rotation and scale without a scene object.
struct DummyLocator {
    Base::Vec3 position = Base::Zero;
    Base::Quat rotation = Base::IdentityRotation;
    Base::Vec3 scale = Base::One;

    Maths::Normal GetForward() const { return rotation * Maths::Normal::forward; }
};

}  // namespace Quorbit::Hierarchy
