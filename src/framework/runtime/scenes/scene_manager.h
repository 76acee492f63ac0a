#pragma once

#include <functional>

#include "framework/runtime/managers/manager.h"
#include "framework/runtime/scenes/scene_notifications.h"

namespace Quorbit {

class ManagedScene;

/// Changes the main scene, runs each main scene's asset phase, and loads further scenes one at a time.
class SceneManager : public Manager {
public:
    enum class State { Idle, LoadingScene, WaitingForActivation, Activated, PreparingLoad, LoadingAssets };
    friend DESCRIBE_ENUM(State, Idle, LoadingScene, WaitingForActivation, Activated, PreparingLoad, LoadingAssets)

    using ISceneLoadHandle = Quorbit::ISceneLoadHandle;
    using Scene = ManagedScene;
    /// Hears the loaded scene, or none when there is no such scene.
    using SceneAction = std::function<void(const std::shared_ptr<IScene>&)>;
    using PrepareLoadAssetsAction = std::function<void(std::function<void(bool)> completionAction)>;
    using LoadAssetsAction = std::function<void(std::function<void()> completionAction)>;

    static constexpr std::string_view logCategory = "Quorbit.SceneManager";

    static void Describe(Base::TypeBuilder<SceneManager>& type);

    State GetState() const { return currentState; }
    bool IsBusy() const { return currentState != State::Idle; }
    const std::string& GetFirstSceneName() const { return firstSceneName; }
    /// Whether a load of that scene has been requested and has not ended.
    bool IsManagedSceneLoad(std::string_view sceneName) const;

    /// Loads the next main scene beside this one, which goes once the new initialiser has taken the managers over.
    /// Throws while busy, and for the current scene. Cancelling the handle does not stop it.
    std::shared_ptr<ISceneLoadHandle> LoadScene(const std::string& sceneName);
    /// Loads run in the order they were requested, and never end inside this call.
    std::shared_ptr<ISceneLoadHandle> LoadSceneAdditive(const std::string& sceneName, bool synchronous,
                                                        SceneAction completionAction,
                                                        std::function<void()> cancelAction = {});
    std::shared_ptr<IScene> CreateScene(std::string name, bool persistent = false,
                                        const IScene::GameObjects& transferObjectList = {});
    void SetActiveScene(const IScene& scene);

    // The two steps of the next asset phase. Each is accepted once, and only during the initialiser's OnInitialise.
    void SetPrepareLoadAssetsAction(PrepareLoadAssetsAction action);
    void SetLoadAssetsAction(LoadAssetsAction action);

    /// Makes a scene that was loaded behind this manager's back the main scene, once its initialiser has started.
    void OnSceneLoaded(Engine::Handle<Engine::Scene> scene);

protected:
    void Start() override;
    void OnActivate(bool firstActivation) override;
    void OnShutdown() override;

private:
    friend class ManagedScene;

    struct AdditiveSceneLoader {
        std::string sceneName;
        std::shared_ptr<ManagedScene> scene;
        bool synchronous = false;
        SceneAction completionAction;
    };

    Engine::Routine ChangeScene(std::string sceneName, std::shared_ptr<ManagedScene> handle);
    Engine::Routine AdoptScene(Engine::Handle<Engine::Scene> scene);
    void UnloadShutDownScenes();
    void ForgetLoad(std::string_view sceneName);

    void EnterAssetPhase(const std::string& loaded);
    void OnAssetsPrepared(const std::string& loaded, bool success);
    void CompleteTransition(const std::string& loaded, bool hadAssets);

    Engine::Routine RunAdditiveLoad(AdditiveSceneLoader loader);
    void EndAdditiveLoad(const std::string& sceneName, Engine::Handle<ManagedScene> scene,
                         const std::function<void()>& announce);
    void StartNextAdditiveLoad();

    State currentState = State::Idle;
    Engine::Handle<Engine::Scene> currentScene;
    std::string firstSceneName;
    std::string previousSceneName;
    PrepareLoadAssetsAction prepareLoadAssets;
    LoadAssetsAction loadAssets;

    std::vector<std::shared_ptr<ManagedScene>> unloadSceneList;
    std::vector<std::string> loadingSceneMap;
    Base::OrderedMap<std::string, AdditiveSceneLoader> additiveSceneLoadersBySceneName;
    /// The scene of the additive load that is running.
    Engine::Handle<ManagedScene> currentAdditiveScene;
};

}  // namespace Quorbit
