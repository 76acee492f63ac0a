#pragma once

#include <concepts>

#include "engine/core/component.h"
#include "framework/utilities/pool/pooled_object.h"

/// Keeps idle copies of object templates for reuse, under a root object that outlasts every scene.
namespace Template::Pool {

namespace Detail {
/// Finds the wanted kind of component on an object.
using Finder = Engine::Handle<IPooledObject> (*)(const Engine::GameObject& object);

template <std::derived_from<IPooledObject> T>
Engine::Handle<IPooledObject> Find(const Engine::GameObject& object) {
    return object.GetComponent<T>();
}

Engine::Handle<IPooledObject> GetObject(Finder find, Engine::Handle<Engine::GameObject> prefab,
                                        Engine::Handle<Engine::GameObject> parent, Base::Vec3 position,
                                        Base::Quat rotation);
void Precache(Finder find, Engine::Handle<Engine::GameObject> prefab, int number);
}  // namespace Detail

/// The copy that has been idle longest, or else a new one: active, placed in the world, and told to Reuse. Throws
/// NullReferenceError when the template's root has no T.
template <class T>
Engine::Handle<T> GetObject(Engine::Handle<Engine::GameObject> prefab, Engine::Handle<Engine::GameObject> parent,
                            Base::Vec3 position = Base::Zero, Base::Quat rotation = Base::IdentityRotation) {
    return Detail::GetObject(&Detail::Find<T>, prefab, parent, position, rotation).template As<T>();
}

/// Makes `number` more idle copies, unless there are that many already.
template <class T>
void Precache(Engine::Handle<Engine::GameObject> prefab, int number) {
    Detail::Precache(&Detail::Find<T>, prefab, number);
}

/// Gives a copy back, once for each time it was handed out. Throws KeyNotFoundError for one that the pool did not make.
void Recycle(Engine::Handle<IPooledObject> instance);

}  // namespace Template::Pool
