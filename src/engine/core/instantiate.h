#pragma once

#include "engine/core/asset.h"
#include "engine/core/component.h"

namespace Engine {
namespace Detail {
Handle<Object> InstantiateObject(const Object& original, Handle<GameObject> parent, const Base::Vec3* position,
                                 const Base::Quat* rotation);
}

/// Copies a template or a live object with everything below it, or an asset with its parts. Described fields are
/// copied, references inside the copied tree lead to the copies, and all other state starts fresh. Given a component,
/// it copies that component's object and answers the matching component.
///
/// The copy keeps the name and local pose, goes below `parent` or else into the active scene, and has woken when this
/// returns.
template <class T>
Handle<T> Instantiate(Handle<T> original, Handle<GameObject> parent = {}) {
    return Detail::InstantiateObject(dynamic_cast<const Object&>(*original), parent, nullptr, nullptr).template As<T>();
}

/// The same, placed in the world before it wakes.
template <class T>
Handle<T> Instantiate(Handle<T> original, Base::Vec3 position, Base::Quat rotation, Handle<GameObject> parent = {}) {
    return Detail::InstantiateObject(dynamic_cast<const Object&>(*original), parent, &position, &rotation)
        .template As<T>();
}

}  // namespace Engine
