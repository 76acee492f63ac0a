#pragma once

#include <cmath>
#include <concepts>

#include "base/numbers.h"

/// Maths in double precision.
namespace Quorbit::Helper::MathfHelper {

/// `b` wins a tie, and whenever either is NaN.
template <std::floating_point T>
constexpr T Max(T a, T b) {
    return a > b ? a : b;
}
template <std::floating_point T>
constexpr T Min(T a, T b) {
    return a < b ? a : b;
}

inline double Abs(double value) {
    return std::abs(value);
}
using Base::Clamp01;
constexpr double Lerp(double a, double b, double t) {
    return a + (b - a) * Clamp01(t);
}

}  // namespace Quorbit::Helper::MathfHelper
