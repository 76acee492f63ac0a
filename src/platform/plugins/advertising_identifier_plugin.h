#pragma once

namespace Platform {

/// Looks up the device's advertising identifier.
class IAdvertisingIdentifierPlugin {
public:
    static constexpr const char* ReceiverName = "AdvertisingIdentifier";

    virtual ~IAdvertisingIdentifierPlugin() = default;

    /// Answers through PluginMessages: OnAvailable(identifier), OnLimited(identifier) or OnUnavailable(error).
    virtual void Request() = 0;
};

}  // namespace Platform
