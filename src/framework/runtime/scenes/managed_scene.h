#pragma once

#include "framework/runtime/managers/managed_object.h"
#include "framework/runtime/scenes/scene_manager.h"

namespace Quorbit {

/// A scene of the scene manager's, from its request onwards; also known as SceneManager::Scene.
class ManagedScene final : public ManagedObject<SceneManager>, public IScene, public ISceneLoadHandle {
public:
    enum class State { Loading, Loaded, Unloaded, Cancelled, Failed };
    friend DESCRIBE_ENUM(State, Loading, Loaded, Unloaded, Cancelled, Failed)

    State GetState() const { return state; }
    std::string ToString() const;

    bool Cancel() override;
    void Unload(bool destroyGameObjects) override;
    void Persist() override;
    void SetActive(bool active) override;

    /// Cancels a load; a loaded scene is unloaded when the manager is next activated.
    void OnShutdown() override;

private:
    friend class SceneManager;

    /// Without a scene, the load has failed.
    void FinishLoading(Engine::Handle<Engine::Scene> scene);
    void UnloadEngineScene(bool destroyGameObjects);

    State state = State::Loading;
    std::function<void()> cancelAction;
    GameObjects disabledRootGameObjects;
    bool isActive = true;
};

}  // namespace Quorbit
