/*
 * Turns remote configuration updates into calls that set or clear experiment variants. Two things
 * must have happened, in either order: Initialise was called and a configuration arrived.
 * Whichever comes second clears all experiments and applies the remote values; later updates apply
 * them again and clear the keys that have gone.
 */
#include "template/experiments/experiment_manager.h"

#include "base/json.h"
#include "engine/core/machine/logger.h"
#include "platform/sdk/analytics_sdk.h"

namespace Quorbit::Experiments {
namespace {

Platform::IAnalyticsSdk& GetSdk() {
    return Engine::Service<Platform::IAnalyticsSdk>();
}

/// Whatever is not a JSON object has none.
Base::OrderedSet<std::string> ReadKeys(const std::string& text) {
    Base::OrderedSet<std::string> keys;
    try {
        const Base::Json content = Base::Json::Parse(text);
        if (!content.IsObject()) return keys;
        for (const auto& [key, value] : content.AsObject()) keys.Add(key);
    } catch (const Base::FormatError&) {
        // The empty set returned still counts as an arrived configuration, so the keys of the one
        // before are cleared.
        Engine::LogException(std::current_exception());
    }
    return keys;
}

}  // namespace

std::string ExperimentManager::GetRemoteConfigValue(const std::string& key) {
    return GetSdk().GetRemoteConfigsValueAsString(key);
}

void ExperimentManager::OnInitialise() {
    Manager::OnInitialise();
    GetSdk().OnRemoteConfigsUpdatedEvent.Add(this, &ExperimentManager::OnRemoteConfigsUpdated);
    // The configuration may have been ready before the handler was added.
    OnRemoteConfigsUpdated();
}

void ExperimentManager::OnShutdown() {
    GetSdk().OnRemoteConfigsUpdatedEvent.Remove(this, &ExperimentManager::OnRemoteConfigsUpdated);
    Manager::OnShutdown();
}

void ExperimentManager::Initialise() {
    initialised = true;
    if (keySet) SetUpExperiments();
}

void ExperimentManager::OnRemoteConfigsUpdated() {
    if (!GetSdk().IsRemoteConfigsReady()) return;
    const std::optional<KeySet> previous = std::exchange(keySet, ReadKeys(GetSdk().GetRemoteConfigsContentAsString()));
    if (!initialised) return;
    if (!previous) return SetUpExperiments();

    ApplyRemoteValues();
    // Going from keys a and b to b and c sets b and c, then clears a.
    for (const std::string& key : *previous) {
        if (!keySet->Contains(key)) ClearExperimentVariant(key);
    }
}

void ExperimentManager::SetUpExperiments() {
    for (const std::string& experiment : GetExperimentSet()) ClearExperimentVariant(experiment);
    ApplyRemoteValues();
}

void ExperimentManager::ApplyRemoteValues() {
    // Loops over a copy, which stays valid if setting a variant brings on an update that replaces
    // `keySet`.
    for (const std::string& key : KeySet(*keySet)) SetExperimentVariant(key, GetRemoteConfigValue(key));
}

}  // namespace Quorbit::Experiments
