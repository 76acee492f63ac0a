/*
 * Finds root objects by exact name, makes missing ones, and builds new objects below a parent or
 * at a pose. The framework root goes to the persistent scene, while the shared parent for game
 * objects is looked up in the active one.
 */
#include "framework/runtime/hierarchy/hierarchy_helper.h"

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "framework/runtime/hierarchy/quorbit_root.h"

namespace Quorbit::Hierarchy::HierarchyHelper {

using Engine::GameObject;
using Engine::Handle;

Handle<GameObject> TryGetRootGameObject(const Engine::Scene& scene, std::string_view name) {
    // With several roots of one name, the first in the scene's order wins.
    for (const Handle<GameObject>& root : scene.GetRoots()) {
        if (root->GetName() == name) return root;
    }
    return nullptr;
}

Handle<GameObject> AcquireRootGameObject(const Engine::Scene& scene, std::string_view name) {
    const Handle<GameObject> root = TryGetRootGameObject(scene, name);
    return root ? root : GameObject::Create(std::string(name));
}

Handle<Engine::Transform> AcquireRootTransformInCurrentScene(std::string_view name) {
    return &AcquireRootGameObject(*Engine::GetScenes().GetActive(), name)->GetTransform();
}

Handle<QuorbitRoot> GetQuorbitRoot() {
    if (const auto root = QuorbitRoot::GetLiveInstance()) return root;
    const Handle<GameObject> object = GameObject::Create("Quorbit");
    // Adopted before the component is added, so that QuorbitRoot starts out in the persistent
    // scene.
    Engine::GetScenes().GetPersistent().Adopt(*object);
    return object->AddComponent<QuorbitRoot>();
}

GameObject& GetQuorbitRootObject() {
    return GetQuorbitRoot()->GetGameObject();
}

Handle<GameObject> CreateGameObject(std::string name) {
    return CreateGameObject(std::move(name), AcquireRootGameObject(*Engine::GetScenes().GetActive(), gameObjectsName));
}

Handle<GameObject> CreateGameObject(std::string name, Handle<GameObject> parent) {
    return GameObject::Create(std::move(name), parent);
}

Handle<GameObject> CreateGameObject(std::string name, Base::Vec3 position, Base::Quat rotation,
                                    Handle<GameObject> parent) {
    const Handle<GameObject> object = GameObject::Create(std::move(name));
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    // The pose was set while the object was a root, and it is kept here. Under an unrotated,
    // unscaled parent at x 10, a position of x 12 becomes a local x of 2.
    if (parent) object->SetParent(parent, Engine::Keep::WorldPose);
    return object;
}

std::string GetSimpleName(const Base::TypeInfo& type) {
    const std::string& name = type.GetName();
    // "Game.AudioManager" gives "AudioManager". Without a dot, rfind answers npos, and adding 1
    // wraps it to 0, so the whole name is kept.
    return name.substr(name.rfind('.') + 1);
}

}  // namespace Quorbit::Hierarchy::HierarchyHelper
