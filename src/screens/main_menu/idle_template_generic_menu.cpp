/*
 * Finds the idle game manager when a generic menu's content is initialised, going from its UI
 * manager to the initialiser, and leaves the handle null if either is missing.
 */
#include "screens/main_menu/idle_template_generic_menu.h"

#include "framework/runtime/hierarchy/initialiser.h"
#include "game/world/idle_game_manager.h"
#include "ui/model/ui_manager.h"

namespace Template {

void IdleTemplateGenericMenu::Describe(Base::TypeBuilder<IdleTemplateGenericMenu>& type) {
    type.Extends<Quorbit::Ui::UiPrefabInstance>();
}

void IdleTemplateGenericMenu::OnInitialise() {
    // The base is initialised first, before the manager is looked up.
    UiPrefabInstance::OnInitialise();
    const auto manager = GetManager();
    const auto initialiser = manager ? manager->GetInitialiser() : nullptr;
    gameManager = initialiser ? initialiser->GetManager<Game::IdleGameManager>() : nullptr;
}

}  // namespace Template
