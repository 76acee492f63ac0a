#pragma once

#include <filesystem>

#include "base/temporary_folder.h"

namespace Testing {

/// The root of the checkout.
std::filesystem::path GetSourceFolder();
/// Where the game and the driver were built.
std::filesystem::path GetBuildFolder();

using Base::TemporaryFolder;

}  // namespace Testing
