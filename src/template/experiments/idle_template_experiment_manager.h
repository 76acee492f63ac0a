#pragma once

#include <unordered_map>

#include "template/experiments/base_template_experiment_manager.h"

namespace Template {

class LocalExperiment;

/// Lets the remote configuration switch each local experiment off, or change its share of new players.
class IdleTemplateExperimentManager : public BaseTemplateExperimentManager {
public:
    // Of several entries with one mode only the first has variables. Without them these answer false and 0.
    bool ExperimentDisabled(const LocalExperiment& experiment) const;
    int ExperimentPercentage(const LocalExperiment& experiment) const;

protected:
    void CreateVariables(const TemplateExperimentDefaults& defaults) override;

private:
    struct Experiment {
        std::shared_ptr<BooleanVariable> disabled;
        std::shared_ptr<IntegerVariable> percentage;
    };

    /// By the entry's address in the initialiser's data.
    std::unordered_map<const LocalExperiment*, Experiment> experimentMap;
};

}  // namespace Template
