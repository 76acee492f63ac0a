/*
 * Stores a fraction as an integer by scaling with a power of two on the way in and by its inverse
 * on the way out.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "base/number_format.h"
#include "base/numbers.h"

namespace Quorbit::Maths {

/// A number stored as a whole count of steps of 1 / 2^NumBitsFraction. What does not fit saturates.
template <std::signed_integral Storage, int NumBitsFraction>
class FixedPoint {
    // Keeps the shift of the 32-bit 1U below in range; a shift by 32 or more would be undefined.
    static_assert(NumBitsFraction >= 0 && NumBitsFraction < 32);

public:
    static constexpr float fractionScale = static_cast<float>(1U << NumBitsFraction);
    // Exact, as the inverse of a power of two, so multiplying by it loses nothing that a division
    // would keep.
    static constexpr float oneOverFractionScale = 1.0f / fractionScale;

    // With 8 fraction bits in 16-bit storage, 1.5 is stored as 384, while 200 would need 51200 and
    // is held at 32767, about 127.996.
    constexpr FixedPoint() = default;
    /// Cuts towards zero.
    template <std::floating_point Real>
    constexpr explicit FixedPoint(Real newValue) : value(Base::SaturatingCast<Storage>(newValue * fractionScale)) {}

    /// The stored count of steps.
    constexpr Storage GetValue() const { return value; }
    constexpr float ToFloat() const { return static_cast<float>(value) * oneOverFractionScale; }
    constexpr double ToDouble() const { return static_cast<double>(value) * oneOverFractionScale; }
    std::string ToString() const { return Base::FormatNumber(ToFloat(), "N3"); }

    bool operator==(const FixedPoint&) const = default;

private:
    Storage value = 0;
};

template <int NumBitsFraction>
using FixedPoint16 = FixedPoint<std::int16_t, NumBitsFraction>;

template <int NumBitsFraction>
using FixedPoint32 = FixedPoint<std::int32_t, NumBitsFraction>;

}  // namespace Quorbit::Maths
