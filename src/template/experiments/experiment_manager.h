#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_set.h"
#include "framework/runtime/managers/manager.h"

namespace Quorbit::Analytics {
class AnalyticsManager;
}

namespace Quorbit::Experiments {

/// Follows the analytics service's remote configuration, each key of which may set the variant of an experiment.
class ExperimentManager : public Manager {
public:
    /// Until this is called, remote values are kept and not applied.
    virtual void Initialise();
    bool IsInitialised() const { return initialised; }
    static std::string GetRemoteConfigValue(const std::string& key);

    virtual Engine::Handle<Analytics::AnalyticsManager> GetAnalyticsManager() const = 0;
    virtual std::vector<std::string> GetExperimentSet() const = 0;
    // Both ignore an unknown experiment.
    virtual void SetExperimentVariant(const std::string& experiment, const std::string& variant) = 0;
    virtual void ClearExperimentVariant(const std::string& experiment) = 0;

protected:
    void OnInitialise() override;
    void OnShutdown() override;

private:
    using KeySet = Base::OrderedSet<std::string>;

    void OnRemoteConfigsUpdated();
    void SetUpExperiments();
    void ApplyRemoteValues();

    /// None until the configuration has arrived.
    std::optional<KeySet> keySet;
    bool initialised = false;
};

}  // namespace Quorbit::Experiments
