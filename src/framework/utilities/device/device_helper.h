#pragma once

#include <string>

#include "base/json.h"
#include "framework/utilities/values/version_number.h"

/// Facts about the device, for analytics and layout.
namespace Quorbit::Helper::DeviceHelper {

/// In inches. A screen at least this large is a tablet's.
inline constexpr float MaximumPhoneScreenSize = 6.5f;

/// The facts that the first launch reports, by name.
Base::Json::Object GetData();

/// The game presents itself as the Android build wherever it runs, since analytics groups players by this.
inline std::string GetPlatform() {
    return "Android";
}
constexpr bool IsAndroid() {
    return true;
}
constexpr bool IsIos() {
    return false;
}
constexpr bool IsIPhoneX() {
    return false;
}

/// The diagonal in inches; 0 when the dpi is unknown.
float GetPhysicalScreenSize();
bool IsTablet();
/// 0 when unknown.
float GetScreenDpi();
constexpr float GetPointDpi() {
    return 160;
}

std::string GetOsVersionString();
/// 0 when the release is not a plain dotted number.
VersionNumber GetOsVersion();

}  // namespace Quorbit::Helper::DeviceHelper
