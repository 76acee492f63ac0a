#pragma once

#include <string>
#include <string_view>

#include "base/enum_names.h"

namespace Engine {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
DESCRIBE_ENUM(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full)

/// Facts about the machine, as they were when the game started. A service.
struct Device {
    std::string model = "Desktop";
    /// The operating system's release, such as "6.1.0".
    std::string systemRelease = "1.0";
    /// ISO 639, in lower case.
    std::string language = "en";
    /// ISO 3166, in upper case; empty when the locale names none.
    std::string region = "US";
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    /// From 0 to 1; -1 when unknown.
    float batteryLevel = -1;

    static Device Detect();
    /// Takes the language and region from a name such as "pt_BR.UTF-8". One without a language ("C") changes nothing.
    void SetLocale(std::string_view posixName);
};

}  // namespace Engine
