/*
 * Adds two variables for each mode among the local experiments, an off switch and a percentage,
 * and answers questions about an entry from them. The map is keyed by address, so callers have to
 * pass the entry in the initialiser's data and not a copy.
 */
#include "template/experiments/idle_template_experiment_manager.h"

#include <set>

#include "template/initialisers/idle_template_initialiser.h"

namespace Template {

void IdleTemplateExperimentManager::CreateVariables(const TemplateExperimentDefaults& defaults) {
    BaseTemplateExperimentManager::CreateVariables(defaults);

    const IdleTemplateInitialiserData& data = *GetInitialiser().Cast<IdleTemplateInitialiser>()->GetEmbeddedData();
    std::set<Game::ExperimentMode> modes;
    for (const LocalExperiment& entry : data.experimentList) {
        // The ids come from the mode's hash, so a second entry with the same mode would ask for
        // taken ids and CreateVariable would throw.
        if (!entry.GetMode() || !modes.insert(*entry.GetMode()).second) continue;
        const int percentage = data.customPercentages ? entry.GetCustomPercentage() : data.individualPercentage;
        experimentMap.emplace(&entry, Experiment{CreateVariable<BooleanVariable>("noex_" + entry.GetHash(), false),
                                                 CreateVariable<IntegerVariable>(entry.GetHash(), percentage)});
    }
}

bool IdleTemplateExperimentManager::ExperimentDisabled(const LocalExperiment& experiment) const {
    return experimentMap.contains(&experiment) && experimentMap.at(&experiment).disabled->GetValue();
}

int IdleTemplateExperimentManager::ExperimentPercentage(const LocalExperiment& experiment) const {
    return experimentMap.contains(&experiment) ? experimentMap.at(&experiment).percentage->GetValue() : 0;
}

}  // namespace Template
