/*
 * Adds the collider base class and its two shapes to the registry under their class names.
 */
#include "engine/physics/register_types.h"

#include "base/type_registry.h"
#include "engine/physics/collider.h"

namespace Engine {

void RegisterPhysicsTypes(Base::TypeRegistry& types) {
    types.Add<Collider>("Collider");
    types.Add<BoxCollider>("BoxCollider");
    types.Add<SphereCollider>("SphereCollider");
}

}  // namespace Engine
