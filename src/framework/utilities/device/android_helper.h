#pragma once

#include <string>

namespace Platform {
class IInstallation;
class IIntents;
}  // namespace Platform

/// The game's own process and package. Nothing here throws: a failure gives null, 0 or the empty text.
namespace Quorbit::AndroidHelper {

/// What starts other applications on the game's behalf.
Platform::IIntents* GetVantlePlayerActivity();
Platform::IInstallation* GetPackageManager();
int GetPid();
std::string GetPackageName();

}  // namespace Quorbit::AndroidHelper
