#pragma once

#include "framework/runtime/hierarchy/initialiser.h"
#include "framework/runtime/scenes/scene.h"

namespace Quorbit {

class SaveGameManager;

namespace AssetManagement {
class AssetManager;
}

namespace Hierarchy {

/// An initialiser whose scene has an asset phase: once the managers are active it loads the asset scene, which holds
/// the world, and waits for whatever the managers load along with it.
class SceneInitialiser : public Initialiser {
public:
    static void Describe(Base::TypeBuilder<SceneInitialiser>& type);

    /// The initialiser's own scene, which cannot be unloaded, persisted or switched off.
    const std::shared_ptr<IScene>& GetScene() const { return ownScene; }
    /// None until it has loaded.
    const std::shared_ptr<IScene>& GetAssetScene() const { return assetScene; }
    const std::string& GetAssetSceneName() const { return assetSceneName; }

    Engine::Handle<SceneManager> GetSceneManager() const { return sceneManager; }
    Engine::Handle<AssetManagement::AssetManager> GetAssetManager() const { return assetManager; }
    Engine::Handle<DebugManager> GetDebugManager() const { return debugManager; }
    virtual Engine::Handle<SaveGameManager> GetSaveGameManager() const = 0;

protected:
    void Awake() override;
    void OnInitialise() override;
    void OnDeactivate() override;

    /// May take several frames. Must end by answering, once, whether the assets are to be loaded.
    virtual void PrepareLoadAssets(std::function<void(bool)> completionAction) { completionAction(true); }

    // Each passes the hook on to every manager, in registry order. The last two need an asset scene.
    virtual void OnLoadSceneAssets(const AssetLoadHandle& parentHandle);
    virtual void OnAssetSceneLoaded(const std::shared_ptr<IScene>& scene, const AssetLoadHandle& parentHandle);
    virtual void OnAssetLoadingComplete(const std::shared_ptr<IScene>& scene);
    /// The phase's last step. The scene manager is already idle.
    virtual void OnLoadingComplete() {}

private:
    void LoadAssets(std::function<void()> completionAction);
    AssetLoadHandle StartLoad(std::function<void()> finaliseAction);
    void AcceptAssetScene(const std::shared_ptr<IScene>& scene);
    void FinishLoading();

    /// Empty when there is none.
    std::string assetSceneName;
    bool makeAssetSceneActive = true;

    std::shared_ptr<IScene> ownScene;
    std::shared_ptr<IScene> assetScene;
    AssetLoadHandle phaseHandle;
    Engine::Handle<SceneManager> sceneManager;
    Engine::Handle<AssetManagement::AssetManager> assetManager;
    Engine::Handle<DebugManager> debugManager;
};

}  // namespace Hierarchy
}  // namespace Quorbit
