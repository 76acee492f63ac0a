#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {

/// This copy of the game as the operating system knows it.
class IInstallation {
public:
    virtual ~IInstallation() = default;

    /// The same on every launch on this device.
    virtual std::string GetDeviceId() = 0;
    /// The link that started the game; empty for an ordinary start.
    virtual std::string GetLaunchLink() const = 0;
    virtual std::string GetPackageName() const = 0;
    /// None when the game was not installed from a numbered package.
    virtual std::optional<std::int64_t> GetVersionCode() const = 0;
    virtual int GetProcessId() const = 0;
    virtual bool IsApplicationInstalled(const std::string& packageName) const = 0;
};

}  // namespace Platform
