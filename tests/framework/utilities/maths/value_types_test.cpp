/*
 * Pins down the arithmetic of the small maths types: angles, Euler angles, unit vectors,
 * fixed-point numbers and motion under constant acceleration. Most tests are tables of a computed
 * value beside the expected one. They concentrate on the edges, where a result is clamped,
 * rounded, treated as zero or refused with an exception.
 */
#include "base/errors.h"
#include "framework/utilities/maths/dummy_locator.h"
#include "framework/utilities/maths/euler_angles.h"
#include "framework/utilities/maths/fixed_point.h"
#include "framework/utilities/maths/newtonian_motion.h"
#include "framework/utilities/maths/normal.h"
#include "support/base/maths_matchers.h"

namespace Quorbit::Maths {
namespace {

using Base::Vec3;
using Testing::IsNear;

TEST(Angle, IsNeverWrapped) {
    // Angles are plain numbers, not directions: halfway from 350 to 10 is 180 rather than 0, and
    // 360 + 270 stays 630. Only `Lerp` and `Clamp` limit a result; `LerpUnclamped` goes on to 135.
    const std::pair<Angle, float> cases[] = {
        {Angle::Lerp(Angle::zero, Angle::degrees90, 1.5f), 90},
        {Angle::LerpUnclamped(Angle::zero, Angle::degrees90, 1.5f), 135},
        {Angle::Lerp(Angle::FromDegrees(350), Angle::FromDegrees(10), 0.5f), 180},
        {Angle::degrees360 + Angle::degrees270, 630},
        {Angle::degrees360.Clamp(Angle::zero, Angle::degrees180), 180},
        {Angle::Atan(-1, -1), -135},
        {Angle::CalculateAngleBetween(Vec3(5, 0, 0), Base::Vec2(2, 2)), 45},
    };
    for (const auto& [angle, degrees] : cases) EXPECT_NEAR(angle.ToDegrees(), degrees, 1e-3);

    EXPECT_EQ(Angle(1).ToDegrees(), 57.29578f);
    EXPECT_EQ(Angle::FromDegrees(1).ToRadians(), 0.017453292f);
    // Dividing 270 by 90 gives 3; with the flag set the ratio is limited to the range from -1 to
    // 1.
    EXPECT_FLOAT_EQ(Angle::degrees270.Normalise(Angle::degrees90, false), 3);
    EXPECT_EQ(Angle::degrees270.Normalise(Angle::degrees90, true), 1);
    EXPECT_EQ((-Angle::degrees270).Normalise(Angle::degrees90, true), -1);
}

TEST(EulerAngles, ConvertsAndPrintsInDegrees) {
    const EulerAngles angles = EulerAngles::FromDegrees(0, 90, 180);
    EXPECT_EQ(angles.ToString(), "{0.0°, 90.0°, 180.0°}");
    // Halving gives (0, 45, 90), and taking pi radians from the first leaves -180, which is not
    // wrapped to 180.
    EXPECT_THAT((angles / 2 - EulerAngles::FromRadians(Base::Pi, 0, 0)).ToDegrees(), IsNear(Vec3(-180, 45, 90)));

    const Hierarchy::DummyLocator locator{Base::One, angles.ToQuaternion()};
    // The roll of 180 turns about the forward axis and so does not affect it; the yaw of 90 takes
    // it to the right.
    EXPECT_EQ(locator.GetForward(), Normal::right);
}

TEST(Normal, ChecksAVectorThatClaimsUnitLength) {
    EXPECT_THAT([] { Normal::FromNormalisedVector(0, 0, 2); },
                testing::ThrowsMessage<Base::ArgumentOutOfRangeError>(
                    testing::StrEq("vector is non-normalised. magnitudeSquared=4")));
    // The check works on the squared length with a small tolerance: 0.99 squared is 0.9801 and is
    // refused, 1.0004 squared is about 1.0008 and is accepted, then brought back to exactly 1.
    EXPECT_THROW(Normal::FromNormalisedVector(0, 0, 0.99f), Base::ArgumentOutOfRangeError);
    EXPECT_EQ(Normal::FromNormalisedVector(0, 0, 1.0004f).GetZ(), 1);
}

TEST(Normal, IsAlwaysOfUnitLengthOrZero) {
    // Input without a usable direction gives the zero normal, as for a length of 1e-6 or the cross
    // product of parallel vectors. Otherwise the result is scaled: (3, 4, 0) becomes (0.6, 0.8,
    // 0). Projecting on a plane whose own normal is zero changes nothing.
    const std::pair<Normal, Vec3> cases[] = {
        {Normal::FromNonNormalisedVector(0, 0, 1e-6f), Base::Zero},
        {Normal::FromVectorBetween(Base::One, {4, 5, 1}), {0.6f, 0.8f, 0}},
        {Normal::Cross(Normal::up, Normal::up), Base::Zero},
        {Normal::Cross(Normal::right, Normal(Vec3(1, 1, 0))), Base::Forward},
        {Normal::Slerp(Normal::forward, Normal::right, 2), Base::Right},
        {Normal::SlerpUnclamped(Normal::forward, Normal::right, 2), Base::Back},
        {Normal::ProjectOnPlane({3, 9, 4}, {0, 2, 0}), {0.6f, 0, 0.8f}},
        {Normal::ProjectOnPlane(Normal::up, Base::Zero), Base::Up},
    };
    for (const auto& [normal, expected] : cases) EXPECT_THAT(normal.ToVector3(), IsNear(expected));

    // Equality has a tolerance, which lies between these two offsets.
    EXPECT_TRUE(Normal(Vec3(5e-6f, 1, 0)) == Normal::up);
    EXPECT_FALSE(Normal(Vec3(2e-5f, 1, 0)) == Normal::up);
}

TEST(Normal, EqualAndOppositeDirectionsHaveAnAngleDespiteRounding) {
    // Counts directions whose dot product with themselves rounds to more than 1, where a bare arc
    // cosine would give NaN. The last check makes sure the loop really met such a case.
    int pastOne = 0;
    for (int x = 1; x < 50; ++x) {
        const Normal direction(Vec3(static_cast<float>(x), 2, 3));
        pastOne += Normal::Dot(direction, direction) > 1;
        EXPECT_NEAR(Normal::AngleBetween(direction, direction).ToDegrees(), 0, 0.1);
        EXPECT_NEAR(Angle::CalculateAngleBetween(direction, Normal(direction * -1)).ToDegrees(), 180, 0.1);
    }
    EXPECT_GT(pastOne, 0);
}

TEST(FixedPoint, CutsTowardsZeroAndSaturates) {
    // Eight fraction bits scale by 256. 1.5 becomes 384, -255.7 is cut to -255, and 200 would need
    // 51200, so it stops at the 16-bit limit. NaN becomes 0.
    for (const auto& [real, stored] :
         {std::pair{1.5f, 384}, {-0.999f, -255}, {200.0f, 32767}, {-Base::Infinity, -32768}, {std::nanf(""), 0}}) {
        EXPECT_EQ(FixedPoint16<8>(real).GetValue(), stored) << real;
    }
    EXPECT_EQ(FixedPoint16<8>(1.5f).ToString(), "1.500");
    // The fraction is 1/256, the smallest step of this type; a float of this size could not hold
    // it.
    EXPECT_EQ(FixedPoint32<8>(1000000.00390625).ToDouble(), 1000000.00390625);
}

TEST(NewtonianMotion, SolvesForTimeAndVelocity) {
    EXPECT_EQ(NewtonianMotion::CalculateTime(2, 10, 0), 5);
    // Only motion without acceleration is solved, as 10 / 2 = 5; any other case here throws.
    EXPECT_THROW(NewtonianMotion::CalculateTime(2, 10, 1), Base::NotImplementedError);
    // Solves 10 = 2v + 3 * 2 * 2 / 2, so v = 2. The vector form does the same for each axis.
    EXPECT_EQ(NewtonianMotion::CalculateInitialVelocity(10, 3, 2), 2);
    EXPECT_EQ(NewtonianMotion::CalculateInitialVelocity(Vec3(10, 0, 0), Vec3(0, -10, 0), 2), Vec3(5, 10, 0));
}

TEST(NewtonianMotion, MovesInWholeSteps) {
    const auto after = [](float time) {
        return NewtonianMotion::CalculateFinalPosition(Base::Zero, Base::Right, {0, -10, 0}, time);
    };
    // Time is rounded up to whole steps of 0.1, and each step moves before it changes the
    // velocity, so the first shows no fall.
    EXPECT_THAT(after(0.05f), IsNear(Vec3(0.1f, 0, 0)));
    // Three steps fall 0, 0.1 and 0.2, together 0.3.
    EXPECT_THAT(after(0.25f), IsNear(Vec3(0.3f, -0.3f, 0)));
    // A time needing this many steps is refused instead of being worked through.
    EXPECT_THROW(after(1e8f), Base::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Quorbit::Maths
