/*
 * Keeps the remote variables in a map by id and connects them to the base class, which passes each
 * remote key here as the name of an experiment. Initialise fills the map and then lets the base
 * apply what has arrived. After that, variants set or cleared by the base go to the variable with
 * that id, and each one set is also reported to analytics. The managers it needs are reached
 * through the initialiser.
 */
#include "template/experiments/base_template_experiment_manager.h"

#include "framework/data/configuration/runtime_configuration.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/initialisers/base_template_initialiser.h"

namespace Template {

Engine::Handle<BaseTemplateInitialiser> BaseTemplateExperimentManager::GetTemplateInitialiser() const {
    return GetInitialiser().Cast<BaseTemplateInitialiser>();
}

Engine::Handle<Quorbit::SaveGameManager> BaseTemplateExperimentManager::GetSaveGameManager() const {
    return GetTemplateInitialiser()->GetSaveGameManager();
}

Engine::Handle<Quorbit::Analytics::AnalyticsManager> BaseTemplateExperimentManager::GetAnalyticsManager() const {
    return GetTemplateInitialiser()->GetAnalyticsManager();
}

void BaseTemplateExperimentManager::Initialise(const std::function<void()>& createCustomVariables) {
    // Both kinds of variable have to be in the map before the last call: remote values that find
    // no variable are dropped, and a variable made later would have to wait for the next
    // configuration update. A second run would throw, as the ids are taken.
    CreateVariables(GetTemplateInitialiser()->GetRuntimeConfiguration()->experimentDefaults);
    if (createCustomVariables) createCustomVariables();
    Initialise();
}

void BaseTemplateExperimentManager::CreateVariables(const TemplateExperimentDefaults& defaults) {
    // The ids double as remote keys, so a changed one no longer meets its remote value.
    advertsDisabled = CreateVariable<BooleanVariable>("ads_disab", defaults.advertsDisabled);
    bannersEnabled = CreateVariable<BooleanVariable>("bann_enab", defaults.bannersEnabled);
    interstitialsEnabled = CreateVariable<BooleanVariable>("inter_enab", defaults.interstitialsEnabled);
    rewardedVideosEnabled = CreateVariable<BooleanVariable>("rvs_enab", defaults.rewardedVideosEnabled);
    bypassRewardedVideos = CreateVariable<BooleanVariable>("rvs_bypassed", defaults.bypassRewardedVideos);

    advertInterval = CreateVariable<DoubleVariable>("ad_interval", defaults.advertInterval);
    advertBlockTime = CreateVariable<DoubleVariable>("ad_blktme", defaults.advertBlockTime);
    firstSessionAdvertBlockTime = CreateVariable<DoubleVariable>("ad_blktme_1", defaults.firstSessionAdvertBlockTime);

    const auto& segments = defaults.segmentDefaults;
    interstitalsDisabledSegment =
        CreateVariable<WildcardVariable>("no_inter_seg", segments.interstitialsDisabledSegment);
    bannersDisabledSegment = CreateVariable<WildcardVariable>("no_bann_seg", segments.bannersDisabledSegment);
    rewardedVideoDisabledSegment =
        CreateVariable<WildcardVariable>("no_rvs_seg", segments.rewardedVideosDisabledSegment);
    rewardedVideoBypassedSegment =
        CreateVariable<WildcardVariable>("byp_rvs_seg", segments.rewardedVideosBypassedSegment);
}

std::vector<std::string> BaseTemplateExperimentManager::GetExperimentSet() const {
    return variableMap.GetKeys();
}

void BaseTemplateExperimentManager::SetExperimentVariant(const std::string& experiment, const std::string& variant) {
    const auto* variable = variableMap.Find(experiment);
    // Remote keys need not belong to an experiment; those that do not end here, unlogged.
    if (!variable) return;
    (*variable)->Set(variant);
    GetTemplateInitialiser()->GetAnalyticsManager()->LogExperiment(experiment, variant);
}

void BaseTemplateExperimentManager::ClearExperimentVariant(const std::string& experiment) {
    if (const auto* variable = variableMap.Find(experiment)) (*variable)->Clear();
}

}  // namespace Template
