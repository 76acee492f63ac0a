#pragma once

#include <cstdint>
#include <string>

#include "framework/utilities/device/application_configuration.h"

/// The description of this build.
namespace Quorbit::ApplicationHelper {

/// Where the build description lies among the resources.
inline constexpr std::string_view ConfigurationPath = "Resources/Configuration/AppConfig.asset";

// These five throw ContentError when the configuration is missing.

ApplicationConfiguration::Platform GetCurrentPlatform();
int GetCurrentPlatformIndex();
std::string GetCurrentPlatformName();
std::string GetCurrentBranch();
std::string GetCurrentCommitHash();

std::string GetBundleIdentifier();
std::string GetBundleVersion();
/// Always throws NotImplementedError: ask ApplicationInfo.
std::int64_t GetBuildNumber();

}  // namespace Quorbit::ApplicationHelper
