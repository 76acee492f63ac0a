#pragma once

#include <functional>

#include "base/event.h"
#include "engine/core/component.h"
#include "platform/plugins/install_referrer_plugin.h"
#include "services/telemetry/device/install_referrer_result.h"

namespace Quorbit {

/// Asks the store for the install referrer. The first readable answer is kept in the preferences, and every later start
/// replays it, undecoded, without asking again.
class InstallReferrer : public Engine::Component {
public:
    using Response = Platform::IInstallReferrerPlugin::Response;
    using Result = InstallReferrerResult;

    static constexpr const char* ResultKey = "InstallReferrer_Result";

    static void Describe(Base::TypeBuilder<InstallReferrer>& type);

    /// Starts the query on a new object of the active scene. After a failure the listener never hears.
    static void Activate(std::function<void(Result)> onComplete);

    Base::Event<const Result&> HasCompleted;

protected:
    void Start() override;

private:
    void OnSetup(const std::string& response);
    void OnGet(const std::string& answer);
    void OnFailure(const std::string&) { HasCompleted.Clear(); }
};

}  // namespace Quorbit
