#include "framework/utilities/device/device_helper.h"

#include "engine/core/machine/device.h"
#include "engine/core/machine/screen.h"
#include "engine/core/services.h"

namespace Quorbit::Helper::DeviceHelper {

Base::Json::Object GetData() {
    const auto& device = Engine::Service<Engine::Device>();
    const auto& screen = Engine::Service<Engine::Screen>();
    return {
        {"Platform", GetPlatform()},
        {"Model", device.model},
        {"BatteryStatus", Base::NameOf(device.batteryStatus)},
        {"BatteryLevel", device.batteryLevel},
        {"ScreenSize", GetPhysicalScreenSize()},
        {"Tablet", IsTablet()},
        {"ScreenWidth", screen.GetWidth()},
        {"ScreenHeight", screen.GetHeight()},
        {"ScreenSafeWidth", screen.GetSize().x},
        {"ScreenSafeHeight", screen.GetSize().y},
    };
}

float GetPhysicalScreenSize() {
    const float dpi = GetScreenDpi();
    return dpi > Base::SmallestFloat ? Base::Magnitude(Engine::Service<Engine::Screen>().GetSize() / dpi) : 0;
}

bool IsTablet() {
    return GetPhysicalScreenSize() >= MaximumPhoneScreenSize;
}

float GetScreenDpi() {
    return Engine::Service<Engine::Screen>().GetDpi();
}

std::string GetOsVersionString() {
    const auto* device = Engine::FindService<Engine::Device>();
    return device ? device->systemRelease : std::string();
}

VersionNumber GetOsVersion() {
    return VersionNumber::TryParse(GetOsVersionString()).value_or(VersionNumber::Zero());
}

}  // namespace Quorbit::Helper::DeviceHelper
