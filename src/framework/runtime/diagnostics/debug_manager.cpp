/*
 * Reaches the save game manager by way of the scene initialiser, which is this manager's own
 * initialiser cast to SceneInitialiser.
 */
#include "framework/runtime/diagnostics/debug_manager.h"

#include "framework/runtime/hierarchy/scene_initialiser.h"

namespace Quorbit {

Engine::Handle<SceneInitialiser> DebugManager::GetSceneInitialiser() const {
    return GetInitialiser().Cast<SceneInitialiser>();
}

Engine::Handle<SaveGameManager> DebugManager::GetSaveGameManager() const {
    return GetSceneInitialiser()->GetSaveGameManager();
}

}  // namespace Quorbit
