#include "framework/utilities/device/application_configuration.h"

namespace Quorbit {

void ApplicationConfiguration::Describe(Base::TypeBuilder<ApplicationConfiguration>& type) {
    type.Extends<VantleScriptableObject>()
        .Field("currentPlatform", &ApplicationConfiguration::currentPlatform)
        .Field("currentPlatformIndex", &ApplicationConfiguration::currentPlatformIndex)
        .Field("currentPlatformName", &ApplicationConfiguration::currentPlatformName)
        .Field("branch", &ApplicationConfiguration::branch)
        .Field("commitHash", &ApplicationConfiguration::commitHash);
}

}  // namespace Quorbit
