#pragma once

#include "template/initialisers/idle_template_initialiser.h"

namespace Game {

/// The one component of the first scene: the game starts here.
class GameIdleTemplateInitialiser : public Template::IdleTemplateInitialiser {
public:
    using ExperimentMode = Game::ExperimentMode;

    Engine::Handle<Template::BaseTemplateGameManager> GetBaseGameManager() const override;

protected:
    Engine::Handle<IdleGameManager> AcquireGameManager() override;
};

}  // namespace Game
