#pragma once

#include <optional>
#include <string>

namespace Platform {

/// The language and the region that the device is set to, as two-letter codes; none where it does not say.
class IDeviceLocale {
public:
    virtual ~IDeviceLocale() = default;

    virtual std::optional<std::string> GetLanguage() const = 0;
    virtual std::optional<std::string> GetCountry() const = 0;
};

}  // namespace Platform
