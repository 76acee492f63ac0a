#pragma once

#include <string>
#include <vector>

#include "framework/runtime/operations/handle.h"

namespace Quorbit {

/// A scene that the framework has handed out, by shared_ptr. Once it is unloaded it has no objects.
class IScene {
public:
    using GameObjects = std::vector<Engine::Handle<Engine::GameObject>>;

    virtual ~IScene() = default;

    /// None while it is not loaded.
    Engine::Handle<Engine::Scene> GetEngineScene() const { return vantleScene; }
    const std::string& GetName() const { return sceneName; }
    GameObjects GetRootGameObjectList() const;
    void TransferRootGameObjects(const GameObjects& objects);
    /// A new root object.
    Engine::Handle<Engine::GameObject> CreateGameObject(std::string name = "Game Object");

    virtual void Unload(bool destroyGameObjects) = 0;
    /// Lets it survive a handover to the next main scene.
    virtual void Persist() = 0;
    /// Switches its root objects off, or those same ones on again.
    virtual void SetActive(bool active) = 0;

protected:
    void Bind(Engine::Handle<Engine::Scene> scene);

private:
    Engine::Handle<Engine::Scene> vantleScene;
    std::string sceneName;
};

class ISceneLoadHandle : public IHandle {};

}  // namespace Quorbit
