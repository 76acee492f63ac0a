/*
 * Registers the navigation components under names equal to their class names, so that they can be
 * looked up by text. The abstract NavMeshShape gets no entry.
 */
#include "engine/navigation/register_types.h"

#include "base/type_registry.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_shapes.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace Engine {

void RegisterNavigationTypes(Base::TypeRegistry& types) {
    types.Add<NavMeshSurface>("NavMeshSurface");
    types.Add<NavMeshGround>("NavMeshGround");
    types.Add<NavMeshObstacle>("NavMeshObstacle");
    types.Add<NavMeshAgent>("NavMeshAgent");
}

}  // namespace Engine
