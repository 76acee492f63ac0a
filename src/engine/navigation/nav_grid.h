#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/nav_mesh_plan.h"

namespace Engine {

/// A plan painted onto square cells, each of which takes what covers its centre.
class NavGrid {
public:
    /// A power of two, so that ground at a round height comes back at exactly that height.
    static constexpr float HeightStep = 1.0f / 128.0f;

    struct Cell {
        /// In height steps above the origin; at least 1 on ground.
        std::uint16_t level = 0;
        std::uint8_t area = 0;

        bool IsGround() const { return level != 0; }
    };

    /// Throws ArgumentError for a plan without ground, or with more of it than a grid can hold.
    explicit NavGrid(const NavMeshPlan& plan);

    Base::Vec3 GetOrigin() const { return origin; }
    /// Along x and z.
    Base::Vec2i GetCellCount() const { return cellCount; }
    /// Beyond the grid there is no ground.
    Cell GetCell(int x, int z) const {
        const bool isInside = x >= 0 && z >= 0 && x < cellCount.x && z < cellCount.y;
        return isInside ? cells[z * cellCount.x + x] : Cell();
    }

private:
    void Paint(const NavMeshPlan::Outline& outline, Cell cell);
    /// The first cell whose centre is at or beyond a distance from the origin.
    int CellFrom(float distance, int count) const;

    float cellSize = 0.0f;
    Base::Vec3 origin;
    Base::Vec2i cellCount;
    std::vector<Cell> cells;
};

}  // namespace Engine
