#include <cmath>
#include <cstdlib>
#include <random>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/number_format.h"
#include "engine/canvas/events/screen_queries.h"
#include "engine/core/machine/clock.h"
#include "engine/core/services.h"
#include "support/app/camp_run.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

constexpr double Day = 86400;
/// The rows of the language list, from the top, at the driver's default size.
constexpr int LanguageRows[] = {392, 490, 588, 686};
constexpr const char* Areas[] = {"Area_Recruit_01",        "Area_Recruit_02", "Area_Master",
                                 "Area_CarPark_01",        "Area_Worker_01",  "Area_Recruit_06",
                                 "Area_Recruit_Graduation"};

/// Commands a restless player might give, drawn from a seed: taps anywhere, presses of whatever is on screen, visits,
/// drags, pinches, Back, pauses, absences, the wall clock set either way, languages, and restarts in the game and of
/// the whole process.
class RandomPlayer {
public:
    RandomPlayer(const std::filesystem::path& data, std::uint64_t seed) : random(seed), run(data, {.seed = seed}) {
        run.Must("ready");
        run.Must(fmt::format("set DebugMoney {}", Between(0, 1e6)));
    }

    CampRun& GetRun() { return run; }

    /// One command, or a few that belong together.
    void PlayOne() {
        switch (Pick({20, 20, 6, 8, 5, 6, 4, 4, 4, 3, 10, 2, 2})) {
            case 0: run.Run(fmt::format("tap {} {}", Whole(0, 540), Whole(0, 960))); break;
            case 1: PressSomething(); break;
            case 2: run.Run(fmt::format("visit {}", Areas[Whole(0, std::size(Areas) - 1)])); break;
            case 3:
                run.Run(fmt::format("drag {} {} {} {} {:.2f}", Whole(0, 540), Whole(0, 960), Whole(0, 540),
                                    Whole(0, 960), Between(0, 1)));
                break;
            case 4: run.Run(fmt::format("pinch {:.2f}", std::exp(Between(-1.5, 1.5)))); break;
            case 5: run.Run("key back"); break;
            case 6:
                run.Run("pause");
                run.Run("resume");
                break;
            case 7: run.Run(fmt::format("away {:.0f}", Between(0, 3 * Day))); break;
            case 8: run.Run(fmt::format("clock {:.0f}", Between(-3 * Day, 3 * Day))); break;
            case 9:
                // Each dialog takes a moment to come in, and a touch before that goes to the camp behind it.
                run.Run("press Settings");
                run.Run("wait 0.5");
                run.Run("press Language");
                run.Run("wait 0.5");
                run.Run(fmt::format("tap 270 {}", LanguageRows[Whole(0, 3)]));
                break;
            case 10: run.Run(fmt::format("wait {:.1f}", Between(0, 20))); break;
            case 11:
                run.Run("set DebugRestart 1");
                run.Run("ready");
                break;
            case 12: Relaunch(); break;
        }
    }

    /// Closes whatever is open over the camp, and shows that a building's popup still opens and closes. A prompt
    /// may come up of its own accord meanwhile, such as the question whether the camp is fun, and is closed too. A
    /// dialog that is still sliding out takes no touches, but covers the camp until it has gone.
    void ComeBackToTheCamp() {
        run.Run("ready");
        run.Run("wait 1");
        ASSERT_NO_FATAL_FAILURE(CloseEverything());
        for (const char* command : {"visit Area_Recruit_01", "press Close", "wait 1"}) {
            const Base::Json answer = run.Run(command);
            ASSERT_TRUE(answer.Find("ok")->AsBool()) << answer.Dump() << '\n' << run.Run("state").Dump();
        }
        ASSERT_NO_FATAL_FAILURE(CloseEverything());
    }

private:
    std::size_t Pick(std::initializer_list<double> weights) {
        return std::discrete_distribution<std::size_t>(weights)(random);
    }
    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    void PressSomething() {
        const std::vector<std::string> buttons = Engine::ScreenQueries::GetButtonNames();
        if (!buttons.empty()) run.Run("press " + buttons[Whole(0, static_cast<int>(buttons.size()) - 1)]);
    }

    /// The game quits and starts again, maybe after the phone has restarted and its clock has been set.
    void Relaunch() {
        const double now = Engine::Service<Engine::ManualClock>().GetUnixTime();
        run.Relaunch({.seed = random(),
                      .epoch = std::round(now + Between(-Day, 2 * Day)),
                      .uptime = std::round(Between(0, Day))});
        run.Run("ready");
    }

    void CloseEverything() {
        for (int attempt = 0; attempt < 10 && !IsAtTheCamp(); ++attempt) {
            const std::vector<std::string> buttons = Engine::ScreenQueries::GetButtonNames();
            const char* const closers[] = {"Close", "Collect", "NotNow"};
            const auto closer = std::ranges::find_if(
                closers, [&](const char* name) { return std::ranges::find(buttons, name) != buttons.end(); });
            run.Run(closer == std::end(closers) ? std::string("key back") : fmt::format("press {}", *closer));
            run.Run("wait 1");
        }
        ASSERT_TRUE(IsAtTheCamp()) << run.Run("state").Dump();
    }

    bool IsAtTheCamp() {
        const Base::Json state = run.Run("state");
        // Nothing but the settings button is there to press, and the main menu knows it.
        const Base::Json::Array& buttons = state.Find("buttons")->AsArray();
        return state.Find("ready")->AsBool() && state.Find("menu")->AsString() == "None" && !CampRun::IsPopupOpen() &&
               buttons.size() == 1 && buttons.front().AsString() == "Settings";
    }

    std::mt19937_64 random;
    CampRun run;
};

/// Commands for each seed, from BOOTCAMP_PLAY_COMMANDS; 150 unless it says otherwise.
int GetCommandCount() {
    const char* text = std::getenv("BOOTCAMP_PLAY_COMMANDS");
    const std::optional<double> count = text ? Base::ParseDouble(text) : std::nullopt;
    return count && *count >= 1 ? static_cast<int>(*count) : 150;
}

/// What to look at after each command: no error caught, and money that is a number and not below nothing.
testing::AssertionResult IsSound(CampRun& run) {
    if (run.GetErrorCount() != 0) return testing::AssertionFailure() << run.GetErrorCount() << " errors caught";
    const std::optional<double> money = CampRun::GetCurrency();
    if (money && !(std::isfinite(*money) && *money >= 0)) {
        return testing::AssertionFailure() << "the money is " << *money;
    }
    return testing::AssertionSuccess();
}

class RandomPlay : public testing::TestWithParam<std::uint64_t> {};

/// From each seed, many random commands: never an error, never money below nothing or not a number, and from
/// wherever they leave it, the player can always get back to the camp. A failure shows the script that led to it.
TEST_P(RandomPlay, NeverErrsAndAlwaysComesBackToTheCamp) {
    TemporaryFolder data;
    RandomPlayer player(data.GetPath(), GetParam());
    const int count = GetCommandCount();
    for (int played = 1; played <= count; ++played) {
        player.PlayOne();
        ASSERT_TRUE(IsSound(player.GetRun())) << "after\n" << player.GetRun().GetScript();
        if (played % 50 == 0 || played == count) {
            ASSERT_NO_FATAL_FAILURE(player.ComeBackToTheCamp()) << "after\n" << player.GetRun().GetScript();
            ASSERT_TRUE(IsSound(player.GetRun())) << "after\n" << player.GetRun().GetScript();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range<std::uint64_t>(1, 21));

/// Two runs from one seed take the same turns, and end in the same state with the same save.
TEST(RandomPlayTwice, OneSeedGivesOneRun) {
    const auto play = [](const std::filesystem::path& data) {
        std::vector<std::string> states;
        {
            RandomPlayer player(data, 7);
            for (int played = 1; played <= 60; ++played) {
                player.PlayOne();
                if (played % 10 == 0) states.push_back(player.GetRun().Run("state").Dump());
            }
            states.push_back(player.GetRun().GetScript());
        }
        states.push_back(Base::ReadFile(data / "preferences.json"));
        return states;
    };
    TemporaryFolder first;
    TemporaryFolder second;
    const std::vector<std::string> once = play(first.GetPath());
    const std::vector<std::string> again = play(second.GetPath());
    ASSERT_EQ(once.size(), again.size());
    for (std::size_t index = 0; index < once.size(); ++index) EXPECT_EQ(once[index], again[index]) << index;
}

}  // namespace
}  // namespace Testing
