/*
 * Holds a rotation as three Angle values and converts it to and from radians and degrees, and to a
 * quaternion. The named factories settle which unit plain floats are in, so callers need not pass
 * the bare flag of the constructor. Arithmetic works on each angle by itself and returns a new
 * value, so a sum is not in general one rotation followed by the other.
 */
#pragma once

#include <string>

#include "base/maths.h"
#include "framework/utilities/maths/angle.h"

namespace Quorbit::Maths {

/// A rotation as three angles, applied about z, then x, then y.
struct EulerAngles {
    // Only declared here, because the type is still incomplete inside its own body; the definition
    // follows the struct.
    static const EulerAngles zero;

    constexpr EulerAngles() = default;
    constexpr EulerAngles(Angle x, Angle y, Angle z) : x(x), y(y), z(z) {}
    // The floats are first wrapped as if they were radians, then scaled when they are degrees: 90
    // becomes 90 * DegToRad, about 1.571.
    constexpr EulerAngles(float x, float y, float z, bool degrees)
        : EulerAngles(EulerAngles(Angle(x), Angle(y), Angle(z)) * (degrees ? Base::DegToRad : 1.0f)) {}

    static EulerAngles FromAngles(Angle x, Angle y, Angle z) { return {x, y, z}; }
    static EulerAngles FromRadians(float x, float y, float z) { return {x, y, z, false}; }
    static EulerAngles FromRadians(Base::Vec3 radians) { return FromRadians(radians.x, radians.y, radians.z); }
    static EulerAngles FromDegrees(float x, float y, float z) { return {x, y, z, true}; }
    static EulerAngles FromDegrees(Base::Vec3 degrees) { return FromDegrees(degrees.x, degrees.y, degrees.z); }

    Base::Vec3 ToRadians() const { return {x.ToRadians(), y.ToRadians(), z.ToRadians()}; }
    Base::Vec3 ToDegrees() const { return {x.ToDegrees(), y.ToDegrees(), z.ToDegrees()}; }
    // FromEuler is given degrees, not the radians that the constructors store.
    Base::Quat ToQuaternion() const { return Base::FromEuler(ToDegrees()); }
    std::string ToString() const { return "{" + x.ToString() + ", " + y.ToString() + ", " + z.ToString() + "}"; }

    constexpr EulerAngles operator+(EulerAngles other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr EulerAngles operator-(EulerAngles other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr EulerAngles operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr EulerAngles operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    bool operator==(const EulerAngles&) const = default;

    Angle x;
    Angle y;
    Angle z;
};

inline constexpr EulerAngles EulerAngles::zero{};

}  // namespace Quorbit::Maths
