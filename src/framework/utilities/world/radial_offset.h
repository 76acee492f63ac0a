#pragma once

#include "base/maths.h"
#include "engine/core/fwd.h"

namespace Game {

/// An offset on the ground. The angle is in degrees, from x towards z.
struct RadialOffset {
    static void Describe(Base::TypeBuilder<RadialOffset>& type);

    Base::Vec3 GetVector3() const;

    float angle = 0;
    float distance = 0;
};

}  // namespace Game
