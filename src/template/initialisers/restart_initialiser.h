#pragma once

#include "framework/runtime/hierarchy/scene_initialiser.h"
#include "template/fwd.h"

namespace Template {

/// The scene "Restart". It keeps the advert manager and the save store, lets the game's other managers go, and loads
/// the first scene again.
class RestartInitialiser : public Quorbit::SceneInitialiser {
public:
    Engine::Handle<Quorbit::SaveGameManager> GetSaveGameManager() const override;

protected:
    void OnInitialise() override;
    void OnLoadingComplete() override;

private:
    Engine::Handle<TemplateSaveGameManager> saveGameManager;
};

}  // namespace Template
