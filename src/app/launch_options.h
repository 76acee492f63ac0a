#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/machine/screen.h"

namespace CLI {
class App;
}

namespace App {

/// The exit statuses of the game and the driver.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitCannotStart = 2;

/// The command-line options that the game and the driver share.
struct LaunchOptions {
    /// Empty unless it was given.
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    int width = Engine::Screen::DefaultWidth;
    int height = Engine::Screen::DefaultHeight;

    /// Adds these options to the program's own and reads the arguments. Answers with an exit status when the program
    /// should end at once: after --help, --version or a mistake.
    std::optional<int> Parse(CLI::App& commandLine, int argumentCount, const char* const* arguments);
};

/// Where the player's files go by default.
std::filesystem::path FindUserDataFolder();

}  // namespace App
