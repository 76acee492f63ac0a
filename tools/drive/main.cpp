/*
 * Turns the command line into a game that runs without a window and plays a script of commands
 * into it. main checks the options and passes them to Play, which chooses the script's source,
 * claims standard output for the answers, lets Drive::RunScript work through the lines and then
 * quits the game. The exit code separates a clean run, a run with a failed command or a counted
 * game error, and one that an exception ended.
 */
#include <fstream>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include "base/date_time.h"
#include "base/errors.h"
#include "base/number_format.h"
#include "base/temporary_folder.h"
#include "drive/driver.h"
#include "drive/script.h"

namespace {

struct Options : App::LaunchOptions {
    std::uint64_t seed = 1;
    double epoch = Engine::ManualClock::DefaultUnixTime;
    double uptime = Engine::ManualClock::DefaultUptime;
    std::string scriptFile;
};

/// A number of seconds from `lowest` to `highest`. NaN and infinity are refused.
CLI::Validator SecondsFrom(double lowest, double highest) {
    const std::string range =
        fmt::format("seconds from {} to {}", Base::FormatNumber(lowest), Base::FormatNumber(highest));
    return CLI::Validator(
        [=](const std::string& text) -> std::string {
            const std::optional<double> seconds = Base::ParseDouble(text);
            // CLI11 takes an empty string as acceptance and other text as the error to show. NaN
            // fails both comparisons, so it needs no test of its own.
            return seconds && *seconds >= lowest && *seconds <= highest ? "" : "expected " + range;
        },
        "");
}

/// Keeps standard output for the answers. Whatever else is printed there goes to standard error from now on.
std::FILE* TakeStandardOutput() {
    // The copy must be made before dup2 replaces descriptor 1, or the answers would go to standard
    // error too. If standard output is closed, fcntl gives -1 and fdopen then gives null.
    std::FILE* answers = fdopen(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0), "w");
    if (!answers) throw Base::IoError("There is no standard output to answer on");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

Engine::Machine MakeMachine(const Options& options) {
    const auto clock = std::make_shared<Engine::ManualClock>();
    clock->SetUnixTime(options.epoch);
    clock->SetUptime(options.uptime);
    return {.clock = clock, .seed = options.seed};
}

int Play(Options options) {
    std::ifstream file;
    if (!options.scriptFile.empty()) {
        file.open(options.scriptFile);
        if (!file) throw Base::IoError("Cannot read '{}'", options.scriptFile);
    }
    // Declared before the driver so that it is destroyed after it: the game still has its data
    // folder while it is torn down.
    std::optional<Base::TemporaryFolder> scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().GetPath();
    // Taken before the driver exists, so that what the game prints while starting cannot mix with
    // the answers.
    std::FILE* answers = TakeStandardOutput();

    Drive::Driver driver(App::GameSetup(MakeMachine(options), options));
    const bool allSucceeded = Drive::RunScript(driver, file.is_open() ? file : std::cin, answers);
    // Quitting comes before the count is read, so errors raised during shutdown also fail the run.
    driver.GetGame().Quit();
    return allSucceeded && driver.GetGame().GetErrorCount() == 0 ? App::ExitSuccess : App::ExitFailure;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        Options options;
        CLI::App commandLine("Plays Boot Camp from a script, without a window. See docs/driver.md.", "bootcamp-drive");
        commandLine.add_option("--seed", options.seed, "Of the random source (1)")->option_text("N");
        // Any date that the game makes from the clock must lie in the calendar.
        const double firstDay = Base::DateTime(1, 1, 1).ToEpochSeconds();
        const double lastSecond = Base::DateTime(9999, 12, 31, 23, 59, 59).ToEpochSeconds();
        commandLine.add_option("--epoch", options.epoch, "The wall clock at the start (1700000000)")
            ->check(SecondsFrom(firstDay, lastSecond))
            ->option_text("SECONDS");
        commandLine.add_option("--uptime", options.uptime, "The time since boot at the start (1000)")
            ->check(SecondsFrom(0, lastSecond - firstDay))
            ->option_text("SECONDS");
        commandLine.add_option("SCRIPT", options.scriptFile, "Read in place of standard input")
            ->check(CLI::ExistingFile);
        if (const auto status = options.Parse(commandLine, argumentCount, arguments)) return *status;

        return Play(options);
    } catch (const std::exception& error) {
        std::cerr << "Boot Camp cannot run. " << error.what() << '\n';
        return App::ExitCannotStart;
    }
}
