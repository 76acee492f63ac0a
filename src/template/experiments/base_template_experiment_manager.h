#pragma once

#include <functional>
#include <memory>

#include "base/ordered_map.h"
#include "template/experiments/experiment_manager.h"
#include "template/experiments/variable.h"

namespace Template {

struct TemplateExperimentDefaults;

/// Owns the remote variables, among them those that govern adverts.
class BaseTemplateExperimentManager : public Quorbit::Experiments::ExperimentManager {
public:
    using ExperimentManager::Initialise;
    /// Creates the template's variables and then the game's, and applies whatever remote values have arrived.
    void Initialise(const std::function<void()>& createCustomVariables);

    Engine::Handle<BaseTemplateInitialiser> GetTemplateInitialiser() const;
    Engine::Handle<Quorbit::SaveGameManager> GetSaveGameManager() const;
    Engine::Handle<Quorbit::Analytics::AnalyticsManager> GetAnalyticsManager() const override;
    std::vector<std::string> GetExperimentSet() const override;
    void SetExperimentVariant(const std::string& experiment, const std::string& variant) override;
    void ClearExperimentVariant(const std::string& experiment) override;

    /// Any manager may add variables before Initialise. An id that is taken throws ArgumentError.
    template <std::derived_from<IVariable> Kind>
    std::shared_ptr<Kind> CreateVariable(std::string id, typename Kind::Value defaultValue,
                                         bool useStoredValue = true) {
        auto variable = std::make_shared<Kind>(*this, std::move(id), std::move(defaultValue), useStoredValue);
        variableMap.Add(variable->GetId(), variable);
        return variable;
    }

    // The template's variables, which exist from Initialise on. Times are in seconds.

    std::shared_ptr<BooleanVariable> advertsDisabled;
    std::shared_ptr<BooleanVariable> bannersEnabled;
    std::shared_ptr<BooleanVariable> interstitialsEnabled;
    std::shared_ptr<BooleanVariable> rewardedVideosEnabled;
    std::shared_ptr<BooleanVariable> bypassRewardedVideos;
    std::shared_ptr<DoubleVariable> advertInterval;
    std::shared_ptr<DoubleVariable> advertBlockTime;
    std::shared_ptr<DoubleVariable> firstSessionAdvertBlockTime;
    std::shared_ptr<WildcardVariable> interstitalsDisabledSegment;
    std::shared_ptr<WildcardVariable> bannersDisabledSegment;
    std::shared_ptr<WildcardVariable> rewardedVideoDisabledSegment;
    std::shared_ptr<WildcardVariable> rewardedVideoBypassedSegment;

protected:
    virtual void CreateVariables(const TemplateExperimentDefaults& defaults);

private:
    Base::OrderedMap<std::string, std::shared_ptr<IVariable>> variableMap;
};

/// The experiment manager of a game that adds no variables.
class StandaloneExperimentManager : public BaseTemplateExperimentManager {};

}  // namespace Template
