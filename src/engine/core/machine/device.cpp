/*
 * Asks uname for the system's name and release and SDL for the battery, once, and leaves the
 * defaults of Device standing for what cannot be learnt.
 */
#include "engine/core/machine/device.h"

#include <string_view>

#include <SDL_power.h>
#include <sys/utsname.h>

namespace Engine {
namespace {

BatteryStatus ToBatteryStatus(SDL_PowerState state) {
    switch (state) {
        case SDL_POWERSTATE_ON_BATTERY: return BatteryStatus::Discharging;
        case SDL_POWERSTATE_CHARGING: return BatteryStatus::Charging;
        case SDL_POWERSTATE_CHARGED: return BatteryStatus::Full;
        default: return BatteryStatus::Unknown;
    }
}

}  // namespace

Device Device::Detect() {
    Device device;
    if (utsname system{}; uname(&system) == 0) {
        device.model = std::string(system.sysname) + " " + system.machine;
        const std::string_view release = system.release;
        // Keeps only the leading digits and dots: "6.1.0-18-amd64" becomes "6.1.0". A release with
        // nothing else in it is kept whole, as the search then gives npos.
        device.systemRelease = release.substr(0, release.find_first_not_of("0123456789."));
    }

    int percent = -1;
    device.batteryStatus = ToBatteryStatus(SDL_GetPowerInfo(nullptr, &percent));
    if (percent >= 0) device.batteryLevel = static_cast<float>(percent) / 100;
    return device;
}

}  // namespace Engine
