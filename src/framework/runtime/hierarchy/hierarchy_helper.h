#pragma once

#include <string>
#include <string_view>

#include "base/maths.h"
#include "engine/core/game_object.h"

namespace Quorbit::Hierarchy {

class QuorbitRoot;

/// Finding and making the well-known objects of a scene.
namespace HierarchyHelper {

inline constexpr std::string_view gameObjectsName = "Game Objects";

/// None when the scene has no root of exactly that name.
Engine::Handle<Engine::GameObject> TryGetRootGameObject(const Engine::Scene& scene, std::string_view name);
/// The same, or else a new root of the active scene.
Engine::Handle<Engine::GameObject> AcquireRootGameObject(const Engine::Scene& scene, std::string_view name);
Engine::Handle<Engine::Transform> AcquireRootTransformInCurrentScene(std::string_view name);

/// A registered class's name without its qualifier.
std::string GetSimpleName(const Base::TypeInfo& type);

/// Made on first use.
Engine::Handle<QuorbitRoot> GetQuorbitRoot();
/// The object that holds it.
Engine::GameObject& GetQuorbitRootObject();

/// The first active T on or below the framework root; a new child is made for it if need be.
template <class T>
Engine::Handle<T> GetChildOfQuorbitRoot() {
    Engine::GameObject& root = GetQuorbitRootObject();
    if (const auto present = root.GetComponentInChildren<T>()) return present;
    return Engine::GameObject::Create(GetSimpleName(Base::TypeOf<T>()), &root)->template AddComponent<T>();
}

/// Below the active scene's "Game Objects".
Engine::Handle<Engine::GameObject> CreateGameObject(std::string name);
Engine::Handle<Engine::GameObject> CreateGameObject(std::string name, Engine::Handle<Engine::GameObject> parent);
/// At a pose in the world; a root unless a parent is given.
Engine::Handle<Engine::GameObject> CreateGameObject(std::string name, Base::Vec3 position, Base::Quat rotation,
                                                    Engine::Handle<Engine::GameObject> parent = {});

/// Takes the arguments of any CreateGameObject.
template <class T, class... Placement>
Engine::Handle<T> CreateGameObjectWithComponent(std::string name, const Placement&... placement) {
    return CreateGameObject(std::move(name), placement...)->template AddComponent<T>();
}

using Engine::Destroy;

}  // namespace HierarchyHelper
}  // namespace Quorbit::Hierarchy

namespace Quorbit {
namespace HierarchyHelper = Hierarchy::HierarchyHelper;
}
