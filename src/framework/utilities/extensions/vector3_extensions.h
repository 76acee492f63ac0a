#pragma once

#include "base/maths.h"

namespace Quorbit::Vector3Extensions {

/// How far along the line from `a` to `b` the point lies. Not clamped, and NaN when the two are equal.
inline float InverseLerp(Base::Vec3 a, Base::Vec3 b, Base::Vec3 value) {
    return glm::dot(b - a, value - a) / Base::SqrMagnitude(b - a);
}

/// Component by component, each relative to its own size.
inline bool Approximately(Base::Vec3 a, Base::Vec3 b) {
    return Base::Approximately(a.x, b.x) && Base::Approximately(a.y, b.y) && Base::Approximately(a.z, b.z);
}

}  // namespace Quorbit::Vector3Extensions
