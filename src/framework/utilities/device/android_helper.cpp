#include "framework/utilities/device/android_helper.h"

#include "engine/core/services.h"
#include "platform/device/installation.h"
#include "platform/device/intents.h"

namespace Quorbit::AndroidHelper {
namespace {

template <class Result>
Result AskOrDefault(Result (Platform::IInstallation::*question)() const) {
    try {
        return (Engine::Service<Platform::IInstallation>().*question)();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

Platform::IIntents* GetVantlePlayerActivity() {
    return Engine::FindService<Platform::IIntents>();
}

Platform::IInstallation* GetPackageManager() {
    return Engine::FindService<Platform::IInstallation>();
}

int GetPid() {
    return AskOrDefault(&Platform::IInstallation::GetProcessId);
}

std::string GetPackageName() {
    return AskOrDefault(&Platform::IInstallation::GetPackageName);
}

}  // namespace Quorbit::AndroidHelper
