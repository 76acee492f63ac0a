/*
 * Forwards player identity, advert revenue and a few chosen events to the attribution SDK, and
 * passes links from the SDK back to the analytics manager. SetupController comes first, because it
 * stores the manager handle and configures the SDK. Activate then starts the SDK, replays the
 * calls that were queued before the start and installs the link handlers. Custom events other than
 * monetisation, total play time and tutorial completion are ignored.
 */
#include "services/telemetry/analytics/singular_controller.h"

#include "base/errors.h"
#include "engine/core/services.h"
#include "framework/data/configuration/runtime_configuration.h"
#include "framework/utilities/extensions/uri_extensions.h"
#include "platform/encoding/url.h"
#include "platform/sdk/attribution_sdk.h"
#include "services/telemetry/analytics/template_analytics_manager.h"

namespace Template {
namespace {

Platform::IAttributionSdk& GetSdk() {
    return Engine::Service<Platform::IAttributionSdk>();
}

}  // namespace

void SingularController::SetupController(AnalyticsManager& ownerManager, int sessionTimeout) {
    // The cast gives null for any other kind of manager. Setup still goes on, and the link
    // callbacks then drop what they receive.
    manager = dynamic_cast<TemplateAnalyticsManager*>(&ownerManager);

    CreateSdkObject(sessionTimeout);
}

void SingularController::CreateSdkObject(int sessionTimeout) {
    const auto configuration = RuntimeConfiguration::GetInstance();
    // Without the configuration there are no keys to hand over, so setup ends in an exception
    // before the SDK is touched.
    if (!configuration) {
        throw Base::ContentError("The attribution service has no settings: there is no '{}'",
                                 RuntimeConfiguration::RuntimeConfigurationName);
    }
    GetSdk().Configure({.apiKey = configuration->singular.apiKey,
                        .apiSecret = configuration->singular.apiSecret,
                        .sessionTimeoutSeconds = sessionTimeout});
}

void SingularController::SetPlayerId(const std::string& id) {
    if (activated) return GetSdk().SetCustomUserId(id);
    // Before the start the id waits in the queue. The lambda owns a copy of the text, since the
    // parameter is only a reference that may be gone when Activate runs the call.
    onSdkInitialised.push_back([id] { GetSdk().SetCustomUserId(id); });
}

void SingularController::Activate() {
    auto& sdk = GetSdk();
    if (activated) return sdk.ResumeAllTracking();

    // The SDK must be started before the queued calls run, since they go straight to it.
    sdk.InitializeSingularSDK();
    // The exchange leaves the member empty before the first call runs, so the loop walks a list
    // that nothing else can change, and no call is replayed later.
    for (const auto& call : std::exchange(onSdkInitialised, {})) call();
    sdk.TrackingOptIn();
    sdk.ResumeAllTracking();
    // Both handlers copy the manager handle as it stands now, so a manager set after this point
    // would not reach them.
    sdk.SetDeferredDeepLinkHandler(
        [owner = manager](const std::string& deepLink) { OnDeferredDeepLink(owner, deepLink); });
    sdk.SetResolvedLinkHandler(
        [owner = manager](const Platform::ResolvedLink& link) { OnSingularLinkResolved(owner, link); });
    // Deactivate leaves this set, which is why the next Activate takes the short path and later
    // ids skip the queue.
    activated = true;
}

// Tracking stops only: a later activation resumes it without starting the service again.
void SingularController::Deactivate() {
    GetSdk().StopAllTracking();
}

void SingularController::LogAdvertRevenue(const RevenueData& revenueData) {
    GetSdk().AdRevenue({
        .adPlatform = revenueData.advertPlatform,
        .currency = revenueData.currency,
        .revenue = revenueData.revenue,
        .adGroupId = revenueData.adGroupId,
        .adGroupName = revenueData.adGroupName,
        .adGroupType = revenueData.adGroupType,
        .placementName = revenueData.placementName,
        .adType = revenueData.type,
        .adUnitId = revenueData.adUnitId,
        .adUnitName = revenueData.adUnitName,
        .impressionId = revenueData.impressionId,
        .networkName = revenueData.networkName,
        .placementId = revenueData.placementId,
        .precision = revenueData.precision,
    });
}

void SingularController::LogCustomEvent(const std::string& eventName, const EventData& eventData) {
    using Quorbit::Analytics::ToText;

    if (eventName == AnalyticsManager::MonetisationEventName) {
        // The first parameter becomes the name of the SDK event and the second, if there is one,
        // its "Data" attribute. First "shop" and second "gold" are sent as event "shop" with Data
        // "gold". Without a first parameter there is no name, so nothing is sent.
        const auto* first = eventData.Find(AnalyticsManager::FirstParameterKey);
        if (!first) return;
        Platform::IAttributionSdk::Attributes attributes;
        if (const auto* second = eventData.Find(AnalyticsManager::SecondParameterKey))
            attributes.emplace_back("Data", ToText(*second));
        GetSdk().Event(ToText(*first), attributes);
    } else if (eventName == AnalyticsManager::TotalPlayTimeEventName) {
        const auto* first = Quorbit::Analytics::FindValue<Quorbit::Analytics::EnumerationValue>(
            eventData, AnalyticsManager::FirstParameterKey);
        // The type check keeps out members of other enumerations. The member's name completes the
        // event name after "Played".
        if (first && first->Is<Quorbit::Analytics::TotalPlayTime>()) GetSdk().Event("Played" + first->GetName(), {});
    } else if (eventName == AnalyticsManager::TutorialCompleteEventName) {
        GetSdk().Event(AnalyticsManager::TutorialCompleteEventName, {});
    }
}

void SingularController::OnDeferredDeepLink(Engine::Handle<TemplateAnalyticsManager> manager,
                                            const std::string& deepLink) {
    // The handle is tested because the SDK may call after the manager has gone.
    if (manager && !deepLink.empty()) manager->OnDeepLink(deepLink);
}

void SingularController::OnSingularLinkResolved(Engine::Handle<TemplateAnalyticsManager> manager,
                                                const Platform::ResolvedLink& linkParams) {
    if (!manager || linkParams.deepLink.empty()) return;
    std::optional<Platform::Url> link = Platform::Url::TryParse(linkParams.deepLink);
    if (!link) return;
    // The query is added to the parsed URL rather than to the text, so pass-through text "x"
    // travels as the parameter _p with the value "x".
    if (!linkParams.passThrough.empty())
        Quorbit::UriBuilderExtensions::AppendQuery(*link, LinkParameterPrefix, linkParams.passThrough);
    manager->OnDeepLink(link->ToString());
}

}  // namespace Template
