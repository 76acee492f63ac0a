#include "template/experiments/game_experiment_manager.h"

#include "framework/data/configuration/runtime_configuration.h"
#include "template/initialisers/base_template_initialiser.h"

namespace Game {

Engine::Handle<Template::BaseTemplateInitialiser> GameExperimentManager::GetTemplateInitialiser() const {
    return GetInitialiser().Cast<Template::BaseTemplateInitialiser>();
}

Engine::Handle<Template::BaseTemplateExperimentManager> GameExperimentManager::GetExperimentManager() const {
    return GetTemplateInitialiser()->GetBaseExperimentManager();
}

// The game's own variables would be made here from the configuration's `gameDefaults`, of which it has none.
void GameExperimentManager::Initialise() {
    [[maybe_unused]] const auto configuration = Template::RuntimeConfiguration::GetInstance();
}

}  // namespace Game
