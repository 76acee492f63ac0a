/*
 * Acquires the advert manager and the save store while the scene initialises, then leaves for the
 * first scene as soon as loading completes. The save store is kept in a member because the base
 * class's getter is answered from it, so that getter has nothing to return before initialisation.
 */
#include "template/initialisers/restart_initialiser.h"

#include "framework/data/save/template_save_game_manager.h"
#include "framework/runtime/scenes/scene_manager.h"
#include "template/monetisation/template_advert_manager.h"

namespace Template {

Engine::Handle<Quorbit::SaveGameManager> RestartInitialiser::GetSaveGameManager() const {
    return saveGameManager;
}

void RestartInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    AcquireManager<TemplateAdvertManager>();
    saveGameManager = AcquireManager<TemplateSaveGameManager>();
}

void RestartInitialiser::OnLoadingComplete() {
    SceneInitialiser::OnLoadingComplete();
    GetSceneManager()->LoadScene(GetSceneManager()->GetFirstSceneName());
}

}  // namespace Template
