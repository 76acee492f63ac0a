/*
 * Holds the longer bodies of the recording back ends and lends them all to the current run. A call
 * is written down first and then answered at once from fields that the test has set, so callbacks
 * run before the call returns. State changes before a callback or event, so that whoever is told
 * finds it already in place.
 */
#include "support/platform/recording_services.h"

#include "base/errors.h"
#include "base/json.h"
#include "engine/core/services.h"

namespace Testing {
namespace {

// The empty deleter keeps ownership with the test: the run's shared pointer never destroys the
// back end, and does not keep it alive either.
template <class Interface>
void Lend(Interface& service) {
    Engine::Provide(std::shared_ptr<Interface>(&service, [](Interface*) {}));
}

}  // namespace

// An unset configuration and an empty one both give an empty JSON object; IsRemoteConfigsReady
// tells them apart.
std::string RecordingAnalyticsSdk::GetRemoteConfigsContentAsString() const {
    Base::Json::Object content;
    if (remoteConfiguration) {
        for (const auto& [key, value] : *remoteConfiguration) content.Set(key, value);
    }
    return Base::Json(std::move(content)).Dump();
}

std::string RecordingAnalyticsSdk::GetRemoteConfigsValueAsString(const std::string& key) const {
    return remoteConfiguration && remoteConfiguration->contains(key) ? remoteConfiguration->at(key) : "";
}

void RecordingAnalyticsSdk::DeliverRemoteConfiguration(std::map<std::string, std::string> values) {
    remoteConfiguration = std::move(values);
    OnRemoteConfigsUpdatedEvent.Raise();
}

void RecordingSocialSdk::Initialise(std::function<void()> onComplete) {
    Record("Initialise");
    initialised = true;
    if (onComplete) onComplete();
}

void RecordingSocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback) {
    Record("LogInWithReadPermissions", permissions);
    // Each attempt decides anew, so a failed or cancelled one also ends an earlier login.
    loggedIn = loginResult.error.empty() && !loginResult.cancelled;
    if (callback) callback(loginResult);
}

void RecordingSocialSdk::GraphGet(const std::string& path, Callback callback) {
    Record("GraphGet", path);
    if (callback)
        callback(graphResults.contains(path) ? graphResults.at(path) : Platform::SocialResult{.error = "Unknown path"});
}

void RecordingSocialSdk::FetchDeferredAppLinkData(Callback callback) {
    Record("FetchDeferredAppLinkData");
    if (callback) callback({});
}

void RecordingSocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options,
                                                  std::optional<Region> region) {
    // The region is written as its two fields after the options; without one, the call has the
    // options alone.
    if (region) {
        Record("SetDataProcessingOptions", options, region->country, region->state);
    } else {
        Record("SetDataProcessingOptions", options);
    }
}

void RecordingIntents::StartActivity(const Platform::Intent& intent) {
    // A refused intent is not added to `started`.
    if (refuses) throw Base::NotSupportedError("No application takes the intent '{}'", intent.action);
    started.push_back(intent);
}

std::shared_ptr<const Platform::KeyboardEntry> RecordingKeyboard::Open(const Platform::KeyboardRequest& request) {
    requests.push_back(request);
    // Each opening makes a new entry, so the holder of an earlier one keeps it unchanged, and
    // Finish reaches the latest alone.
    entry = std::make_shared<Platform::KeyboardEntry>(Platform::KeyboardEntry{.text = request.text});
    return entry;
}

void RecordingKeyboard::Finish(Platform::KeyboardStatus status, std::string text) {
    // Writes into the shared entry, so the caller sees the result through the pointer that Open
    // returned.
    if (!entry) throw Base::InvalidOperationError("No keyboard has been opened");
    *entry = {status, std::move(text)};
}

void RecordingServices::ProvideRecordingServices() {
    // The interface is named explicitly; deduction would provide the service under its concrete
    // class instead.
    Lend<Platform::IAnalyticsSdk>(analyticsSdk);
    Lend<Platform::IAttributionSdk>(attributionSdk);
    Lend<Platform::ISocialSdk>(socialSdk);
    Lend<Platform::ILocalNotifications>(localNotifications);
    Lend<Platform::IRatePrompt>(ratePrompt);
    Lend<Platform::IAdvertisingIdentifierPlugin>(advertisingIdentifierPlugin);
    Lend<Platform::IInstallReferrerPlugin>(installReferrerPlugin);
    Lend<Platform::IWebViewPlugin>(webViewPlugin);
    Lend<Platform::IInstallation>(installation);
    Lend<Platform::IDeviceLocale>(deviceLocale);
    Lend<Platform::IUrlOpener>(urlOpener);
    Lend<Platform::IIntents>(intents);
    Lend<Platform::IVibrator>(vibrator);
    Lend<Platform::IKeyboard>(keyboard);
    Lend<Platform::IVideoDecoder>(videoDecoder);
}

}  // namespace Testing
