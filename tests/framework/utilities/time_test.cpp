/*
 * Moves a manual clock by hand to check which remote readings a trusted time keeps, how it runs on
 * from them, and how a timer counts down. Acquire lets one reading take a given round trip and
 * tells from the steady difference whether it was kept.
 */
#include "engine/core/machine/clock.h"
#include "framework/utilities/time/timer.h"
#include "framework/utilities/time/trusted_time.h"
#include "support/framework/framework_test.h"

namespace Quorbit::Timing {
namespace {

class TimeTest : public Testing::FrameworkTest {
protected:
    /// Whether a reading with that round trip is kept.
    bool Acquire(double roundTrip) {
        const double before = trusted.GetSteadyDifference();
        const auto acquisition = trusted.StartAcquisition();
        clock.Advance(roundTrip);
        // The remote time leaps ahead with each reading, so keeping one must change the
        // difference.
        acquisition->Complete(remoteTime += 1e6);
        return trusted.GetSteadyDifference() != before;
    }

    Engine::ManualClock& clock = dynamic_cast<Engine::ManualClock&>(Engine::Service<Engine::Clock>());
    TrustedTime trusted;
    double remoteTime = 0;
};

TEST_F(TimeTest, TrustedTimeRunsOnFromTheMiddleOfTheRoundTrip) {
    EXPECT_FALSE(Acquire(30.002));
    EXPECT_FALSE(trusted.TryGetRealTime());
    clock.SetUptime(100);
    EXPECT_TRUE(Acquire(30));
    clock.Advance(5);
    clock.SetUnixTime(0);
    // Half of the 30 s round trip and the 5 s since make 20; setting the Unix time to 0 must not
    // matter.
    EXPECT_NEAR(trusted.TryGetRealTime().value(), remoteTime + 20, 1e-6);
}

TEST_F(TimeTest, AnAgeingReadingGivesWayToALessCertainOne) {
    ASSERT_TRUE(Acquire(1));
    EXPECT_FALSE(Acquire(1.2));
    clock.Advance(3600);
    EXPECT_FALSE(Acquire(1.6));
    EXPECT_TRUE(Acquire(1.4));

    // However old the kept reading, a round trip of a few seconds can still replace it.
    clock.Advance(2 * 14400);
    EXPECT_FALSE(Acquire(6));
    EXPECT_TRUE(Acquire(5));
}

TEST_F(TimeTest, AReadingMayOutliveItsOwner) {
    const auto acquisition = TrustedTime().StartAcquisition();
    EXPECT_NO_THROW(acquisition->Complete(1));
}

TEST_F(TimeTest, ATimerFiresOnceAndDropsTheOvershoot) {
    int calls = 0;
    Game::Timer timer({2, 2}, [&] { ++calls; });
    // The 7 left over after the first 2 is dropped, so two more updates of 1 are needed.
    timer.UpdateTimer(9);
    timer.UpdateTimer(1);
    EXPECT_EQ(calls, 1);
    timer.UpdateTimer(1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Quorbit::Timing
