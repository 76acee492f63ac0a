#pragma once

#include "framework/runtime/objects/vantle_behaviour.h"

namespace Quorbit::VirtualPrefabManagement {

/// Makes a copy of an object template its only child when it wakes, and takes the template's name.
class VirtualPrefabChild : public VantleBehaviour {
public:
    static constexpr std::string_view virtualPrefix = "Virtual_";

    static void Describe(Base::TypeBuilder<VirtualPrefabChild>& type);

    Engine::Handle<Engine::GameObject> GetChildPrefab() const { return childPrefab; }
    bool HasReferenceToInstantiate() const { return static_cast<bool>(childPrefab); }
    bool HasInstantiatedObject() const { return static_cast<bool>(InstantiatedObject); }
    Engine::Handle<Engine::GameObject> GetInstantiatedObject() const { return InstantiatedObject; }

    /// Replaces every child of this object with a new copy of the template.
    void InstantiateVirtualChild();
    /// Scales the child by this object's scale and its ancestors', so that it looks as the template does.
    void SetObjectAsChild(Engine::Handle<Engine::GameObject> go);
    void DestroyInstantiatedObject();
    void SetChildPrefab(Engine::Handle<Engine::GameObject> prefab) { childPrefab = prefab; }

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::GameObject> childPrefab;
    Engine::Handle<Engine::GameObject> InstantiatedObject;
};

}  // namespace Quorbit::VirtualPrefabManagement
