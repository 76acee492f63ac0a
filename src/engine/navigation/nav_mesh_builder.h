#pragma once

#include "engine/navigation/nav_mesh_plan.h"

class dtNavMesh;

namespace Engine {

/// Fills a new Detour mesh from a plan. A polygon's flags are the mask bit of its area. Throws ArgumentError for a
/// plan that cannot be built.
void BuildNavMesh(const NavMeshPlan& plan, dtNavMesh& mesh);

}  // namespace Engine
