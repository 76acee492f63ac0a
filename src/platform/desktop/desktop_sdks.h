/*
 * Fills the analytics, attribution, social, notification and rating interfaces with classes that
 * accept calls and do next to nothing, so callers need no special case for the desktop. Two of
 * them keep state: the analytics class reports its configuration ready in a Step after Initialise,
 * and the social class remembers that it was initialised. Social requests that take a result
 * callback answer it with an error through Refuse, while the attribution class drops its link
 * handlers without calling them.
 */
#pragma once

#include "engine/core/services.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/local_notifications.h"
#include "platform/sdk/rate_prompt.h"
#include "platform/sdk/social_sdk.h"

namespace Platform {

/// Drops every event. Its remote configuration arrives, empty, on the frame after initialisation, so that nobody
/// waits for it.
class DesktopAnalyticsSdk : public IAnalyticsSdk, public Engine::System {
public:
    // Asks for the Input phase alone, which is why Step can ignore the phase that it is given.
    DesktopAnalyticsSdk() : System({Engine::Phase::Input}) {}

    // Leaves the update event to Step, so a listener that subscribes just after this call still
    // hears it.
    void Initialise() override { initialised = true; }
    void SetEnabledEventSubmission(bool) override {}
    void SetCustomId(const std::string&) override {}
    void SetCustomDimension01(const std::string&) override {}
    void SetCustomDimension02(const std::string&) override {}
    void SubscribeMaxImpressions() override {}
    void SubscribeIronSourceImpressions() override {}

    void NewProgressionEvent(ProgressionStatus, const std::vector<std::string>&, std::optional<int>) override {}
    void NewResourceEvent(ResourceFlow, const std::string&, float, const std::string&, const std::string&) override {}
    void NewDesignEvent(const std::string&, std::optional<float>) override {}
    void NewErrorEvent(ErrorSeverity, const std::string&) override {}
    void NewAdEvent(GAAdAction, GAAdType, const std::string&, const std::string&) override {}

    // Turns true in Step, just before the update event, and does not go back.
    bool IsRemoteConfigsReady() const override { return configurationArrived; }
    // An empty JSON object rather than an empty string, so the text still parses as JSON.
    std::string GetRemoteConfigsContentAsString() const override { return "{}"; }
    std::string GetRemoteConfigsValueAsString(const std::string&) const override { return {}; }

    void Step(Engine::Phase phase) override;

private:
    bool initialised = false;
    bool configurationArrived = false;
};

/// Tracks nothing and resolves no links.
class DesktopAttributionSdk : public IAttributionSdk {
public:
    void Configure(const AttributionSettings&) override {}
    void InitializeSingularSDK() override {}
    void SetCustomUserId(const std::string&) override {}
    void TrackingOptIn() override {}
    void StopAllTracking() override {}
    void ResumeAllTracking() override {}
    void Event(const std::string&, const Attributes&) override {}
    void AdRevenue(const AdRevenueRecord&) override {}
    // The handler is dropped, so nothing may wait for it to be called, not even with an empty
    // link.
    void SetDeferredDeepLinkHandler(std::function<void(const std::string&)>) override {}
    void SetResolvedLinkHandler(std::function<void(const ResolvedLink&)>) override {}
};

/// Nobody is signed in, and every request fails at once.
class DesktopSocialSdk : public ISocialSdk {
public:
    void Initialise(std::function<void()> onComplete) override;
    bool IsInitialised() const override { return initialised; }
    bool IsLoggedIn() const override { return false; }
    std::string GetAccessToken() const override { return {}; }
    // The callback runs before this returns, so the caller's own state must be ready for the
    // answer beforehand.
    void LogInWithReadPermissions(const std::vector<std::string>&, Callback callback) override { Refuse(callback); }
    void GraphGet(const std::string&, Callback callback) override { Refuse(callback); }
    void FetchDeferredAppLinkData(Callback callback) override { Refuse(callback); }
    void SetAdvertiserTrackingEnabled(bool) override {}
    void SetDataProcessingOptions(const std::vector<std::string>&, std::optional<Region>) override {}

private:
    // Needs no object, as the answer is the same before and after Initialise. An empty callback is
    // skipped.
    static void Refuse(const Callback& callback);

    bool initialised = false;
};

/// Never ready, always off.
class DesktopLocalNotifications : public ILocalNotifications {
public:
    void Initialise(const std::vector<NotificationChannel>&) override {}
    // Stays false even after Initialise, so nothing may wait for it to turn true.
    bool IsInitialised() const override { return false; }
    bool IsEnabled() const override { return false; }
    void SetEnabled(bool) override {}
    void Schedule(const LocalNotification&) override {}
    void Cancel(int) override {}
    void DismissAllNotifications() override {}
};

/// There is no store to rate the game in.
class DesktopRatePrompt : public IRatePrompt {
public:
    std::string GetStoreUrl(const std::string&) const override { return {}; }
    void Configure(const RatePromptSettings&) override {}
    bool ForceShow() override { return false; }
};

}  // namespace Platform
