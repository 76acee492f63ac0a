/*
 * Compares a cubic spline, built from nodes of position, gradient and time, with values worked out
 * by hand, both between the nodes and outside them.
 */
#include "framework/utilities/maths/hermite_spline3.h"

#include "base/errors.h"
#include "support/base/maths_matchers.h"

namespace Quorbit::Maths {
namespace {

using Base::Vec3;
using Testing::IsNear;

TEST(HermiteSpline3, GivesKnownValuesInsideAndBeyondItsNodes) {
    // The nodes are out of time order on purpose. Positions follow the cubic beyond the ends,
    // while gradients blend linearly between nodes and stop at the end ones: at 0.75 halfway from
    // -8 to 0 gives -4, at 1.5 it stays 0.
    const HermiteSpline3 spline({{{4, 0, 0}, {0, 0, 0}, 1}, {{0, 0, 0}, {0, 8, 0}, 0}, {{2, 0, 0}, {0, -8, 0}, 0.5f}});
    const struct {
        float time;
        Vec3 value;
        Vec3 gradient;
    } cases[] = {
        {-0.5f, {10, -16, 0}, {0, 8, 0}}, {0, {0, 0, 0}, {0, 8, 0}},       {0.25f, {1, 2, 0}, {0, 0, 0}},
        {0.5f, {2, 0, 0}, {0, -8, 0}},    {0.75f, {3, -1, 0}, {0, -4, 0}}, {1, {4, 0, 0}, {0, 0, 0}},
        {1.5f, {-6, -16, 0}, {0, 0, 0}},
    };
    for (const auto& [time, value, gradient] : cases) {
        EXPECT_THAT(spline.CalculateValue(time), IsNear(value)) << time;
        EXPECT_THAT(spline.CalculateGradient(time), IsNear(gradient)) << time;
    }
    // As given, the points lie 4 and then 2 apart, making 6; in time order it would be 2 + 2 = 4.
    EXPECT_EQ(spline.GetLength(), 6) << "measured in the order given";
}

TEST(HermiteSpline3, CopesWithAwkwardNodes) {
    EXPECT_THROW(HermiteSpline3(std::vector<HermiteSpline3::Node>(1)), Base::ArgumentError);

    const HermiteSpline3 lateWithAJump(
        {{Base::Zero, Base::Right, 0.5f}, {Base::Right, Base::Right, 1}, {Base::Up, Base::Zero, 1}});
    // Before the first node the first segment is extended backwards, here to -0.5 of its length.
    EXPECT_THAT(lateWithAJump.CalculateValue(0.25f), IsNear(Vec3(-0.5f, 0, 0)));
    // Two nodes share time 1, and the later one given wins.
    EXPECT_THAT(lateWithAJump.CalculateValue(1), IsNear(Base::Up));
}

}  // namespace
}  // namespace Quorbit::Maths
