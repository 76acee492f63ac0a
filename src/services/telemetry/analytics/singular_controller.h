#pragma once

#include <functional>
#include <vector>

#include "engine/core/fwd.h"
#include "services/telemetry/analytics/analytics_controller.h"

namespace Platform {
struct ResolvedLink;
}

namespace Template {

class TemplateAnalyticsManager;

/// Feeds the attribution service: who the player is, the milestones that campaigns are judged by, and every
/// impression's revenue. Links that the service resolves go back to the game like those it was launched with.
class SingularController : public Quorbit::Analytics::IAnalyticsController {
public:
    using AdvertMode = Quorbit::Analytics::AdvertMode;
    using AdvertType = Quorbit::Analytics::AdvertType;
    using AnalyticsManager = Quorbit::Analytics::AnalyticsManager;
    using EventData = Quorbit::Analytics::EventData;
    using RevenueData = Quorbit::Analytics::RevenueData;

    /// The query key under which a resolved link carries its pass-through text.
    static constexpr const char* LinkParameterPrefix = "_p";

    void SetupController(AnalyticsManager& ownerManager, int sessionTimeout) override;
    void SetPlayerId(const std::string& id) override;
    void SetExperiment(const std::string&) override {}
    void SetSegment(const std::string&) override {}
    /// Starts the service the first time, and resumes its tracking after that.
    void Activate() override;
    void Deactivate() override;
    void LogAdvertRevenue(const RevenueData& revenueData) override;
    void LogAdvert(AdvertType, AdvertMode, const std::string&, const std::string&) override {}
    void LogCustomEvent(const std::string& eventName, const EventData& eventData) override;

    // The service keeps its handlers for the rest of the run, so they hold the manager by handle, not this controller.

    static void OnDeferredDeepLink(Engine::Handle<TemplateAnalyticsManager> manager, const std::string& deepLink);
    /// A link that cannot be read is dropped.
    static void OnSingularLinkResolved(Engine::Handle<TemplateAnalyticsManager> manager,
                                       const Platform::ResolvedLink& linkParams);

private:
    /// Hands the service its settings. It starts only when activated.
    static void CreateSdkObject(int sessionTimeout);

    /// None when the owner is any other analytics manager.
    Engine::Handle<TemplateAnalyticsManager> manager;
    bool activated = false;
    /// Calls that wait for the service to start.
    std::vector<std::function<void()>> onSdkInitialised;
};

}  // namespace Template
