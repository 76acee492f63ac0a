/*
 * Connects advert events and advert blocking to the game's segment, analytics and experiments.
 * OnInitialise prepares the main thread queue and the handle to this manager, which the event
 * handlers then use through Post. The other managers are looked up through the current initialiser
 * on each call rather than stored, so they follow a restart.
 */
#include "template/monetisation/template_advert_manager.h"

#include "framework/data/configuration/template_configuration.h"
#include "framework/runtime/diagnostics/debug_manager.h"
#include "framework/runtime/execution/execution_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/initialisers/base_template_initialiser.h"

namespace Template {

void TemplateAdvertManager::OnInitialise() {
    // The manager survives a restart, so segments added during the previous run would otherwise
    // still be blocked.
    noInterstitialSegmentSet.clear();
    mainThreadQueue = GetInitialiser()->GetExecutionManager()->GetQueue();
    self = Engine::Handle<TemplateAdvertManager>(this);
    // GetTransparencyTrackingVersion reads through this pointer without a check, so it may be
    // called only after this line has run.
    appTransparencyTrackingVersion = GetBaseTemplateExperimentManager()->CreateVariable<VersionNumberVariable>(
        "att_ver", Quorbit::VersionNumber("14.5"));
    AdvertManager::OnInitialise();
}

void TemplateAdvertManager::Deactivate(IAdvertPlatform& advertPlatform) {
    advertPlatform.ClickedEvent.Remove(this, &TemplateAdvertManager::OnAdvertClicked);
    advertPlatform.RevenueEvent.Remove(this, &TemplateAdvertManager::OnRevenue);
}

bool TemplateAdvertManager::AdvertBlockedBySegment(AdType adType) const {
    switch (adType) {
        case AdType::Interstitial:
        // The segment is asked for on each call, so a changed segment counts from the next query.
        // If the set holds the player's segment, interstitials and banners are blocked, while the
        // offer wall and rewarded videos are not.
        case AdType::Banner: return noInterstitialSegmentSet.contains(GetCustomSegment());
        case AdType::OfferWall:
        case AdType::VideoReward: break;
    }
    return false;
}

std::string TemplateAdvertManager::GetCustomSegment() const {
    return GetTemplateInitialiser()->GetSegment();
}

// The log function runs later, on the main thread, so callers must capture their arguments by
// value, as the two handlers below do; a captured reference could be dead by then.
void TemplateAdvertManager::Post(std::function<void(TemplateAnalyticsManager&)> log) {
    mainThreadQueue->TryEnqueue([self = self, log = std::move(log)] {
        // The manager may have gone between the enqueueing and this point. Analytics is fetched
        // here and not before, so the entry goes to the analytics manager that is current when it
        // is logged.
        if (!self) return;
        if (const auto analytics = self->GetAnalyticsManager()) log(*analytics);
    });
}

void TemplateAdvertManager::OnAdvertClicked(AdType adType, const std::string& placement) {
    Post([adType, placement](TemplateAnalyticsManager& analytics) { analytics.LogAdvertClicked(adType, placement); });
}

void TemplateAdvertManager::OnRevenue(const Quorbit::Analytics::RevenueData& revenueData) {
    Post([revenueData](TemplateAnalyticsManager& analytics) { analytics.LogAdvertRevenue(revenueData); });
}

Engine::Handle<BaseTemplateInitialiser> TemplateAdvertManager::GetTemplateInitialiser() const {
    // The accessors below dereference this result without a check, so they need a
    // BaseTemplateInitialiser to be in place.
    return GetInitialiser().Cast<BaseTemplateInitialiser>();
}

Engine::Handle<RuntimeConfiguration> TemplateAdvertManager::GetRuntimeConfiguration() const {
    return GetTemplateInitialiser()->GetRuntimeConfiguration();
}

Engine::Handle<TemplateConfiguration> TemplateAdvertManager::GetTemplateConfiguration() {
    return TemplateConfiguration::GetInstance();
}

Engine::Handle<Quorbit::DebugManager> TemplateAdvertManager::GetDebugManager() const {
    return GetTemplateInitialiser()->GetDebugManager();
}

Engine::Handle<TemplateAnalyticsManager> TemplateAdvertManager::GetAnalyticsManager() const {
    return GetTemplateInitialiser()->GetAnalyticsManager();
}

Engine::Handle<TemplateIapManager> TemplateAdvertManager::GetIapManager() const {
    return GetTemplateInitialiser()->GetIapManager();
}

Engine::Handle<BaseTemplateExperimentManager> TemplateAdvertManager::GetBaseTemplateExperimentManager() const {
    return GetTemplateInitialiser()->GetBaseExperimentManager();
}

}  // namespace Template
