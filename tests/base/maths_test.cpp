/*
 * Checks rotations, vectors and matrices in a left-handed space with y up and angles in degrees.
 * Expected results are simple directions or worked numbers, compared with a tolerance where
 * rounding enters. Many cases sit where a formula would divide by zero or has no single answer,
 * such as opposite directions.
 */
#include "base/maths.h"

#include "support/base/maths_matchers.h"

namespace Base {
namespace {

using Testing::IsNear;

TEST(Rotations, EulerAnglesApplyZThenXThenY) {
    EXPECT_THAT(FromEuler(0, 90, 0) * Forward, IsNear(Right));
    EXPECT_THAT(FromEuler(90, 0, 0) * Forward, IsNear(Down));
    EXPECT_THAT(FromEuler(0, 0, 90) * Right, IsNear(Up));
    // Shows the order: z first takes Right to Up, then x takes Up to Forward. With x first, Right
    // would stay put and end as Up.
    EXPECT_THAT(FromEuler(90, 0, 90) * Right, IsNear(Forward));
    EXPECT_THAT(FromEuler(90, 90, 0) * Up, IsNear(Right));
}

TEST(Rotations, EulerAnglesReadBackWithinOneTurn) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{30, 45, 0}, {30, 45, 0}},    {{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {0, 0, 0}},
        {{120, 0, 0}, {60, 180, 180}}, {{90, 50, 20}, {90, 30, 0}},        {{-90, 50, 20}, {270, 70, 0}},
    };
    for (const auto& [given, read] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(read));
}

TEST(Rotations, LookRotationCopesWithEveryDirection) {
    for (Vec3 direction : {Forward, Back, Up, Down, Vec3(3, -2, 1)}) {
        EXPECT_THAT(LookRotation(direction) * Forward, IsNear(Normalised(direction)));
        // Opposite directions have a zero cross product, so an axis has to be chosen another way.
        EXPECT_THAT(FromToRotation(direction, -direction) * direction, IsNear(-direction));
    }
    EXPECT_THAT(ToEuler(LookRotation({1, 0, -1})), IsNear(Vec3(0, 135, 0)));
    EXPECT_EQ(LookRotation(Zero), IdentityRotation);
}

TEST(Rotations, BlendTheShortWayRound) {
    const Quat from = FromEuler(0, 350, 0);
    const Quat to = FromEuler(0, 30, 0);
    EXPECT_NEAR(Angle(from, to), 40, 1e-3);
    EXPECT_TRUE(Approximately(Lerp(from, to, 0.5f), FromEuler(0, 10, 0)));
    // The gap is 40 degrees through zero, so twice the way from 350 is 430, which is 70.
    EXPECT_TRUE(Approximately(SlerpUnclamped(from, to, 2), FromEuler(0, 70, 0)));
    EXPECT_TRUE(Approximately(RotateTowards(from, to, 15), FromEuler(0, 5, 0)));
    // A step larger than the gap gives the target exactly and does not overshoot.
    EXPECT_EQ(RotateTowards(from, to, 41), to);
}

TEST(Vectors, TurnAndMeasureWithoutNaN) {
    EXPECT_EQ(Normalised(Vec3(0, 1e-6f, 0)), Zero);
    EXPECT_EQ(MoveTowards(One, One, 0), One);
    EXPECT_THAT(MoveTowards(Vec2(0), Vec2(6, 8), 5), IsNear(Vec2(3, 4)));
    EXPECT_THAT(Slerp(Forward, Back * 3.0f, 0.5f), IsNear(Right * 2.0f));
    // 200 degrees would pass the 90 between them, so the turn stops at Left, while the length
    // grows by at most 1, from 1 to 2.
    EXPECT_THAT(RotateTowards(Forward, Left * 5.0f, 200, 1), IsNear(Left * 2.0f));
    EXPECT_FLOAT_EQ(SignedAngle(Forward, Left, Up), -90);
    EXPECT_FLOAT_EQ(SignedAngle(Vec2(1, 0), Vec2(1, 1)), 45);
}

TEST(Vectors, SmoothDampFollowsTheSpringAndKeepsItsLimits) {
    float position = 0;
    float velocity = 0;
    for (int step = 0; step < 50; ++step) position = SmoothDamp(position, 10, velocity, 1, 0.02f);
    // After 50 * 0.02 = 1 second, a critically damped spring of rate 2 has 1 + 2 = 3 times exp(-2)
    // of its distance left.
    EXPECT_NEAR(position, 10 * (1 - 3 * std::exp(-2.0)), 1e-3);

    velocity = 1000;
    // The speed would carry it past 10, so it stops there with its velocity cleared, which the
    // last check starts from.
    EXPECT_EQ(SmoothDamp(9, 10, velocity, 1, 0.1f), 10);
    EXPECT_EQ(velocity, 0);
    EXPECT_LT(SmoothDamp(0, 1000, velocity, 0.1f, 1, 2), 2);
}

TEST(Matrices, ScaleThenRotateThenMove) {
    const Mat4 matrix = ComposeMatrix({1, 2, 3}, FromEuler(0, 90, 0), {1, 1, 5});
    // Scaling gives (0, 0, 5), the turn (5, 0, 0) and the move (6, 2, 3); a vector, as below, is
    // not moved.
    EXPECT_THAT(TransformPoint(matrix, Forward), IsNear(Vec3(6, 2, 3)));
    EXPECT_THAT(TransformVector(matrix, Right), IsNear(Back));
}

}  // namespace
}  // namespace Base
