/*
 * Binds the template's start-up to IdleGameManager: AcquireGameManager asks for that type, and
 * GetBaseGameManager passes on GetGameManager's result as the base type.
 */
#include "game/world/game_idle_template_initialiser.h"

#include "game/world/idle_game_manager.h"

namespace Game {

Engine::Handle<Template::BaseTemplateGameManager> GameIdleTemplateInitialiser::GetBaseGameManager() const {
    return GetGameManager();
}

Engine::Handle<IdleGameManager> GameIdleTemplateInitialiser::AcquireGameManager() {
    return AcquireManager<IdleGameManager>();
}

}  // namespace Game
