#pragma once

namespace Quorbit::DeviceSettings {

enum class Category { Application, Advertising };

/// Shows a screen of the system's settings. A failure is logged and goes no further.
void OpenSettings(Category category);

}  // namespace Quorbit::DeviceSettings
