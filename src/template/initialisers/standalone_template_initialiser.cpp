/*
 * Acquires the managers of a standalone game around the base start-up: the experiment manager
 * before it, so that the base can already reach it through the virtual getter, and the game
 * manager after it.
 */
#include "template/initialisers/standalone_template_initialiser.h"

#include "template/experiments/base_template_experiment_manager.h"
#include "template/game_managers/standalone_game_manager.h"

namespace Template {

Engine::Handle<BaseTemplateGameManager> StandaloneTemplateInitialiser::GetBaseGameManager() const {
    return gameManager;
}

void StandaloneTemplateInitialiser::OnInitialise() {
    experimentManager = AcquireManager<StandaloneExperimentManager>();
    BaseTemplateInitialiser::OnInitialise();
    gameManager = AcquireManager<Game::StandaloneGameManager>();
}

}  // namespace Template
