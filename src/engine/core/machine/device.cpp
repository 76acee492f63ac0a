#include "engine/core/machine/device.h"

#include <algorithm>
#include <cstdlib>

#include <SDL_power.h>
#include <sys/utsname.h>

namespace Engine {
namespace {

std::string_view GetLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

/// Whether the text is a code of two or three letters from the given range.
bool IsCode(std::string_view text, char first, char last) {
    return (text.size() == 2 || text.size() == 3) &&
           std::ranges::all_of(text, [&](char letter) { return letter >= first && letter <= last; });
}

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
        device.systemRelease = release.substr(0, release.find_first_not_of("0123456789."));
    }
    device.SetLocale(GetLocaleName());

    int percent = -1;
    device.batteryStatus = ToBatteryStatus(SDL_GetPowerInfo(nullptr, &percent));
    if (percent >= 0) device.batteryLevel = static_cast<float>(percent) / 100;
    return device;
}

void Device::SetLocale(std::string_view posixName) {
    const std::string_view name = posixName.substr(0, posixName.find_first_of(".@"));
    const std::size_t separator = name.find('_');
    if (!IsCode(name.substr(0, separator), 'a', 'z')) return;

    language = name.substr(0, separator);
    const std::string_view rest = separator == std::string_view::npos ? "" : name.substr(separator + 1);
    region = IsCode(rest, 'A', 'Z') ? rest : "";
}

}  // namespace Engine
