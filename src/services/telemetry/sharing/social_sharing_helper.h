#pragma once

#include <optional>
#include <string>
#include <vector>

/// Hands a text, a subject and a link or files to other applications. Errors of the device pass to the caller.
namespace Quorbit::SocialSharingHelper {

inline constexpr const char* ShareImageChooserText = "Select app to share with";

/// Through the chooser.
void ShareImage(const std::string& body, const std::string& subject, const std::string& imagePath);
/// A link, when there is one, is attached in place of the files, which go as "file://" links.
void Share(const std::string& body, const std::string& subject, bool chooser, const std::string& chooserText,
           const std::optional<std::string>& url, const std::optional<std::vector<std::string>>& filePathList);

}  // namespace Quorbit::SocialSharingHelper
