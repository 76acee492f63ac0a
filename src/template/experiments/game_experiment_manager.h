#pragma once

#include "framework/runtime/managers/manager.h"
#include "template/fwd.h"

namespace Game {

/// Where the game would create remote variables of its own, from the configuration's `gameDefaults`. It has none.
class GameExperimentManager : public Quorbit::Manager {
public:
    /// Runs after the template's variables exist, and before remote values are applied.
    void Initialise();

    Engine::Handle<Template::BaseTemplateInitialiser> GetTemplateInitialiser() const;
    Engine::Handle<Template::BaseTemplateExperimentManager> GetExperimentManager() const;
};

}  // namespace Game
