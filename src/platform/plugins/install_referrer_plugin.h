#pragma once

namespace Platform {

/// Asks the store which link led to this installation.
class IInstallReferrerPlugin {
public:
    static constexpr const char* ReceiverName = "QuorbitInstallReferrer";

    /// The numbers that OnSetup carries.
    enum class Response { Ok, Unavailable, NotSupported };

    virtual ~IInstallReferrerPlugin() = default;

    /// Answers through PluginMessages: OnSetup(response), then OnGet(JSON), OnDisconnect(text) or OnError(text).
    virtual void Activate() = 0;
};

}  // namespace Platform
