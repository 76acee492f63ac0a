#pragma once

#include "engine/core/component.h"
#include "engine/navigation/nav_mesh.h"

namespace Engine {

/// Gives its scene a navigation mesh, made of all the grounds and obstacles in that scene. The mesh is there before
/// any of the scene's components wakes, and lasts as long as this component, active or not.
class NavMeshSurface : public Component {
public:
    static void Describe(Base::TypeBuilder<NavMeshSurface>& type);

protected:
    void OnAfterDeserialise() override;
    void Awake() override;

private:
    friend class Navigation;

    std::unique_ptr<NavMesh> Build() const;

    std::vector<float> areaCosts;
    float cellSize = NavMeshPlan().cellSize;
    float agentRadius = NavMeshPlan().agentRadius;
    float stepHeight = NavMeshPlan().stepHeight;
};

}  // namespace Engine
