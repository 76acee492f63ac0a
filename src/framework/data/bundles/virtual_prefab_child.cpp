#include "framework/data/bundles/virtual_prefab_child.h"

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "framework/runtime/scenes/scene_nested_object.h"

namespace Quorbit::VirtualPrefabManagement {

void VirtualPrefabChild::Describe(Base::TypeBuilder<VirtualPrefabChild>& type) {
    type.Extends<VantleBehaviour>().Field("childPrefab", &VirtualPrefabChild::childPrefab);
}

void VirtualPrefabChild::Awake() {
    VantleBehaviour::Awake();
    if (!InstantiatedObject) InstantiateVirtualChild();
}

void VirtualPrefabChild::InstantiateVirtualChild() {
    for (const auto& child : GetGameObject().GetChildren()) Engine::Destroy(child);
    InstantiatedObject = nullptr;
    if (!childPrefab) {
        GetGameObject().SetName("Virtual_NoChildAssigned");
        return;
    }
    const auto copy = Engine::Instantiate(childPrefab, Base::Vec3(0), Base::Quat(1, 0, 0, 0));
    copy->SetName(childPrefab->GetName());
    GetGameObject().SetName(std::string(virtualPrefix) + childPrefab->GetName());
    SetObjectAsChild(copy);
    copy->AddComponent<SceneNestedObject>();
}

void VirtualPrefabChild::SetObjectAsChild(Engine::Handle<Engine::GameObject> go) {
    go->SetParent(&GetGameObject(), Engine::Keep::LocalPose);
    Engine::Transform& transform = go->GetTransform();
    transform.SetLocalPosition(Base::Vec3(0));
    transform.SetLocalRotation(Base::Quat(1, 0, 0, 0));
    Base::Vec3 scale = transform.GetLocalScale();
    for (Engine::Handle<Engine::GameObject> level = &GetGameObject(); level; level = level->GetParent()) {
        scale *= level->GetTransform().GetLocalScale();
    }
    transform.SetLocalScale(scale);
    InstantiatedObject = go;
}

void VirtualPrefabChild::DestroyInstantiatedObject() {
    if (InstantiatedObject) Engine::DestroyImmediate(InstantiatedObject);
    InstantiatedObject = nullptr;
}

}  // namespace Quorbit::VirtualPrefabManagement
