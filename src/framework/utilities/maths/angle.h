/*
 * Wraps a number of radians in its own type, so that code must name a unit to turn a number into
 * an angle or back. Degrees are converted on the way in and out, while arithmetic, comparison and
 * hashing work on the radians. Operations return new angles and leave their operands as they were.
 */
#pragma once

#include <cmath>
#include <compare>
#include <functional>
#include <string>

#include "base/maths.h"

namespace Quorbit::Maths {

// A declaration is enough for the signatures below; code that calls them needs the full type.
class Normal;

/// An angle that knows its unit. It is never wrapped into a range: 7 radians stays 7 radians.
class Angle {
public:
    // Defined after the class, because a constexpr object of this type needs the class to be
    // complete.
    static const Angle zero, degrees0, degrees90, degrees180, degrees270, degrees360;
    static const Angle radians0, radiansPiOver2, radiansPi, radians3PiOver2, radians2Pi;

    constexpr Angle() = default;
    // Explicit, so that a bare float is not silently taken for radians.
    constexpr explicit Angle(float radians) : radians(radians) {}

    static constexpr Angle FromRadians(float radians) { return Angle(radians); }
    static constexpr Angle FromDegrees(float degrees) { return Angle(degrees * Base::DegToRad); }
    constexpr float ToRadians() const { return radians; }
    constexpr float ToDegrees() const { return radians * Base::RadToDeg; }

    Angle Abs() const { return Angle(std::abs(radians)); }
    constexpr Angle Clamp(Angle min, Angle max) const { return Angle(Base::Clamp(radians, min.radians, max.radians)); }
    /// How many times `unit` goes into this angle; with `clamp`, limited to [-1, 1].
    float Normalise(Angle unit, bool clamp) const;

    float Cos() const { return std::cos(radians); }
    float Sin() const { return std::sin(radians); }
    float Tan() const { return std::tan(radians); }
    // Outside [-1, 1] the result is NaN, as it is for Asin.
    static Angle Acos(float value) { return Angle(std::acos(value)); }
    static Angle Asin(float value) { return Angle(std::asin(value)); }
    static Angle Atan(float value) { return Angle(std::atan(value)); }
    // Takes y first and uses both signs to find the quadrant: (1, -1) gives 135°, where Atan(1 /
    // -1) gives -45°.
    static Angle Atan(float y, float x) { return Angle(std::atan2(y, x)); }

    /// Does not take the short way round: 350° to 10° passes through 180°.
    static constexpr Angle Lerp(Angle from, Angle to, float t) { return LerpUnclamped(from, to, Base::Clamp01(t)); }
    // Values of t outside [0, 1] go past the ends: from 0° to 90° at 1.5 gives 135°.
    static constexpr Angle LerpUnclamped(Angle from, Angle to, float t) { return from + (to - from) * t; }

    static Angle CalculateAngleBetween(Normal normal1, Normal normal2);
    static Angle CalculateAngleBetween(Base::Vec3 vector1, Base::Vec2 vector2);

    /// "90.0°"
    std::string ToString() const;

    constexpr Angle operator+(Angle other) const { return Angle(radians + other.radians); }
    constexpr Angle operator-(Angle other) const { return Angle(radians - other.radians); }
    constexpr Angle operator-() const { return Angle(-radians); }
    constexpr Angle operator*(float factor) const { return Angle(radians * factor); }
    constexpr Angle operator/(float divisor) const { return Angle(radians / divisor); }
    // Angle over angle is a plain ratio, whereas angle over number is still an angle.
    constexpr float operator/(Angle other) const { return radians / other.radians; }
    // Compares exactly and without wrapping, so 0° and 360° differ. The order is partial, as NaN
    // is neither less than, equal to nor greater than anything.
    auto operator<=>(const Angle&) const = default;

private:
    float radians = 0.0f;
};

inline constexpr Angle Angle::radians0{0.0f};
inline constexpr Angle Angle::radiansPiOver2{Base::Pi * 0.5f};
inline constexpr Angle Angle::radiansPi{Base::Pi};
inline constexpr Angle Angle::radians3PiOver2{Base::Pi * 1.5f};
inline constexpr Angle Angle::radians2Pi{Base::Pi * 2.0f};
// These copies come after the radian constants, since a constexpr initialiser can read only a
// constant that is already initialised.
inline constexpr Angle Angle::zero = radians0;
inline constexpr Angle Angle::degrees0 = radians0;
inline constexpr Angle Angle::degrees90 = radiansPiOver2;
inline constexpr Angle Angle::degrees180 = radiansPi;
inline constexpr Angle Angle::degrees270 = radians3PiOver2;
inline constexpr Angle Angle::degrees360 = radians2Pi;

}  // namespace Quorbit::Maths

template <>
struct std::hash<Quorbit::Maths::Angle> {
    // Uses the same radians as the comparison, so equal angles hash alike.
    std::size_t operator()(Quorbit::Maths::Angle angle) const noexcept { return std::hash<float>{}(angle.ToRadians()); }
};
