#pragma once

#include <string>

#include "framework/data/files/path.h"

namespace Quorbit::Helper::FilenameHelper {

/// "file:///a%20folder/name"
std::string GetFileUrl(const Io::SystemPath& path);

}  // namespace Quorbit::Helper::FilenameHelper
