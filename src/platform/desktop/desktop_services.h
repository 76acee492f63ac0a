#pragma once

#include <filesystem>
#include <string>

namespace Platform {

struct DesktopOptions {
    /// Where the device id is kept. Without a folder, each run has its own id.
    std::filesystem::path dataFolder;
    std::string packageName;
    /// A link given on the command line.
    std::string launchLink;
    /// Such as "de_AT.UTF-8"; see GetSystemLocaleName. Empty leaves the language and the region unknown.
    std::string localeName;
    /// Only a run with a player in front of it should start a browser or a mail program.
    bool mayOpenLinks = false;
};

/// Gives the current run a back end for every interface of this layer. None sends anything off the machine.
void ProvideDesktopServices(const DesktopOptions& options);

/// The locale that the player's environment asks for.
std::string GetSystemLocaleName();

}  // namespace Platform
