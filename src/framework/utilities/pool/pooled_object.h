#pragma once

#include <cstdint>

#include "engine/core/fwd.h"

namespace Template {

/// The side of a component that the Pool talks to.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;

    /// The id of the template that the pool made it from.
    std::uint64_t GetPrefabKey() const { return prefabKey; }
    void SetPrefabKey(std::uint64_t key) { prefabKey = key; }

    /// Each time it is handed out, once it has been placed and switched on.
    virtual void Reuse(Engine::Handle<Engine::GameObject> prefab) = 0;
    /// When it is given back. This must make it idle, as a rule by switching its object off.
    virtual void Recycle() = 0;

private:
    std::uint64_t prefabKey = 0;
};

}  // namespace Template
