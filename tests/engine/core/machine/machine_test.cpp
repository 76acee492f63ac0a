/*
 * Covers the services around the frame loop: the clocks, the limits on a frame's length and the
 * logger. Time is driven by hand through the runtime's steps, so the results are exact; only the
 * time zone test builds a SystemClock, under a zone it sets itself.
 */
#include "engine/core/machine/machine.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/machine/logger.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using MachineTest = Testing::EngineTest;

TEST_F(MachineTest, AManualClockFollowsTheFramesWhateverTheTimeScale) {
    Time::SetTimeScale(0);
    StepSeconds(10);

    EXPECT_NEAR(Service<Clock>().GetUnixTime(), ManualClock::DefaultUnixTime + 10, 1e-6);
    EXPECT_NEAR(Service<Clock>().GetUptime(), ManualClock::DefaultUptime + 10, 1e-6);
}

TEST_F(MachineTest, AStallCountsAsAThirdOfASecondOfScaledTimeAndNonsenseAsNone) {
    Time::SetTimeScale(2);
    GetRuntime().Step(5);
    // The stall is cut to the maximum first and scaled afterwards; the unscaled delta keeps all 5
    // seconds.
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 2 * Time::maximumDeltaTime);
    EXPECT_EQ(Time::GetUnscaledDeltaTime(), 5);

    for (const double nonsense : {-1.0, std::nan("")}) {
        GetRuntime().Step(nonsense);
        EXPECT_EQ(Time::GetUnscaledDeltaTime(), 0);
        EXPECT_EQ(Time::GetDeltaTime(), 0);
    }
    // A frame of nonsense length still counts as a frame, but adds no time.
    EXPECT_EQ(Time::GetFrameCount(), 3);
    EXPECT_NEAR(Time::GetTime(), 2 * Time::maximumDeltaTime, 1e-6);
    EXPECT_NEAR(Service<Clock>().GetUptime(), ManualClock::DefaultUptime + 5, 1e-6);
}

TEST_F(MachineTest, LocalTimeFollowsTheZonesSummerTime) {
    // The rule is spelled out, so no installed zone data is needed: one hour ahead of UTC, two
    // from the last Sunday of March to the last of October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", /*overwrite=*/1);
    const SystemClock clock;
    // On 31 March 2024 the clocks went from 02:00 to 03:00.
    const std::pair<Base::DateTime, Base::DateTime> cases[] = {{{2024, 3, 31, 0, 30}, {2024, 3, 31, 1, 30}},
                                                               {{2024, 3, 31, 1, 30}, {2024, 3, 31, 3, 30}}};
    // 00:30 UTC is before the change and gains one hour; 01:30 UTC is after it and gains two,
    // giving 03:30.
    for (const auto& [utc, local] : cases) {
        EXPECT_EQ(clock.ToLocal(utc), local);
        EXPECT_EQ(clock.ToUtc(local), utc);
    }
    unsetenv("TZ");
}

TEST_F(MachineTest, TheLoggerHandsMessagesToItsHandlerUnlessItIsOff) {
    struct Recorder : ILogHandler {
        void LogFormat(LogType, const Object*, std::string_view format, std::span<const std::string> values) override {
            lines.push_back(FormatLogMessage(format, values));
        }
        void LogException(const std::exception_ptr& error, const Object*) override {
            lines.push_back(Base::GetMessage(error));
        }
        std::vector<std::string> lines;
    };
    // Shared with the logger, so that the test can still read the lines.
    const auto recorder = std::make_shared<Recorder>();
    Logger& logger = Service<Logger>();
    logger.SetHandler(recorder);

    // The second round, with the logger off, must add nothing to the three lines of the first.
    for (const bool enabled : {true, false}) {
        logger.SetEnabled(enabled);
        LogWarning("braces {1} stay");
        logger.Log(LogType::Error, "Tag", "message");
        LogException(std::make_exception_ptr(Base::IoError("thrown")));
    }
    EXPECT_THAT(recorder->lines, testing::ElementsAre("braces {1} stay", "Tag: message", "thrown"));
}

}  // namespace
}  // namespace Engine
