#include <gmock/gmock.h>

#include "engine/core/machine/clock.h"
#include "engine/core/services.h"
#include "support/game/game_test.h"

namespace Testing {
namespace {

/// The camp's time away, on the fixture's content: a minimum absence of a minute, and at most two hours paid.
class OfflineTest : public GameTest {
protected:
    /// Comes back from a pause after the wall clock and the steady clock have moved on by these, and half a second
    /// more so that rounding never takes a second off, and answers the seconds away that the dialog was told of.
    std::optional<int> ComeBackAfter(double wallSeconds, double steadySeconds) {
        auto& clock = Engine::Service<Engine::ManualClock>();
        GetRuntime().SetPaused(true);
        const double wall = clock.GetUnixTime();
        const double steady = clock.GetUptime();
        clock.SetUnixTime(wall + wallSeconds + 0.5);
        clock.SetUptime(steady + steadySeconds + 0.5);
        std::optional<int> away;
        const auto listening =
            GetGame().OfflineHasEnded.Connect([&](int, const std::shared_ptr<Template::DeferredCurrencyChange>&,
                                                  int rawDuration, int) { away = rawDuration; });
        GetRuntime().SetPaused(false);
        return away;
    }
};

TEST_F(OfflineTest, TheSteadyClockMeasuresAnAbsenceUnlessARebootHasPutItBack) {
    Boot();
    struct Case {
        const char* what;
        double wallSeconds;
        double steadySeconds;
        std::optional<int> away;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Both clocks agree", 3 * 3600, 3 * 3600, 3 * 3600},
             {"A wall clock set forward is not believed", 10 * 86400, 600, 600},
             {"A wall clock set back is not believed", -86400, 900, 900},
             {"After a reboot the wall clock counts", 7200, -500, 7200},
             {"Under the minimum there is no dialog", 30, 30, std::nullopt},
             {"Nothing counts when both have gone back", -7200, -500, std::nullopt},
         }) {
        EXPECT_EQ(ComeBackAfter(c.wallSeconds, c.steadySeconds), c.away) << c.what;
    }
}

TEST_F(OfflineTest, TheDebugSwitchPaysEveryAbsenceThroughTheDialogUntilItIsRestored) {
    Boot();
    auto& game = GetGame();
    game.SetDebugRemoveMinimumOfflineTime(true);
    EXPECT_EQ(game.GetMinimumOfflineTime(), 1);
    EXPECT_EQ(ComeBackAfter(30, 30), 30);

    Reload();
    GetGame().SetDebugRestoreMinimumOfflineTime(true);
    EXPECT_EQ(GetGame().GetMinimumOfflineTime(), 60) << "The switch is kept in the save until then";
    EXPECT_EQ(ComeBackAfter(30, 30), std::nullopt);
}

TEST_F(OfflineTest, AnOlderSaveGivesTheTimeOfTheLastPauseInWholeSeconds) {
    Boot();
    auto& game = GetGame();
    auto& save = GetSave();
    save.DeleteKey("IdleGameManager_OfflineRealTime");
    EXPECT_EQ(game.GetOfflineTime(), game.GetRealEpochSeconds()) << "Never paused";
    save.SetInt("IdleGameManager_OfflineTime", 1'699'990'000);
    EXPECT_EQ(game.GetOfflineTime(), 1'699'990'000);
    game.SetOfflineTime(1'699'995'000.5);
    EXPECT_EQ(game.GetOfflineTime(), 1'699'995'000.5) << "The newer key wins";
}

}  // namespace
}  // namespace Testing
