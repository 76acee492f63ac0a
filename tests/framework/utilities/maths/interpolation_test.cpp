/*
 * Checks interpolators that keep a few timed samples, and the `Interpolation` that wraps one
 * together with an error correction. A sample goes in with `AddDataPoint`, and a query extends the
 * line or curve through the latest samples, even past the last one. The wrapper adds the
 * correction's remaining error to that result and passes it to `onUpdate`. `Seconds` supplies the
 * time type these templates work on.
 */
#include "framework/utilities/maths/interpolation.h"

#include "engine/render/debug_lines.h"
#include "framework/utilities/maths/interpolators.h"
#include "support/base/maths_matchers.h"
#include "support/engine/engine_test.h"

namespace Quorbit::Maths {
namespace {

using Base::Vec3;
using Testing::IsNear;

struct Seconds {
    // Called on the start time. The result is not clamped: from 2 to 4, a current time of 5 gives
    // 1.5. Start and end must differ.
    ConstantNormalisedTime CreateNormalisedTime(Seconds end, Seconds current) const {
        return ConstantNormalisedTime((current.value - value) / (end.value - value));
    }
    auto operator<=>(const Seconds&) const = default;  // NOLINT(modernize-use-nullptr): misreads the comparison

    float value = 0;
};

/// Fades the error out over two seconds.
class FadingCorrection : public BaseInterpolatorErrorCorrectionOf<Seconds, Vec3> {
    void Reset(Seconds time, const Vec3& shown, const Vec3& corrected) override {
        BaseInterpolatorErrorCorrectionOf::Reset(time, shown, corrected);
        // Adding this back to the corrected data gives what was last shown, so the output does not
        // jump at the moment of the reset.
        error = shown - corrected;
    }

    Correction Correct(Seconds time, const Vec3& data) override {
        const float progress = CalculateNormalisedTime(time).GetNormalisedValue();
        // The second value tells the caller that the correction has run out and can be dropped.
        return {data + error * (1 - progress), progress >= 1};
    }

    Seconds CalculateEndTime(Seconds start) const override { return {start.value + 2}; }

    Vec3 error;
};

TEST(Interpolator, WorksFromTheLatestTwoOfThreeSamples) {
    Vector3LinearInterpolator<Seconds> squares({1}, Vec3(1));
    // A single sample holds for every time.
    EXPECT_EQ(squares.Interpolate({9}), Vec3(1));

    // Samples may come out of order. With room for three, 1 is pushed out by 3, and the late 0 is
    // older than all those kept, so 2, 3 and 4 remain.
    for (float time : {4.0f, 2.0f, 3.0f, 0.0f}) squares.AddDataPoint({time}, Vec3(time * time));
    // The line runs through the samples at 3 and 4, with values 9 and 16, even for an earlier
    // time: 9 - 7 = 2, not the stored 4. At 5 it gives 16 + 7 = 23.
    EXPECT_EQ(squares.Interpolate({2}), Vec3(2));
    EXPECT_EQ(squares.Interpolate({5}), Vec3(23));

    for (int sample = 0; sample < 3; ++sample) squares.RemoveFirst();
    EXPECT_THROW(squares.Interpolate({5}), Base::ArgumentOutOfRangeError);
}

TEST(Interpolator, EachKindCarriesOnPastItsLastSample) {
    NormalLinearInterpolator<Seconds> direction({0}, Normal::forward);
    direction.AddDataPoint({1}, Normal::right);
    // A quarter turn each second, so a second one leads from right to back.
    EXPECT_EQ(direction.Interpolate({2}), Normal::back);

    QuaternionLinearInterpolator<Seconds> rotation({0}, Base::IdentityRotation);
    rotation.AddDataPoint({1}, Base::FromEuler(0, 40, 0));
    EXPECT_THAT(Base::ToEuler(rotation.Interpolate({3})), IsNear(Vec3(0, 120, 0)));

    // 1 + t + t³, where t is half the time.
    Vector3CubicHermiteInterpolator<Seconds> cubic({0}, {Vec3(1), Vec3(1)});
    cubic.AddDataPoint({2}, {Vec3(3), Vec3(4)});
    // Time 4 is t = 2: 1 + 2 + 8 = 11, and the velocity 1 + 3 * 4 = 13 is per unit of t, not per
    // second.
    EXPECT_EQ(cubic.Interpolate({4}), (PositionAndVelocity{Vec3(11), Vec3(13)}));
}

using InterpolatorDebugLines = Testing::EngineTest;

TEST_F(InterpolatorDebugLines, MarkResultsOnlyWhenSwitchedOn) {
    Vector3LinearInterpolator<Seconds> position({0}, Base::Zero);
    position.AddDataPoint({1}, Base::Up);
    position.Interpolate({1});
    Engine::Shared<BaseInterpolator::DebugSettings>().renderDebugLines = true;
    position.Interpolate({2});

    const auto& lines = Engine::Shared<Engine::DebugLines>().GetLines();
    // Three lines in total, so the call made before the switch drew none. The first starts 0.05 to
    // the left of the result (0, 2, 0).
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_THAT(lines[0].start, IsNear(Vec3(-0.05f, 2, 0)));
}

TEST(Interpolation, CorrectsALateSampleUntilTheCorrectionEnds) {
    const auto position = Interpolation<Seconds, Vec3>::Create<Vector3LinearInterpolator<Seconds>>(
        {0}, Base::Zero, std::make_unique<FadingCorrection>());
    std::vector<float> shown;
    const Base::Connection watching = position->onUpdate.Connect([&](Seconds, Vec3 data) { shown.push_back(data.x); });

    position->CalculateInterpolatedData({1});
    position->AddDataPoint({1}, Vec3(10));
    // Zero was shown where the new sample says 10, so the error is -10 and fades from time 1 to 3.
    position->ResetErrorCorrection({1});
    for (float time : {1.0f, 2.0f, 4.0f, 5.0f}) position->CalculateInterpolatedData({time});
    // At 2 the data is 20 and half the error is left, giving 15. At 4 the progress is 1.5, which
    // overshoots to 40 + 5 = 45 and ends the correction, so 5 shows the plain 50.
    EXPECT_THAT(shown, testing::ElementsAre(0, 0, 15, 45, 50));

    // A reset leaves one sample and no correction, so a later time still gives exactly that value.
    position->Reset({6}, Base::Up);
    position->CalculateInterpolatedData({7});
    EXPECT_EQ(position->GetCurrentData(), Base::Up);
}

}  // namespace
}  // namespace Quorbit::Maths
