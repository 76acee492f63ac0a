#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/temporary_folder.h"

namespace Testing {

/// The root of the checkout.
std::filesystem::path GetSourceFolder();
/// Where the game and the driver were built.
std::filesystem::path GetBuildFolder();

/// What a folder holds, by name, in order: what a test left there, or what else is there.
std::vector<std::string> GetNames(const std::filesystem::path& folder);

using Base::TemporaryFolder;

}  // namespace Testing
