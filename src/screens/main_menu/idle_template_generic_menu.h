#pragma once

#include "ui/populators/prefabs/ui_prefab_controller.h"

namespace Game {
class IdleGameManager;
}

namespace Template {

/// The content of a generic menu of the heads-up display: a template instance that knows the game's manager.
class IdleTemplateGenericMenu : public Quorbit::Ui::UiPrefabInstance {
public:
    static void Describe(Base::TypeBuilder<IdleTemplateGenericMenu>& type);

    /// Takes the game manager from the initialiser of its UI manager.
    void OnInitialise() override;
    /// Nothing to close here.
    virtual void Close() {}

    Engine::Handle<Game::IdleGameManager> GetGameManager() const { return gameManager; }
    void SetGameManager(Engine::Handle<Game::IdleGameManager> value) { gameManager = value; }

private:
    Engine::Handle<Game::IdleGameManager> gameManager;
};

}  // namespace Template
