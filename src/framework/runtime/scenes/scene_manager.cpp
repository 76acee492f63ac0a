/*
 * Moves the game from one main scene to the next and runs a queue of additive loads. A main load
 * goes from LoadScene through ChangeScene, waits there for OnActivate, and then passes through the
 * asset phase to CompleteTransition, with currentState marking each stage. Additive loads wait by
 * name until StartNextAdditiveLoad picks them, and EndAdditiveLoad closes each one, whether
 * finished or cancelled. Both kinds record their names in loadingSceneMap, by which OnSceneLoaded
 * tells them from scenes loaded in some other way.
 */
#include "framework/runtime/scenes/scene_manager.h"

#include <algorithm>

#include "base/text.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "framework/runtime/scenes/managed_scene.h"

namespace Quorbit {

void SceneManager::Describe(Base::TypeBuilder<SceneManager>& type) {
    type.Extends<Manager>().Mark(CategoryAttribute(logCategory));
}

// The first scene is already loaded, so it goes straight to the asset phase.
void SceneManager::Start() {
    currentScene = Engine::GetScenes().GetActive();
    firstSceneName = currentScene->GetName();
    EnterAssetPhase(firstSceneName);
}

void SceneManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    UnloadShutDownScenes();
    // This is the state that the loop in ChangeScene waits for; without it the previous scene
    // would never be unloaded.
    currentState = State::Activated;
}

void SceneManager::OnShutdown() {
    // The base version goes first, so scenes queued while it runs are unloaded just below.
    Manager::OnShutdown();
    UnloadShutDownScenes();
}

void SceneManager::UnloadShutDownScenes() {
    // The list is emptied before the loop, so no scene is handled twice and additions made
    // meanwhile wait for the next call.
    for (const auto& scene : std::exchange(unloadSceneList, {})) scene->UnloadEngineScene(false);
}

bool SceneManager::IsManagedSceneLoad(std::string_view sceneName) const {
    return std::ranges::find(loadingSceneMap, sceneName) != loadingSceneMap.end();
}

void SceneManager::ForgetLoad(std::string_view sceneName) {
    // Removes one entry only, because the same name can be there twice, and each load that ends
    // must take away just its own.
    const auto first = std::ranges::find(loadingSceneMap, sceneName);
    if (first != loadingSceneMap.end()) loadingSceneMap.erase(first);
}

std::shared_ptr<IScene> SceneManager::CreateScene(std::string name, bool persistent,
                                                  const IScene::GameObjects& transferObjectList) {
    const auto scene = CreateManagedObject<ManagedScene>();
    // The order matters at the end: FinishLoading binds the engine scene, which
    // TransferRootGameObjects then dereferences.
    if (persistent) scene->Persist();
    scene->FinishLoading(Engine::GetScenes().Create(std::move(name)));
    scene->TransferRootGameObjects(transferObjectList);
    return scene;
}

void SceneManager::SetActiveScene(const IScene& scene) {
    if (!scene.GetEngineScene()) throw Base::ArgumentError("A scene that is not loaded cannot be made active");
    Engine::GetScenes().SetActive(scene.GetEngineScene());
}

// The main scene

std::shared_ptr<ISceneLoadHandle> SceneManager::LoadScene(const std::string& sceneName) {
    if (IsBusy()) {
        throw Base::InvalidOperationError("Cannot load a scene when SceneManager is in state {}",
                                          Base::NameOf(currentState));
    }
    if (currentScene && Base::EqualsIgnoringCase(currentScene->GetName(), sceneName)) {
        throw Base::ArgumentError("Cannot load into a scene from within itself ({})", sceneName);
    }
    // Recorded before the routine starts, so OnSceneLoaded does not adopt this scene as a foreign
    // one.
    loadingSceneMap.push_back(sceneName);
    currentState = State::LoadingScene;
    const auto handle = CreateManagedObject<ManagedScene>();
    StartRoutine(ChangeScene(sceneName, handle));
    return handle;
}

// The parameters are taken by value because the routine goes on after LoadScene has returned.
Engine::Routine SceneManager::ChangeScene(std::string sceneName, std::shared_ptr<ManagedScene> handle) {
    const Engine::Handle<Engine::Scene> previousScene = currentScene;
    const auto load = Engine::GetScenes().LoadAsync(sceneName);
    co_await load;
    ForgetLoad(sceneName);
    if (!load->GetScene()) {
        // The previous scene is still the current one here, and the state must be reset before the
        // throw, as nothing after it will run.
        handle->FinishLoading(nullptr);
        currentState = State::Idle;
        throw Base::ContentError("Failed to load scene: '{}'.", sceneName);
    }

    currentScene = load->GetScene();
    Engine::GetScenes().SetActive(currentScene);
    // The handle stays Loading: a Loaded one would have the main scene queued for unloading at the handover.
    handle->Bind(currentScene);
    Trigger(SceneManagement::SceneLoadedNotification(handle));

    while (currentState != State::Activated) co_await Engine::NextFrame();
    // Reached only after activation, so the old scene stays loaded throughout the handover.
    const auto unload = Engine::GetScenes().UnloadAsync(previousScene);
    co_await unload;
    EnterAssetPhase(sceneName);
}

void SceneManager::OnSceneLoaded(Engine::Handle<Engine::Scene> scene) {
    if (!IsManagedSceneLoad(scene->GetName())) StartRoutine(AdoptScene(scene));
}

Engine::Routine SceneManager::AdoptScene(Engine::Handle<Engine::Scene> scene) {
    // The new scene becomes current at once, but its asset phase waits, for as many frames as it
    // takes, until SetLoadAssetsAction has been called.
    currentScene = scene;
    while (!loadAssets) co_await Engine::NextFrame();
    EnterAssetPhase(scene->GetName());
}

// The asset phase

void SceneManager::SetPrepareLoadAssetsAction(PrepareLoadAssetsAction action) {
    if (!GetInitialiser()->IsInInitialise()) {
        throw Base::InvalidOperationError("PrepareLoadAssetsAction can only be assigned from Initialiser.OnInitialise");
    }
    // Each action serves one transition: it is cleared after use, which lets the next scene's
    // initialiser assign its own.
    if (prepareLoadAssets) throw Base::InvalidOperationError("PrepareLoadAssets action has already been assigned");
    prepareLoadAssets = std::move(action);
}

void SceneManager::SetLoadAssetsAction(LoadAssetsAction action) {
    if (!GetInitialiser()->IsInInitialise()) {
        throw Base::InvalidOperationError("LoadAssetsAction can only be assigned from Initialiser.OnInitialise");
    }
    if (loadAssets) throw Base::InvalidOperationError("LoadAssets action has already been assigned");
    loadAssets = std::move(action);
}

void SceneManager::EnterAssetPhase(const std::string& loaded) {
    // With nothing to prepare, preparation counts as successful.
    if (!prepareLoadAssets) return OnAssetsPrepared(loaded, true);
    currentState = State::PreparingLoad;
    // The answer may come after the manager has been destroyed, so the callback holds a handle and
    // checks it.
    prepareLoadAssets([self = Engine::Handle(this), loaded](bool success) {
        if (self) self->OnAssetsPrepared(loaded, success);
    });
    prepareLoadAssets = nullptr;
}

void SceneManager::OnAssetsPrepared(const std::string& loaded, bool success) {
    if (!success) {
        // A failed preparation ends the transition here, without any notification.
        currentState = State::Idle;
    } else if (loadAssets) {
        currentState = State::LoadingAssets;
        Trigger(NotificationBeforeLoadSceneAssets());
        loadAssets([self = Engine::Handle(this), loaded] {
            if (self) self->CompleteTransition(loaded, true);
        });
    } else {
        CompleteTransition(loaded, false);
    }
    // Dropped on every path, including failure, so that it cannot run for a later scene.
    loadAssets = nullptr;
}

void SceneManager::CompleteTransition(const std::string& loaded, bool hadAssets) {
    // Going from "Boot" to "Menu" yields "Boot" as previous and stores "Menu" for the next
    // transition.
    const std::string previous = std::exchange(previousSceneName, loaded);
    currentState = State::Idle;
    if (hadAssets) Trigger(NotificationLoadSceneAssetsComplete());
    Trigger(NotificationSceneTransitionComplete(previous, loaded));
}

// Additive scenes

std::shared_ptr<ISceneLoadHandle> SceneManager::LoadSceneAdditive(const std::string& sceneName, bool synchronous,
                                                                  SceneAction completionAction,
                                                                  std::function<void()> cancelAction) {
    // Only waiting loads are in this map. The running one has been taken out, so its name may be
    // queued again behind it.
    if (additiveSceneLoadersBySceneName.Contains(sceneName)) {
        throw Base::ArgumentError("A load of the scene '{}' is already waiting", sceneName);
    }
    const auto scene = CreateManagedObject<ManagedScene>();
    // The scene owns this action, so capturing its shared_ptr would make it keep itself alive;
    // handles avoid that.
    scene->cancelAction = [self = Engine::Handle(this), sceneName, cancelled = Engine::Handle(scene.get()),
                           cancelAction = std::move(cancelAction)] {
        if (self) self->EndAdditiveLoad(sceneName, cancelled, cancelAction);
    };
    loadingSceneMap.push_back(sceneName);
    additiveSceneLoadersBySceneName.Add(sceneName, {sceneName, scene, synchronous, std::move(completionAction)});
    if (!currentAdditiveScene) StartNextAdditiveLoad();
    return scene;
}

void SceneManager::StartNextAdditiveLoad() {
    // If the queue is empty this stays null, which tells LoadSceneAdditive to start its load
    // immediately.
    currentAdditiveScene = nullptr;
    if (additiveSceneLoadersBySceneName.empty()) return;
    // Moved out first, because Remove destroys the entry.
    AdditiveSceneLoader oldest = std::move(additiveSceneLoadersBySceneName.begin()->second);
    additiveSceneLoadersBySceneName.Remove(oldest.sceneName);
    currentAdditiveScene = oldest.scene.get();
    StartRoutine(RunAdditiveLoad(std::move(oldest)));
}

Engine::Routine SceneManager::RunAdditiveLoad(AdditiveSceneLoader loader) {
    Engine::Handle<Engine::Scene> loaded;
    if (loader.synchronous) {
        Engine::Guard(this, [&] { loaded = Engine::GetScenes().Load(loader.sceneName); });
        // Even a synchronous load waits a frame, so the caller has its handle before
        // completionAction runs.
        co_await Engine::NextFrame();
    } else {
        const auto load = Engine::GetScenes().LoadAsync(loader.sceneName);
        co_await load;
        loaded = load->GetScene();
    }

    // Cancel has already called EndAdditiveLoad and moved the queue on. What remains is to unload
    // a scene that arrived all the same.
    if (loader.scene->GetState() == ManagedScene::State::Cancelled) {
        if (loaded) Engine::GetScenes().UnloadAsync(loaded);
        co_return;
    }
    loader.scene->FinishLoading(loaded);
    // After a failed load the callback still runs, with a null scene, but no notification follows.
    const std::shared_ptr<IScene> result = loaded ? loader.scene : nullptr;
    EndAdditiveLoad(loader.sceneName, loader.scene.get(), [&] {
        if (loader.completionAction) loader.completionAction(result);
    });
    if (result) Trigger(SceneManagement::SceneLoadedNotification(result));
}

/// Only the end of the running load moves the queue on, and it does so even when the caller's callback throws.
void SceneManager::EndAdditiveLoad(const std::string& sceneName, Engine::Handle<ManagedScene> scene,
                                   const std::function<void()>& announce) {
    // Settled before announce runs. If A is running and the waiting B is cancelled, this is false:
    // B leaves the queue and A carries on. Cancelling A instead starts B.
    const bool wasRunning = scene == currentAdditiveScene;
    if (!wasRunning) additiveSceneLoadersBySceneName.Remove(sceneName);

    std::exception_ptr failure;
    try {
        // The ending load still counts as current here, so a load requested from the callback is
        // queued rather than started on the spot.
        if (announce) announce();
    } catch (...) {
        failure = std::current_exception();
    }
    ForgetLoad(sceneName);
    if (wasRunning) StartNextAdditiveLoad();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Quorbit
