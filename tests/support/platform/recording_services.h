/*
 * Provides back ends for the platform interfaces that work wholly in memory. The game calls them
 * through the interfaces, while a test sets their answers and reads the results in public fields.
 * The analytics, attribution, social and vibrator classes write calls down as texts through
 * CallRecorder; others keep the structures they were given, the latest value or a plain count.
 * RecordingServices owns one of each and lends them to a run. Nothing here resets when a new run
 * begins, so what one run left is still there in the next.
 */
#pragma once

#include <map>

#include <fmt/format.h>

#include "platform/device/device_locale.h"
#include "platform/device/installation.h"
#include "platform/device/intents.h"
#include "platform/device/keyboard.h"
#include "platform/device/url_opener.h"
#include "platform/device/vibrator.h"
#include "platform/plugins/advertising_identifier_plugin.h"
#include "platform/plugins/install_referrer_plugin.h"
#include "platform/plugins/web_view_plugin.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/local_notifications.h"
#include "platform/sdk/rate_prompt.h"
#include "platform/sdk/social_sdk.h"
#include "platform/video/video_decoder.h"

namespace Testing {

/// Keeps the calls that a back end receives as texts, such as "NewDesignEvent(Session:1, 0)". Lists are spread out,
/// and arguments that were not given are left out.
class CallRecorder {
public:
    /// The calls since the last take.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    // In the order of arrival. Reading it directly leaves the calls in place, whereas TakeCalls
    // empties it, so that the next check sees new calls alone.
    std::vector<std::string> calls;

protected:
    // Turns each argument into zero or more texts and joins them. Record("Vibrate", 20) keeps
    // "Vibrate(20)", and a call without arguments keeps the bare brackets, as in "Initialise()".
    template <class... Args>
    void Record(std::string_view name, const Args&... arguments) {
        std::vector<std::string> texts;
        (Append(texts, arguments), ...);
        calls.push_back(fmt::format("{}({})", name, fmt::join(texts, ", ")));
    }

private:
    // The order of the branches matters, as the first that fits wins. Lists and optionals come
    // back here for their contents, so they may hold enums or pairs; the two halves of a pair go
    // straight to fmt and must be formattable as they are.
    template <class T>
    static void Append(std::vector<std::string>& texts, const T& value) {
        if constexpr (Base::NamedEnum<T>) {
            texts.push_back(Base::NameOf(value));
        } else if constexpr (requires { value.has_value(); }) {
            // An empty optional adds no text at all, and neither does an empty list. An empty
            // string does add one, so it still shows as a gap between commas.
            if (value) Append(texts, *value);
        } else if constexpr (requires { value.second; }) {
            // Matches map entries too: a map holding "level" with the value 3 is spread out as
            // "level=3".
            texts.push_back(fmt::format("{}={}", value.first, value.second));
        } else if constexpr (std::ranges::range<T> && !std::is_convertible_v<T, std::string_view>) {
            // Strings are ranges as well; without the exclusion above they would be split into
            // characters. The bounds of a list are lost: the list a, b followed by 3 reads "a, b,
            // 3".
            for (const auto& item : value) Append(texts, item);
        } else {
            texts.push_back(fmt::to_string(value));
        }
    }
};

// Writes every event down as text, and serves the remote configuration from a map that the test
// controls.
class RecordingAnalyticsSdk : public Platform::IAnalyticsSdk, public CallRecorder {
public:
    void Initialise() override { Record("Initialise"); }
    void SetEnabledEventSubmission(bool enabled) override { Record("SetEnabledEventSubmission", enabled); }
    void SetCustomId(const std::string& id) override { Record("SetCustomId", id); }
    void SetCustomDimension01(const std::string& value) override { Record("SetCustomDimension01", value); }
    void SetCustomDimension02(const std::string& value) override { Record("SetCustomDimension02", value); }
    void SubscribeMaxImpressions() override { Record("SubscribeMaxImpressions"); }
    void SubscribeIronSourceImpressions() override { Record("SubscribeIronSourceImpressions"); }

    void NewProgressionEvent(Platform::ProgressionStatus status, const std::vector<std::string>& names,
                             std::optional<int> score) override {
        Record("NewProgressionEvent", status, names, score);
    }
    void NewResourceEvent(Platform::ResourceFlow flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override {
        Record("NewResourceEvent", flow, currency, amount, itemType, itemId);
    }
    void NewDesignEvent(const std::string& id, std::optional<float> value) override {
        Record("NewDesignEvent", id, value);
    }
    void NewErrorEvent(Platform::ErrorSeverity severity, const std::string& message) override {
        Record("NewErrorEvent", severity, message);
    }
    void NewAdEvent(Platform::GAAdAction action, Platform::GAAdType kind, const std::string& provider,
                    const std::string& placement) override {
        Record("NewAdEvent", action, kind, provider, placement);
    }

    // An empty map counts as ready. After a reset this is false, and the two getters below answer
    // as they would for an empty map.
    bool IsRemoteConfigsReady() const override { return remoteConfiguration.has_value(); }
    std::string GetRemoteConfigsContentAsString() const override;
    std::string GetRemoteConfigsValueAsString(const std::string& key) const override;

    /// Replaces the remote configuration, and announces it.
    void DeliverRemoteConfiguration(std::map<std::string, std::string> values);

    /// Ready and empty from the start. Reset it to keep the game waiting.
    std::optional<std::map<std::string, std::string>> remoteConfiguration{std::in_place};
};

// Splits what it receives: plain calls become texts, while settings and revenue records are kept
// as structures and do not show up in TakeCalls.
class RecordingAttributionSdk : public Platform::IAttributionSdk, public CallRecorder {
public:
    // Keeps the latest settings; a second call replaces the first.
    void Configure(const Platform::AttributionSettings& given) override { settings = given; }
    void InitializeSingularSDK() override { Record("InitializeSingularSDK"); }
    void SetCustomUserId(const std::string& id) override { Record("SetCustomUserId", id); }
    void TrackingOptIn() override { Record("TrackingOptIn"); }
    void StopAllTracking() override { Record("StopAllTracking"); }
    void ResumeAllTracking() override { Record("ResumeAllTracking"); }
    void Event(const std::string& name, const Attributes& attributes) override { Record("Event", name, attributes); }
    void AdRevenue(const Platform::AdRevenueRecord& record) override { revenue.push_back(record); }
    void SetDeferredDeepLinkHandler(std::function<void(const std::string&)> handler) override {
        deferredDeepLinkHandler = std::move(handler);
    }
    void SetResolvedLinkHandler(std::function<void(const Platform::ResolvedLink&)> handler) override {
        resolvedLinkHandler = std::move(handler);
    }

    std::optional<Platform::AttributionSettings> settings;
    std::vector<Platform::AdRevenueRecord> revenue;
    // The link handlers are kept and not called here: a test calls them itself to act out an
    // incoming link. Each is empty until the game sets it, and calling an empty std::function
    // throws.
    std::function<void(const std::string&)> deferredDeepLinkHandler;
    std::function<void(const Platform::ResolvedLink&)> resolvedLinkHandler;
};

/// Answers inside each call, with what the test has prepared.
class RecordingSocialSdk : public Platform::ISocialSdk, public CallRecorder {
public:
    void Initialise(std::function<void()> onComplete) override;
    bool IsInitialised() const override { return initialised; }
    bool IsLoggedIn() const override { return loggedIn; }
    // The token shows only while logged in, so changing `accessToken` alone has no effect before a
    // login.
    std::string GetAccessToken() const override { return loggedIn ? accessToken : ""; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback) override;
    void GraphGet(const std::string& path, Callback callback) override;
    void FetchDeferredAppLinkData(Callback callback) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override { Record("SetAdvertiserTrackingEnabled", enabled); }
    void SetDataProcessingOptions(const std::vector<std::string>& options, std::optional<Region> region) override;

    // Set by Initialise and never cleared here, so a later run that is lent the same object finds
    // it already initialised.
    bool initialised = false;
    bool loggedIn = false;
    std::string accessToken = "test-token";
    // Set it before the login: it is both handed to the callback and used to decide `loggedIn`.
    Platform::SocialResult loginResult;
    /// By path. Any other path fails.
    std::map<std::string, Platform::SocialResult> graphResults;
};

// Keeps the notifications that are currently pending, not a history of calls: cancelling or
// dismissing removes them from the map.
class RecordingLocalNotifications : public Platform::ILocalNotifications {
public:
    void Initialise(const std::vector<Platform::NotificationChannel>& given) override { channels = given; }
    // Needs at least one channel, so initialising with an empty list still leaves this false, even
    // when `available` is set.
    bool IsInitialised() const override { return available && !channels.empty(); }
    bool IsEnabled() const override { return available && enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    void Schedule(const Platform::LocalNotification& notification) override {
        // Scheduling an id again replaces its notification, so the map holds one per id, sorted by
        // id and not by time.
        scheduled[notification.id] = notification;
    }
    void Cancel(int id) override { scheduled.erase(id); }
    void DismissAllNotifications() override { scheduled.clear(); }

    /// Off, as on the desktop, until a test sets it. Calls are recorded either way.
    bool available = false;
    bool enabled = true;
    std::vector<Platform::NotificationChannel> channels;
    std::map<int, Platform::LocalNotification> scheduled;
};

// Keeps the latest settings and counts the prompts; every prompt reports success.
class RecordingRatePrompt : public Platform::IRatePrompt {
public:
    std::string GetStoreUrl(const std::string& identifier) const override { return "store://" + identifier; }
    void Configure(const Platform::RatePromptSettings& given) override { settings = given; }
    bool ForceShow() override {
        ++timesShown;
        return true;
    }

    // Empty until Configure has been called, which lets a test tell whether it was.
    std::optional<Platform::RatePromptSettings> settings;
    int timesShown = 0;
};

/// The three plugins never answer by themselves: see PlatformTest::AnswerFromPlugin.
class RecordingAdvertisingIdentifierPlugin : public Platform::IAdvertisingIdentifierPlugin {
public:
    // Counts the request and returns; the answer has to be sent separately as a plugin message.
    void Request() override { ++requests; }

    int requests = 0;
};

class RecordingInstallReferrerPlugin : public Platform::IInstallReferrerPlugin {
public:
    void Activate() override { ++activations; }

    int activations = 0;
};

// Keeps every page shown, in order. Close adds to a count and leaves `pages` alone, so compare the
// two numbers to learn whether a page is still up.
class RecordingWebViewPlugin : public Platform::IWebViewPlugin {
public:
    void Show(const Platform::WebPage& page) override { pages.push_back(page); }
    void Close() override { ++closes; }

    std::vector<Platform::WebPage> pages;
    int closes = 0;
};

// Answers from fields that a test may change at any time, as each getter reads them anew.
class FakeInstallation : public Platform::IInstallation {
public:
    std::string GetDeviceId() override { return deviceId; }
    std::string GetLaunchLink() const override { return launchLink; }
    std::string GetPackageName() const override { return packageName; }
    std::optional<std::int64_t> GetVersionCode() const override { return versionCode; }
    int GetProcessId() const override { return processId; }
    bool IsApplicationInstalled(const std::string& name) const override {
        // Compares whole names, and with the list empty from the start no application counts as
        // installed.
        return std::ranges::count(installedPackages, name) > 0;
    }

    std::string deviceId = "test-device";
    std::string launchLink;
    std::string packageName = "games.bootcamp";
    // Empty by default, so code that asks for the version code meets the case without one unless a
    // test sets it.
    std::optional<std::int64_t> versionCode;
    int processId = 4321;
    std::vector<std::string> installedPackages;
};

// Reset either field to act out a device that does not report it.
class FakeDeviceLocale : public Platform::IDeviceLocale {
public:
    std::optional<std::string> GetLanguage() const override { return language; }
    std::optional<std::string> GetCountry() const override { return country; }

    std::optional<std::string> language = "en";
    std::optional<std::string> country = "US";
};

// Keeps each address in order and reports success, without opening anything.
class RecordingUrlOpener : public Platform::IUrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }

    std::vector<std::string> opened;
};

class RecordingIntents : public Platform::IIntents {
public:
    void StartActivity(const Platform::Intent& intent) override;

    // Set it to make StartActivity throw, as when no application takes the intent.
    bool refuses = false;
    std::vector<Platform::Intent> started;
};

// Records vibrations whether or not `present` is set; that field changes the answer of HasVibrator
// and nothing else.
class RecordingVibrator : public Platform::IVibrator, public CallRecorder {
public:
    bool HasVibrator() const override { return present; }
    void Vibrate(int milliseconds) override { Record("Vibrate", milliseconds); }
    // A span does not own its numbers, so they are turned into text during the call: 10 and 20
    // give "VibratePattern(10, 20)".
    void VibratePattern(std::span<const int> milliseconds) override { Record("VibratePattern", milliseconds); }
    void VibrateDefault() override { Record("VibrateDefault"); }

    bool present = true;
};

/// Stays open until the test finishes the entry.
class RecordingKeyboard : public Platform::IKeyboard {
public:
    std::shared_ptr<const Platform::KeyboardEntry> Open(const Platform::KeyboardRequest& request) override;
    // False before the first opening, and again once Finish has set a status other than Visible.
    bool IsVisible() const override { return entry && entry->status == Platform::KeyboardStatus::Visible; }

    // Ends the latest entry, and throws when none was opened. The text is replaced too: leaving it
    // out clears what the request had put there.
    void Finish(Platform::KeyboardStatus status, std::string text = {});

    std::vector<Platform::KeyboardRequest> requests;

private:
    // Shared with the caller of Open, who holds it as const; changes go through this pointer.
    std::shared_ptr<Platform::KeyboardEntry> entry;
};

/// Every video opens, and lasts `length` seconds.
class RecordingVideoDecoder : public Platform::IVideoDecoder {
public:
    double Prepare(const std::string& source) override {
        prepared.push_back(source);
        return length;
    }

    // Read when a video is prepared, so a later change affects the next video and not the ones
    // before.
    double length = 1.0;
    std::vector<std::string> prepared;
};

/// One recording back end for every interface of the platform layer.
struct RecordingServices {
    /// Hands them to the current run, which they must outlive. They may serve several runs in turn.
    void ProvideRecordingServices();

    // The run holds plain pointers to these members, so this object must stay where it is while
    // lent: a copy or a move would not be what the run calls.
    RecordingAnalyticsSdk analyticsSdk;
    RecordingAttributionSdk attributionSdk;
    RecordingSocialSdk socialSdk;
    RecordingLocalNotifications localNotifications;
    RecordingRatePrompt ratePrompt;
    RecordingAdvertisingIdentifierPlugin advertisingIdentifierPlugin;
    RecordingInstallReferrerPlugin installReferrerPlugin;
    RecordingWebViewPlugin webViewPlugin;
    FakeInstallation installation;
    FakeDeviceLocale deviceLocale;
    RecordingUrlOpener urlOpener;
    RecordingIntents intents;
    RecordingVibrator vibrator;
    RecordingKeyboard keyboard;
    RecordingVideoDecoder videoDecoder;
};

}  // namespace Testing
