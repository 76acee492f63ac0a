/*
 * Holds the parts of Angle that need number formatting or the complete Normal type.
 */
#include "framework/utilities/maths/angle.h"

#include "base/number_format.h"
#include "framework/utilities/maths/normal.h"

namespace Quorbit::Maths {

float Angle::Normalise(Angle unit, bool clamp) const {
    // The units cancel: -180° over 90° is -2, which clamping turns into -1.
    const float ratio = *this / unit;
    return clamp ? Base::Clamp(ratio, -1.0f, 1.0f) : ratio;
}

Angle Angle::CalculateAngleBetween(Normal normal1, Normal normal2) {
    return Normal::AngleBetween(normal1, normal2);
}

Angle Angle::CalculateAngleBetween(Base::Vec3 vector1, Base::Vec2 vector2) {
    // The flat vector is placed in the plane z = 0.
    return CalculateAngleBetween(Normal(vector1), Normal(Base::Vec3(vector2, 0.0f)));
}

std::string Angle::ToString() const {
    return Base::FormatNumber(ToDegrees(), "N1") + "°";
}

}  // namespace Quorbit::Maths
