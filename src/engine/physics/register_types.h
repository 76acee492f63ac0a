/*
 * Declares the call that registers the collider types.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Engine {

void RegisterPhysicsTypes(Base::TypeRegistry& types);

}  // namespace Engine
