/*
 * Checks curves, whose keys hold a time, a value and two tangents, against results worked out by
 * hand.
 */
#include "base/curve.h"

#include <gtest/gtest.h>

#include "base/numbers.h"

namespace Base {
namespace {

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    // The parabola t * t, with its keys out of order.
    Curve curve({{4, 16, 8, 8}, {0, 0, 0, 0}});
    curve.AddKey({1, 1, 2, 2});
    for (float time : {0.0f, 0.5f, 1.0f, 2.0f, 3.5f}) EXPECT_FLOAT_EQ(curve.Evaluate(time), time * time);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(9), 16);

    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    // Smoothstep: 3 * 0.0625 - 2 * 0.015625 = 0.15625, and 32 times that is 5.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 32).Evaluate(0.25f), 5);
}

TEST(Curve, StepsAndEmptyCurvesGiveFiniteValues) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    // An infinite outgoing tangent holds the key's value until the next key.
    EXPECT_EQ(Curve({{0, 1, 0, Infinity}, {1, 5}}).Evaluate(0.9f), 1);
    // Both keys share one time, so a slope would divide by zero; the later value wins.
    EXPECT_EQ(Curve::Linear(1, 2, 1, 3).Evaluate(1), 3);
}

}  // namespace
}  // namespace Base
