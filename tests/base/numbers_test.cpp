/*
 * Fixes the edge behaviour of the numeric helpers. Conversions and Saturating arithmetic clamp to
 * the range of the result, Wrapping arithmetic goes round modulo 2^32, and the interpolation and
 * angle helpers are checked at their limits and across the 360 degree seam.
 */
#include "base/numbers.h"

#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

namespace Base {
namespace {

TEST(Numbers, ConversionsSaturate) {
    EXPECT_EQ(SaturatingCast<int>(2147483648.0f), INT_MAX);
    EXPECT_EQ(SaturatingCast<int>(-Infinity), INT_MIN);
    EXPECT_EQ(SaturatingCast<int>(std::nan("")), 0);
    EXPECT_EQ(SaturatingCast<int>(-1.9), -1);
    // INT64_MAX has no exact double; it rounds up to this very value, 2^63, so a plain "greater
    // than the maximum" test would let it through.
    EXPECT_EQ(SaturatingCast<std::int64_t>(9223372036854775808.0), INT64_MAX);
    EXPECT_EQ(SaturatingCast<std::uint8_t>(-3), 0);
    EXPECT_EQ(SaturatingCast<int>(UINT64_MAX), INT_MAX);
    EXPECT_EQ(FloorToInt(-0.1), -1);
    EXPECT_EQ(CeilToInt(1e90), INT_MAX);
}

// This differs from FormatNumber, whose "0" pattern writes 2.5 as 3.
TEST(Numbers, HalvesRoundToEven) {
    for (const auto& [value, rounded] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {2.51, 3}, {-2.5, -2}, {-3.5, -4}}) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
}

TEST(Numbers, OverflowWrapsOrSaturates) {
    EXPECT_EQ(WrappingAdd(INT_MAX, 1), INT_MIN);
    EXPECT_EQ(WrappingSubtract(INT_MIN, 1), INT_MAX);
    EXPECT_EQ(WrappingMultiply(INT_MAX, 2), -2);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(SaturatingSubtract(0, INT_MIN), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(INT_MIN, -1), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(INT_MAX, -2), INT_MIN);
    EXPECT_EQ(SaturatingMultiply(6, -7), -42);
}

TEST(Numbers, InterpolationStaysBetweenItsEnds) {
    EXPECT_EQ(Lerp(2, 4, 1.5f), 4);
    EXPECT_EQ(InverseLerp(10, 0, 2.5f), 0.75f);
    // Equal ends would divide zero by zero, so the result is defined as 0.
    EXPECT_EQ(InverseLerp(3, 3, 3), 0);
    // With t = 0.25, t * t * (3 - 2 * t) is 0.15625, and 32 times that is 5.
    EXPECT_EQ(SmoothStep(0, 32, 0.25f), 5);
    EXPECT_EQ(MoveTowards(5, 0, 2), 3);
    EXPECT_EQ(MoveTowards(5, 0, 9), 0);
}

TEST(Numbers, CyclesWrapInBothDirections) {
    EXPECT_EQ(Repeat(-1, 3), 2);
    EXPECT_EQ(PingPong(4, 3), 2);
    EXPECT_EQ(PingPong(4, 0), 0);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(DeltaAngle(10, 710), -20);
    EXPECT_EQ(LerpAngle(350, 10, 0.25f), 355);
    // The short way from 10 to 350 is -20, cut to -15. The result is -5, not wrapped to 355.
    EXPECT_EQ(MoveTowardsAngle(10, 350, 15), -5);
}

TEST(Numbers, ApproximatelyIsRelative) {
    // Floats near 1e7 are 1 apart, so these two are neighbours.
    EXPECT_TRUE(Approximately(1e7f, 1e7f + 1));
    EXPECT_TRUE(Approximately(0.0f, SmallestFloat));
    EXPECT_FALSE(Approximately(0.0f, 1e-20f));
}

}  // namespace
}  // namespace Base
