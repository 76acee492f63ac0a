#include "framework/utilities/device/application_info.h"

#include "engine/core/services.h"
#include "platform/device/installation.h"

namespace Quorbit::ApplicationInfo {
namespace {

std::string ReadVersionCode() {
    try {
        const std::optional<std::int64_t> code = Engine::Service<Platform::IInstallation>().GetVersionCode();
        return code ? std::to_string(*code) : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

struct InstalledBuild {
    std::string number = ReadVersionCode();
};

}  // namespace

std::string GetBuildNumber() {
    return Engine::Shared<InstalledBuild>().number;
}

std::string GetBuildNumberSuffix() {
    const std::string number = GetBuildNumber();
    return number.empty() ? number : "." + number;
}

}  // namespace Quorbit::ApplicationInfo
