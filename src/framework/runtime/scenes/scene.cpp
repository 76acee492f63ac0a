/*
 * Ties a framework scene to an engine scene and works on its root objects. Bind must come before
 * objects are transferred or created, since both dereference the handle.
 */
#include "framework/runtime/scenes/scene.h"

#include "engine/core/scene.h"

namespace Quorbit {

void IScene::Bind(Engine::Handle<Engine::Scene> scene) {
    vantleScene = scene;
    // Copied, so GetName still answers after the engine scene has gone.
    sceneName = scene->GetName();
}

IScene::GameObjects IScene::GetRootGameObjectList() const {
    return vantleScene ? vantleScene->GetRoots() : GameObjects();
}

void IScene::TransferRootGameObjects(const GameObjects& objects) {
    for (const auto& object : objects) vantleScene->Adopt(*object);
}

Engine::Handle<Engine::GameObject> IScene::CreateGameObject(std::string name) {
    Engine::Scene& home = *vantleScene;
    const auto object = Engine::GameObject::Create(std::move(name));
    home.Adopt(*object);
    return object;
}

}  // namespace Quorbit
