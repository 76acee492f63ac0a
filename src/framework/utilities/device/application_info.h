#pragma once

#include <string>

namespace Quorbit::ApplicationInfo {

/// The installed package's version code, asked for once in a run; empty when there is none.
std::string GetBuildNumber();
/// What follows the version in reports: ".123", or nothing.
std::string GetBuildNumberSuffix();

}  // namespace Quorbit::ApplicationInfo
