#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/scene.h"

/// Support for checking a scene while it is being edited. The running game never validates.
namespace Quorbit::Helper::OnValidateHelper {

constexpr bool CanValidate() {
    return false;
}
inline void MarkSceneDirty(const Engine::GameObject&) {}

template <class T>
Engine::Handle<T> GetSingleComponentInScene(const Engine::GameObject&) {
    return nullptr;
}

/// In the scene of `object`, inactive ones included.
template <class T>
std::vector<Engine::Handle<T>> GetComponentsInScene(const Engine::GameObject& object) {
    std::vector<Engine::Handle<T>> found;
    for (const auto& root : object.GetScene()->GetRoots()) {
        const auto below = root->GetComponentsInChildren<T>(Engine::Inactive::Include);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

/// The same items the same number of times, in any order. A list with a null item equals no other.
template <class T>
bool ListsEqual(const std::vector<T>& left, const std::vector<T>& right) {
    if constexpr (requires(T item) {
                      *item;
                      !item;
                  }) {
        if (std::ranges::any_of(right, [](const T& item) { return !item; })) return false;
    }
    return std::is_permutation(left.begin(), left.end(), right.begin(), right.end());
}

}  // namespace Quorbit::Helper::OnValidateHelper
