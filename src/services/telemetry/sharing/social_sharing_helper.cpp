/*
 * Builds one send intent from a text, a subject and an optional attachment, and starts it through
 * the platform's intent service. ShareImage is Share with the chooser on, no link and a single
 * path.
 */
#include "services/telemetry/sharing/social_sharing_helper.h"

#include "engine/core/services.h"
#include "platform/device/intents.h"

namespace Quorbit::SocialSharingHelper {

void ShareImage(const std::string& body, const std::string& subject, const std::string& imagePath) {
    Share(body, subject, true, ShareImageChooserText, std::nullopt, std::vector{imagePath});
}

void Share(const std::string& body, const std::string& subject, bool chooser, const std::string& chooserText,
           const std::optional<std::string>& url, const std::optional<std::vector<std::string>>& filePathList) {
    using Platform::Intent;
    Intent intent{.action = Intent::ActionSendMultiple, .mimeType = "*/*"};
    intent.extras[Intent::ExtraSubject] = subject;
    intent.extras[Intent::ExtraText] = body;
    if (url && !url->empty()) {
        intent.extras[Intent::ExtraStream] = *url;
    } else if (filePathList) {
        std::vector<std::string> links;
        for (const std::string& path : *filePathList) links.push_back("file://" + path);
        intent.extras[Intent::ExtraStream] = std::move(links);
    }
    // Without the chooser, chooserText is ignored.
    if (chooser) intent.chooserTitle = chooserText;
    Engine::Service<Platform::IIntents>().StartActivity(intent);
}

}  // namespace Quorbit::SocialSharingHelper
