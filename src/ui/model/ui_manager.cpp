/*
 * Runs the UI manager's life cycle and its small services: pausing, the UI clock, sounds and the
 * greyscale material. Initialising acquires the asset and cache managers and ensures an event
 * system; deactivating releases the shared assets that are not persistent, and shutting down
 * releases the rest along with persistent panels' scenes.
 */
#include "ui/model/ui_manager.h"

#include "engine/canvas/events/event_system.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "framework/data/cache/cache_manager.h"
#include "framework/utilities/time/time_helper.h"
#include "ui/model/ui_manager_panel.h"
#include "ui/widgets/input/standalone_input_module_extended.h"
#include "ui/widgets/ui_sound_manager.h"

namespace Quorbit::Ui {

void UiManager::Describe(Base::TypeBuilder<UiManager>& type) {
    type.Extends<Manager>().Field("uiEventSystem", &UiManager::uiEventSystem).Field("timeScale", &UiManager::timeScale);
}

void UiManager::OnInitialise() {
    Manager::OnInitialise();
    assetManager = GetInitialiser()->AcquireManager<AssetManager>();
    cacheManager = GetInitialiser()->AcquireManager<Cache::CacheManager>();
    if (!uiEventSystem) {
        const auto object = Engine::GameObject::Create("UiManagerEventSystem");
        // In the persistent scene, the event system does not go when a panel's scene is unloaded.
        Engine::GetScenes().GetPersistent().Adopt(*object);
        uiEventSystem = object->AddComponent<Engine::EventSystem>();
        inputModule = object->AddComponent<StandaloneInputModuleExtended>();
    }
    RegisterForUpdate(UpdateType::LateUpdate);
}

void UiManager::OnDeactivate() {
    UnloadSharedAssets(false);
    Manager::OnDeactivate();
}

void UiManager::OnShutdown() {
    UnregisterForUpdate(UpdateType::LateUpdate);
    UnloadSharedAssets(true);
    for (const auto& panel : namePanelDictionary.GetValues()) {
        if (panel->persistent) panel->UnloadScene();
    }
    // Destroys the whole object, including an event system that the template supplied.
    if (uiEventSystem) Engine::Destroy(&uiEventSystem->GetGameObject());
    Manager::OnShutdown();
}

void UiManager::UnloadSharedAssets(bool includePersistent) {
    // Walks a copy, since the loop removes entries from the set. Handles whose asset is gone are
    // just removed.
    for (const auto& asset : std::vector(sharedAssetMap.begin(), sharedAssetMap.end())) {
        if (asset) {
            if (asset->IsPersistent() && !includePersistent) continue;
            asset->Shutdown();
            asset->Unload();
        }
        sharedAssetMap.Remove(asset);
    }
}

void UiManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    for (const auto& panel : namePanelDictionary.GetValues()) {
        if (panel->GetManager()) panel->OnPause(paused);
    }
}

float UiManager::GetDeltaTime() const {
    // The scale applies after the cap, so at a scale of 2 a step can reach twice the cap.
    return Helper::TimeHelper::GetCappedUnscaledDeltaTime() * timeScale;
}

bool UiManager::AcquireSingleTouch() {
    const std::int64_t frame = Engine::Time::GetFrameCount();
    // With 99 stored, the first call in frame 100 stores 100 and returns true; the next finds 100
    // and returns false.
    return std::exchange(singleTouchFrame, frame) != frame;
}

void UiManager::TriggerSound(ButtonSound sound, const std::string& identifier) {
    if (sound == ButtonSound::None) return;
    // Listeners hear of the sound even when there is no sound manager to play it.
    SoundHasTriggered.Raise(sound, identifier);
    if (const auto soundManager = GetSoundManager()) soundManager->Play(sound, 1.0f);
}

void UiManager::LoadDefaultAssets() {
    // The load may finish after the manager is gone, so the callback holds a handle and tests it.
    const auto keep = [self = Engine::Handle(this)](Engine::Handle<Engine::Material> material) {
        if (self) self->greyscaleMaterial = material;
    };
    assetManager->LoadAsset<Engine::Material>("material_ui_defaultgreyscale", keep, {.persistDeactivate = true});
}

}  // namespace Quorbit::Ui
