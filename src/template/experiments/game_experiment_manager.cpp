#include "template/experiments/game_experiment_manager.h"

#include "template/initialisers/base_template_initialiser.h"

namespace Game {

Engine::Handle<Template::BaseTemplateInitialiser> GameExperimentManager::GetTemplateInitialiser() const {
    return GetInitialiser().Cast<Template::BaseTemplateInitialiser>();
}

Engine::Handle<Template::BaseTemplateExperimentManager> GameExperimentManager::GetExperimentManager() const {
    return GetTemplateInitialiser()->GetBaseExperimentManager();
}

}  // namespace Game
