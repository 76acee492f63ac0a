/*
 * Keeps the state of one scene and lets each operation act only in the states it fits. A load
 * leaves Loading through Cancel or FinishLoading, and only a Loaded scene can be unloaded.
 */
#include "framework/runtime/scenes/managed_scene.h"

#include "engine/core/scene.h"

namespace Quorbit {

std::string ManagedScene::ToString() const {
    return fmt::format("[Scene: name={}, state={}]", GetName(), Base::NameOf(state));
}

bool ManagedScene::Cancel() {
    if (state != State::Loading) return false;
    state = State::Cancelled;
    // The action is taken out before it runs, and the state has already changed, so a second
    // Cancel returns false and runs nothing.
    if (const auto action = std::exchange(cancelAction, nullptr)) action();
    return true;
}

void ManagedScene::FinishLoading(Engine::Handle<Engine::Scene> scene) {
    if (scene) Bind(scene);
    state = scene ? State::Loaded : State::Failed;
    cancelAction = nullptr;
}

void ManagedScene::Unload(bool destroyGameObjects) {
    if (state != State::Loaded) return;
    UnloadEngineScene(destroyGameObjects);
    // At a handover the scene manager lets go of its scenes before later managers close what they built on them.
    if (const auto manager = GetManager()) manager->ReleaseManagedObject(*this);
}

void ManagedScene::UnloadEngineScene(bool destroyGameObjects) {
    if (state != State::Loaded) return;
    // Set before any object is touched, so a repeated call, or an OnShutdown that follows, no
    // longer finds the scene Loaded.
    state = State::Unloaded;
    if (destroyGameObjects) {
        const GameObjects roots = GetRootGameObjectList();
        for (const auto& root : roots) {
            // Switching off one root may destroy another, hence the check.
            if (root) root->SetActive(false);
        }
        for (const auto& root : roots) Engine::DestroyImmediate(root);
    }
    Engine::GetScenes().UnloadAsync(GetEngineScene());
}

void ManagedScene::Persist() {
    GetManager()->PersistManagedObject(*this);
}

void ManagedScene::SetActive(bool active) {
    if (active == isActive) return;
    isActive = active;
    if (!active) {
        disabledRootGameObjects = GetRootGameObjectList();
        // Keeps only the roots that were on. With A and C on and B off, switching back on later
        // leaves B off.
        std::erase_if(disabledRootGameObjects, [](const auto& root) { return !root->IsActiveSelf(); });
    }
    const GameObjects roots = active ? std::exchange(disabledRootGameObjects, {}) : disabledRootGameObjects;
    for (const auto& root : roots) {
        if (root) root->SetActive(active);
    }
}

void ManagedScene::OnShutdown() {
    Cancel();
    // The list shares ownership, which keeps this object alive until the manager unloads it.
    if (state == State::Loaded && GetManager()) GetManager()->unloadSceneList.push_back(SharedFrom(this));
    ManagedObject::OnShutdown();
}

}  // namespace Quorbit
