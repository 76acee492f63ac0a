#pragma once

#include <vector>

#include "base/maths.h"

namespace Engine {

/// Ground belongs to one of this many areas. Bit n of an area mask admits area n.
inline constexpr int NavAreaCount = 16;
inline constexpr int AllNavAreas = -1;

/// What a navigation mesh is built from: a map seen from above, in world space. Outlines are (x, z), and may be
/// concave.
struct NavMeshPlan {
    using Outline = std::vector<Base::Vec2>;

    struct Ground {
        Outline outline;
        float height = 0.0f;
        int area = 0;
    };

    /// Later ground covers earlier ground.
    std::vector<Ground> grounds;
    /// Obstacles cover all ground.
    std::vector<Outline> obstacles;
    /// What a metre of each area counts as in a path, from 1 up; 1 for areas beyond the list.
    std::vector<float> areaCosts;

    /// The finest detail that the mesh keeps.
    float cellSize = 0.25f;
    /// How far paths keep from obstacles and edges.
    float agentRadius = 0.25f;
    /// The largest difference in height across which two grounds join.
    float stepHeight = 0.4f;
};

}  // namespace Engine
