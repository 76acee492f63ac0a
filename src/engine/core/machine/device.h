#pragma once

#include <string>

#include "base/enum_names.h"

namespace Engine {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
DESCRIBE_ENUM(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full)

/// Facts about the machine, as they were when the game started. A service.
struct Device {
    std::string model = "Desktop";
    /// The operating system's release, such as "6.1.0".
    std::string systemRelease = "1.0";
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    /// From 0 to 1; -1 when unknown.
    float batteryLevel = -1;

    static Device Detect();
};

}  // namespace Engine
