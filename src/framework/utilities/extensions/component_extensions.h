#pragma once

#include "engine/core/component.h"

namespace Quorbit::ComponentExtensions {

inline bool HasComponent(const Engine::Component& component, const Base::TypeInfo& type) {
    return component.GetGameObject().GetComponent(type) != nullptr;
}

template <class T>
bool HasComponent(const Engine::Component& component) {
    return component.GetComponent<T>() != nullptr;
}

/// With `includeSelf` this is the engine's search, which skips inactive ancestors. Without, it skips none.
Engine::Handle<Engine::Component> GetComponentInParent(const Engine::Component& component, const Base::TypeInfo& type,
                                                       bool includeSelf);

template <class T>
Engine::Handle<T> GetComponentInParent(const Engine::Component& component, bool includeSelf) {
    if (includeSelf) return component.GetComponentInParent<T>();
    const Engine::Handle<Engine::GameObject> parent = component.GetGameObject().GetParent();
    return parent ? parent->GetComponentInParent<T>(Engine::Inactive::Include) : nullptr;
}

}  // namespace Quorbit::ComponentExtensions
