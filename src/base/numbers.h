#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <type_traits>
#include <utility>

namespace Base {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = static_cast<float>(180.0 / std::numbers::pi);
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float SmallestFloat = std::numeric_limits<float>::denorm_min();

/// Converts to an integer type, cutting towards zero and stopping at the ends of its range. NaN gives 0.
template <std::integral To, class From>
constexpr To SaturatingCast(From value) {
    constexpr To lowest = std::numeric_limits<To>::min();
    constexpr To highest = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (std::isnan(value)) return 0;
        if (value <= static_cast<From>(lowest)) return lowest;
        if (value >= static_cast<From>(highest)) return highest;
    } else {
        if (std::cmp_less(value, lowest)) return lowest;
        if (std::cmp_greater(value, highest)) return highest;
    }
    return static_cast<To>(value);
}

/// To the nearest whole number; a half goes to the even neighbour.
template <std::floating_point T>
T Round(T value) {
    return std::nearbyint(value);
}

constexpr int TruncateToInt(double value) {
    return SaturatingCast<int>(value);
}
inline int RoundToInt(double value) {
    return SaturatingCast<int>(Round(value));
}
inline int FloorToInt(double value) {
    return SaturatingCast<int>(std::floor(value));
}
inline int CeilToInt(double value) {
    return SaturatingCast<int>(std::ceil(value));
}

template <std::integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    __builtin_add_overflow(a, b, &a);
    return a;
}

template <std::integral T>
constexpr T WrappingSubtract(T a, std::type_identity_t<T> b) {
    __builtin_sub_overflow(a, b, &a);
    return a;
}

template <std::integral T>
constexpr T WrappingMultiply(T a, std::type_identity_t<T> b) {
    __builtin_mul_overflow(a, b, &a);
    return a;
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    if (T sum{}; !__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    if (T difference{}; !__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    if (T product{}; !__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// Unlike std::clamp, accepts `min > max`: the lower limit is then tested first.
template <class T>
requires std::is_arithmetic_v<T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

template <std::floating_point T>
constexpr T Clamp01(T value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

/// `t` is clamped to [0, 1], here and in every other Lerp.
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

/// Where `value` lies from `a` to `b`, in [0, 1]; 0 when the two are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

/// Equal but for rounding errors, relative to the size of the values.
bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
/// Like Lerp, easing in and out.
float SmoothStep(float from, float to, float t);
/// Wraps into [0, length]; 0 when the length is not positive.
float Repeat(float value, float length);
/// Bounces between 0 and `length`.
float PingPong(float value, float length);

/// The shortest turn between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

}  // namespace Base
