#include "framework/utilities/device/application_helper.h"

#include "engine/core/machine/application.h"
#include "engine/core/resources.h"
#include "framework/data/files/path.h"

namespace Quorbit::ApplicationHelper {
namespace {

const ApplicationConfiguration& GetConfiguration() {
    const std::string name = Io::Path::ResourcesPath(ConfigurationPath).GetResourcesString();
    const auto configuration = Engine::GetResources().Load<ApplicationConfiguration>(name);
    if (!configuration) throw Base::ContentError("Failed to load application-configuration '{}'.", name);
    return *configuration;
}

}  // namespace

ApplicationConfiguration::Platform GetCurrentPlatform() {
    return GetConfiguration().GetCurrentPlatform();
}

int GetCurrentPlatformIndex() {
    return GetConfiguration().GetCurrentPlatformIndex();
}

std::string GetCurrentPlatformName() {
    return GetConfiguration().GetCurrentPlatformName();
}

std::string GetCurrentBranch() {
    return GetConfiguration().GetBranch();
}

std::string GetCurrentCommitHash() {
    return GetConfiguration().GetCommitHash();
}

std::string GetBundleIdentifier() {
    return Engine::Service<Engine::Application>().GetIdentifier();
}

std::string GetBundleVersion() {
    return Engine::Service<Engine::Application>().GetVersion();
}

std::int64_t GetBuildNumber() {
    throw Base::NotImplementedError(
        "The build number must be read at run time, because the platform's build tool can change the version that was "
        "entered");
}

}  // namespace Quorbit::ApplicationHelper
