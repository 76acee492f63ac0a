/*
 * Announces a surface to Navigation on deserialising and builds its mesh when Navigation asks.
 * Awake only requests the mesh, which leads back into Build for surfaces still waiting. Build
 * gathers the shapes of the whole scene into one plan.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <memory>

#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_shapes.h"
#include "engine/navigation/navigation.h"

namespace Engine {

void NavMeshSurface::Describe(Base::TypeBuilder<NavMeshSurface>& type) {
    type.Extends<Component>()
        .Field("areaCosts", &NavMeshSurface::areaCosts)
        .Field("cellSize", &NavMeshSurface::cellSize)
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("stepHeight", &NavMeshSurface::stepHeight);
}

void NavMeshSurface::OnAfterDeserialise() {
    GetNavigation().Announce(*this);
}

void NavMeshSurface::Awake() {
    // Builds during the load, and not in some later frame.
    GetNavigation().GetMesh();
}

std::unique_ptr<NavMesh> NavMeshSurface::Build() const {
    NavMeshPlan plan{
        .areaCosts = areaCosts, .cellSize = cellSize, .agentRadius = agentRadius, .stepHeight = stepHeight};
    // The order of this walk matters, because later ground covers earlier ground. Inactive objects
    // are included, but disabled components are left out.
    for (const Handle<GameObject>& root : GetGameObject().GetScene()->GetRoots()) {
        for (const Handle<NavMeshShape>& shape : root->GetComponentsInChildren<NavMeshShape>(Inactive::Include)) {
            if (shape->IsEnabled()) shape->AddTo(plan);
        }
    }
    return std::make_unique<NavMesh>(plan);
}

}  // namespace Engine
