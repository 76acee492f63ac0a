/*
 * Builds and combines directions, with every result passing through the constructor that
 * normalises it. That keeps rounding errors from piling up over repeated operations.
 */
#include "framework/utilities/maths/normal.h"

#include "base/errors.h"
#include "base/number_format.h"

namespace Quorbit::Maths {

Normal Normal::FromNormalisedVector(Base::Vec3 vector) {
    constexpr float LowestMagnitudeSquared = 0.999f;
    constexpr float HighestMagnitudeSquared = 1.001f;
    const float magnitudeSquared = Base::SqrMagnitude(vector);
    // Comparing the square saves a root. The band allows about 0.0005 of error in the length:
    // 1.0004 passes, 1.001 throws.
    if (magnitudeSquared < LowestMagnitudeSquared || magnitudeSquared > HighestMagnitudeSquared) {
        throw Base::ArgumentOutOfRangeError("vector is non-normalised. magnitudeSquared={}",
                                            Base::FormatNumber(magnitudeSquared));
    }
    return Normal(vector);
}

Normal Normal::Slerp(Normal a, Normal b, float t) {
    return Normal(Base::Slerp(a.components, b.components, t));
}

Normal Normal::SlerpUnclamped(Normal a, Normal b, float t) {
    return Normal(Base::SlerpUnclamped(a.components, b.components, t));
}

// Removes the part of the direction that lies along the plane's normal.
Normal Normal::ProjectOnPlane(Base::Vec3 direction, Base::Vec3 planeNormal) {
    const float magnitudeSquared = Base::SqrMagnitude(planeNormal);
    // A normal this short defines no plane and would make the division below blow up, so the
    // direction is only normalised.
    if (magnitudeSquared < Base::SmallestFloat) return Normal(direction);
    // Dividing by the squared length lets planeNormal have any length: (1, 1, 0) against (0, 2, 0)
    // loses half of the normal and leaves (1, 0, 0).
    return Normal(direction - planeNormal * (glm::dot(direction, planeNormal) / magnitudeSquared));
}

// A zero Normal gives a dot product of 0 and thus a right angle.
Angle Normal::AngleBetween(Normal from, Normal to) {
    // Rounding can take the dot product of equal or opposite directions just past 1.
    return Angle::Acos(Base::Clamp(Dot(from, to), -1.0f, 1.0f));
}

}  // namespace Quorbit::Maths
