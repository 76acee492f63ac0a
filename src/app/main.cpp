/*
 * Starts the game in a window and turns the way it ended into an exit status. main reads the
 * options and leaves at once if Parse answers with a status; otherwise Play completes the setup
 * and runs the window loop. A standard exception on the way is printed and becomes
 * ExitCannotStart.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/game_run.h"
#include "app/quit_signals.h"
#include "app/window_loop.h"
#include "platform/desktop/desktop_services.h"

namespace {

int Play(App::LaunchOptions options, const std::string& link) {
    if (options.dataFolder.empty()) options.dataFolder = App::FindUserDataFolder();

    App::GameSetup setup(Engine::Machine::Detect(), options);
    setup.localeName = Platform::GetSystemLocaleName();
    setup.launchLink = link;
    setup.mayOpenLinks = true;
    setup.audioOutput = Engine::OpenAudioDevice();

    App::WindowLoop(setup).Run();
    // The loop has saved by now, so changes that are still unflushed did not reach the disk.
    return setup.machine.preferences->HasUnflushedChanges() ? App::ExitFailure : App::ExitSuccess;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        CLI::App commandLine("Boot Camp, an idle management game.", "bootcamp");
        std::string link;
        commandLine.add_option("LINK", link, "A link to the game, to follow once it has started");
        App::LaunchOptions options;
        if (const auto status = options.Parse(commandLine, argumentCount, arguments)) return *status;

        App::CatchQuitSignals();
        return Play(options, link);
    } catch (const std::exception& error) {
        std::cerr << "Boot Camp cannot run. " << error.what() << '\n';
        return App::ExitCannotStart;
    }
}
