/*
 * Turns the command line into LaunchOptions and finds the folders that it leaves open. Parse adds
 * the shared options to a CLI11 parser, runs it, and searches for the content only when --content
 * was not given. The data folder may stay empty, and FindUserDataFolder gives callers the default
 * for it.
 */
#include "app/launch_options.h"

#include <charconv>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "base/errors.h"

namespace App {
namespace {

constexpr int LargestSide = 8192;

// The end check refuses anything left over after the digits: "800" gives 800, while "800px", an
// empty text, "0" and "8193" all throw.
int ParseSide(std::string_view text) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), pixels);
    if (error != std::errc() || end != text.end() || pixels < 1 || pixels > LargestSide) {
        throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from 1 to {}", LargestSide));
    }
    return pixels;
}

/// Where an installed game keeps it, else beside the program or in a folder above it, else in the checkout that it was
/// built from. The program's own path is what counts, never the working folder.
std::filesystem::path FindContentFolder() {
    std::error_code error;
    // If the link cannot be read the path is empty, both searches below are skipped, and the
    // source folder is the answer.
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path installed =
        (folder.parent_path() / BuildInfo::InstalledContentFolder).lexically_normal();
    if (folder.has_relative_path() && std::filesystem::is_directory(installed / "scenes", error)) return installed;
    // Climbs one folder a turn: for /a/b/game it tries /a/b/content, /a/content and /content, then
    // stops at the root, which has no relative part.
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::filesystem::is_directory(folder / "content" / "scenes", error)) return folder / "content";
    }
    return std::filesystem::path(BuildInfo::SourceFolder) / "content";
}

std::filesystem::path ReadFolderVariable(const char* name) {
    const char* value = std::getenv(name);
    // An empty or relative value counts as unset; a relative one would make the place of the save
    // depend on the working folder.
    return value && value[0] == '/' ? value : "";
}

}  // namespace

std::optional<int> LaunchOptions::Parse(CLI::App& commandLine, int argumentCount, const char* const* arguments) {
    const auto readSize = [this](const std::string& size) {
        const std::size_t cross = size.find('x');
        width = ParseSide(size.substr(0, cross));
        // Without an 'x' the height gets an empty text, which ParseSide refuses. "800x600x2" fails
        // too, since its height reads "600x2".
        height = ParseSide(cross == std::string::npos ? "" : size.substr(cross + 1));
    };
    commandLine.set_version_flag("--version", fmt::format("{} {}", BuildInfo::ProductName, BuildInfo::Version));
    commandLine.add_option("--data-dir", dataFolder, "Where the saved game is kept")->option_text("DIR");
    commandLine.add_option("--content", contentFolder, "The game's content")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    commandLine.add_option_function<std::string>("--size", readSize, fmt::format("In pixels ({}x{})", width, height))
        ->option_text("WxH");

    try {
        commandLine.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version as well, and exit prints their text and returns 0.
        // Its various error codes all become ExitCannotStart.
        return commandLine.exit(error) == 0 ? ExitSuccess : ExitCannotStart;
    }
    if (contentFolder.empty()) contentFolder = FindContentFolder();
    return std::nullopt;
}

std::filesystem::path FindUserDataFolder() {
    if (const auto data = ReadFolderVariable("XDG_DATA_HOME"); !data.empty()) return data / "bootcamp";
    if (const auto home = ReadFolderVariable("HOME"); !home.empty()) return home / ".local/share/bootcamp";
    throw Base::IoError("There is no home folder to save in. Name a folder with --data-dir.");
}

}  // namespace App
