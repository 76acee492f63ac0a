#include "framework/utilities/device/device_settings.h"

#include "engine/core/machine/logger.h"
#include "engine/core/services.h"
#include "platform/device/installation.h"
#include "platform/device/intents.h"

namespace Quorbit::DeviceSettings {
namespace {

constexpr int NewTaskFlag = 0x10000000;

std::optional<Platform::Intent> CreateIntent(Category category) {
    Platform::Intent intent;
    switch (category) {
        case Category::Application:
            intent.action = "android.settings.APPLICATION_DETAILS_SETTINGS";
            intent.dataUrl = "package:" + Engine::Service<Platform::IInstallation>().GetPackageName();
            intent.categories.emplace_back("android.intent.category.DEFAULT");
            intent.flags = NewTaskFlag;
            return intent;
        case Category::Advertising: intent.action = "com.google.android.gms.settings.ADS_PRIVACY"; return intent;
    }
    return std::nullopt;
}

}  // namespace

void OpenSettings(Category category) {
    try {
        if (const auto intent = CreateIntent(category)) Engine::Service<Platform::IIntents>().StartActivity(*intent);
    } catch (const std::exception&) {
        Engine::LogException(std::current_exception());
    }
}

}  // namespace Quorbit::DeviceSettings
