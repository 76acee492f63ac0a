#pragma once

#include <set>
#include <string>

#include "framework/runtime/notifications/notification.h"
#include "services/monetisation/adverts/advert_manager.h"
#include "template/experiments/variable.h"

namespace Quorbit {
class DebugManager;
}

namespace Quorbit::Execution {
class ExecutionQueue;
}

namespace Template {

class BaseTemplateExperimentManager;
class BaseTemplateInitialiser;
class RuntimeConfiguration;
class TemplateAnalyticsManager;
class TemplateConfiguration;
class TemplateIapManager;

/// Announces that an advert of a type has loaded.
class NotificationAdvertLoaded : public Quorbit::BaseNotification {
public:
    explicit NotificationAdvertLoaded(AdType type) : AdvertType(type) {}

    const AdType AdvertType;
};

/// The game's advert manager, which outlasts a restart. No platform is bound, so no advert ever becomes available. A
/// platform's clicks and revenue go to analytics, and the segments in the blocked set see no interstitials or banners.
class TemplateAdvertManager : public Quorbit::Utilities::Adverts::AdvertManager {
public:
    using IAdvertPlatform = Quorbit::Utilities::Adverts::IAdvertPlatform;

    Quorbit::VersionNumber GetTransparencyTrackingVersion() const override {
        return appTransparencyTrackingVersion->GetValue();
    }

    bool AdvertBlocked(AdType adType) const override {
        return AdvertManager::AdvertBlocked(adType) || AdvertBlockedBySegment(adType);
    }
    bool AdvertBlockedBySegment(AdType adType) const;
    /// The player's segment now.
    std::string GetCustomSegment() const;
    /// The segments that are shown no interstitials and no banners.
    std::set<std::string>& GetNoInterstitialSegmentSet() { return noInterstitialSegmentSet; }

    // For the platform's events, on any thread: each reaches analytics on the main thread.
    void OnAdvertClicked(AdType adType, const std::string& placement);
    void OnRevenue(const Quorbit::Analytics::RevenueData& revenueData);

    /// Any value opens the platform's test screen.
    void SetDebugShowDebugger(bool) { ShowDebugger(); }

    // Fetched through the current initialiser, since this manager outlives them.
    Engine::Handle<BaseTemplateInitialiser> GetTemplateInitialiser() const;
    Engine::Handle<RuntimeConfiguration> GetRuntimeConfiguration() const;
    static Engine::Handle<TemplateConfiguration> GetTemplateConfiguration();
    Engine::Handle<TemplateAnalyticsManager> GetAnalyticsManager() const;
    Engine::Handle<TemplateIapManager> GetIapManager() const;
    Engine::Handle<Quorbit::DebugManager> GetDebugManager() const;
    Engine::Handle<BaseTemplateExperimentManager> GetBaseTemplateExperimentManager() const;

protected:
    void OnInitialise() override;
    /// A factory that makes a platform adds OnAdvertClicked and OnRevenue to its events; this takes them off again.
    void Deactivate(IAdvertPlatform& advertPlatform) override;
    std::shared_ptr<IAdvertPlatform> CreatePlatform(std::function<void(bool)>) override { return nullptr; }

private:
    void Post(std::function<void(TemplateAnalyticsManager&)> log);

    std::shared_ptr<VersionNumberVariable> appTransparencyTrackingVersion;
    std::set<std::string> noInterstitialSegmentSet;
    /// Taken on the main thread, for the platform's threads.
    std::shared_ptr<Quorbit::Execution::ExecutionQueue> mainThreadQueue;
    Engine::Handle<TemplateAdvertManager> self;
};

}  // namespace Template
