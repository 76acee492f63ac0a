/*
 * Declares the initialiser that holds a standalone game's two managers and hands them out, both by
 * their own getters and through the base class's virtual ones.
 */
#pragma once

#include "template/initialisers/base_template_initialiser.h"

namespace Game {
class StandaloneGameManager;
}

namespace Template {

/// Starts a game of the template that has no idle economy.
class StandaloneTemplateInitialiser : public BaseTemplateInitialiser {
public:
    Engine::Handle<Game::StandaloneGameManager> GetGameManager() const { return gameManager; }
    // Defined in the source file because turning the handle into one of the base type needs the
    // full class, which is only declared above.
    Engine::Handle<BaseTemplateGameManager> GetBaseGameManager() const override;
    Engine::Handle<BaseTemplateExperimentManager> GetBaseExperimentManager() const override {
        return experimentManager;
    }

protected:
    void OnInitialise() override;

private:
    Engine::Handle<Game::StandaloneGameManager> gameManager;
    Engine::Handle<BaseTemplateExperimentManager> experimentManager;
};

}  // namespace Template
