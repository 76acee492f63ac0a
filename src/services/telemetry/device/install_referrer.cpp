/*
 * Delivers the install referrer either from the preferences or from the store plugin. Start
 * chooses: a stored answer is raised at once, otherwise the plugin is activated and its replies
 * come back through OnSetup and OnGet. Failures clear HasCompleted, so its listeners are dropped
 * rather than told.
 */
#include "services/telemetry/device/install_referrer.h"

#include "base/number_format.h"
#include "engine/core/game_object.h"
#include "engine/core/machine/preferences.h"
#include "engine/core/services.h"
#include "framework/data/json/jsonic_helper.h"

namespace Quorbit {
namespace {

/// Logged and answered with none when it cannot be read.
std::optional<InstallReferrer::Result> Parse(std::string_view text) {
    return Json::JsonicHelper::DeserialiseObject<InstallReferrer::Result>(text, false, Json::JsonTypeHandling::Auto,
                                                                          false);
}

}  // namespace

void InstallReferrer::Describe(Base::TypeBuilder<InstallReferrer>& type) {
    type.Extends<Engine::Component>()
        .Method("OnSetup", &InstallReferrer::OnSetup)
        .Method("OnGet", &InstallReferrer::OnGet)
        .Method("OnDisconnect", &InstallReferrer::OnFailure)
        .Method("OnError", &InstallReferrer::OnFailure);
}

void InstallReferrer::Activate(std::function<void(Result)> onComplete) {
    const Engine::Handle<Engine::GameObject> object =
        Engine::GameObject::Create(Platform::IInstallReferrerPlugin::ReceiverName);
    const Engine::Handle<InstallReferrer> referrer = object->AddComponent<InstallReferrer>();
    // Must be subscribed before Start runs, because a stored result is raised from there directly.
    if (onComplete)
        referrer->HasCompleted.Add(referrer.Get(), [onComplete](const Result& result) { onComplete(result); });
}

void InstallReferrer::Start() {
    auto& preferences = Engine::Service<Engine::Preferences>();
    if (!preferences.HasKey(ResultKey)) {
        Engine::Service<Platform::IInstallReferrerPlugin>().Activate();
        return;
    }
    // Replayed as it was stored, undecoded.
    if (const std::optional<Result> result = Parse(preferences.GetString(ResultKey))) HasCompleted.Raise(*result);
    HasCompleted.Clear();
}

void InstallReferrer::OnSetup(const std::string& response) {
    // Only a number other than Ok ends the query here; text that is no number leaves the listeners
    // waiting for OnGet.
    const std::optional<int> value = Base::ParseInt(response);
    if (value && *value != static_cast<int>(Response::Ok)) HasCompleted.Clear();
}

void InstallReferrer::OnGet(const std::string& answer) {
    std::optional<Result> result = Parse(answer);
    if (!result) return;
    // Only an answer that can be read is kept: an unreadable one would be replayed at every start instead of asking.
    Engine::Service<Engine::Preferences>().SetString(ResultKey, answer);
    // Works on the parsed copy, after the raw answer was stored, so the preferences never hold
    // decoded data.
    result->Decode();
    HasCompleted.Raise(*result);
}

}  // namespace Quorbit
