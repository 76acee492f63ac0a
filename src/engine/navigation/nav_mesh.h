#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/enum_names.h"
#include "engine/navigation/nav_mesh_plan.h"

namespace Engine {

enum class NavPathStatus {
    Complete,
    /// The goal cannot be reached: the path ends as near to it as it can.
    Partial,
    Invalid,
};
DESCRIBE_ENUM(NavPathStatus, Complete, Partial, Invalid)

/// Walkable ground, and the questions that can be asked of it. They allocate nothing, and are for the main thread.
class NavMesh {
public:
    /// Throws ArgumentError for a plan that cannot be built.
    explicit NavMesh(const NavMeshPlan& plan);
    ~NavMesh();

    /// The nearest point of the masked areas, if there is one within the distance.
    std::optional<Base::Vec3> FindNearest(Base::Vec3 position, float maxDistance, int areaMask = AllNavAreas) const;

    /// Replaces `corners` by the cheapest way between the points of the masked areas that are nearest to the two ends.
    /// Both those points are among the corners.
    NavPathStatus FindPath(Base::Vec3 from, Base::Vec3 to, int areaMask, std::vector<Base::Vec3>& corners) const;

private:
    class Search;

    std::unique_ptr<Search> search;
};

}  // namespace Engine
