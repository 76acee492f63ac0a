/*
 * Builds a file URL from a path, escaping each component separately so that the slashes between
 * them stay separators.
 */
#include "framework/utilities/helpers/filename_helper.h"

#include "platform/encoding/url.h"

namespace Quorbit::Helper::FilenameHelper {

std::string GetFileUrl(const Io::SystemPath& path) {
    std::string url = "file://";
    for (const std::string& component : path.Split()) {
        // Skipping empty components avoids doubled slashes.
        if (!component.empty()) url += "/" + Platform::EscapeUrlText(component);
    }
    return url;
}

}  // namespace Quorbit::Helper::FilenameHelper
