/*
 * Turns the outlines of a plan into a grid of cells that hold a height level and an area. The
 * constructor first finds the bounds, then sizes the grid, and then paints the grounds followed by
 * the obstacles. Each outline is filled row by row, using the even-odd rule at the centres of
 * cells.
 */
#include "engine/navigation/nav_grid.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"

namespace Engine {
namespace {

constexpr float MostCellsAcross = 4096.0f;
constexpr float LargestHeightRange = 50.0f;

}  // namespace

NavGrid::NavGrid(const NavMeshPlan& plan) : cellSize(plan.cellSize) {
    Base::Vec3 low(Base::Infinity);
    Base::Vec3 high(-Base::Infinity);
    for (const NavMeshPlan::Ground& ground : plan.grounds) {
        for (const Base::Vec2& point : ground.outline) {
            low = glm::min(low, {point.x, ground.height, point.y});
            high = glm::max(high, {point.x, ground.height, point.y});
        }
    }
    // The bounds start inside out, and stay so when no ground has a point.
    if (low.x > high.x) throw Base::ArgumentError("There is no walkable ground");

    // Snapping to whole cells keeps centres in place when the ground's edge shifts a little. The
    // origin lies at least 1 m below the lowest ground, so ground never gets level 0, which means
    // none.
    origin = {std::floor(low.x / cellSize) * cellSize, std::floor(low.y) - 1.0f,
              std::floor(low.z / cellSize) * cellSize};
    const Base::Vec3 across = (high - origin) / cellSize;
    // The condition is negated so that a NaN is refused too. The height limit keeps levels far
    // below what 16 bits hold: at most 52 m above the origin, or 6656 steps.
    if (!(across.x <= MostCellsAcross && across.z <= MostCellsAcross && high.y - low.y <= LargestHeightRange))
        throw Base::ArgumentError("The walkable ground is too large for cells of {} m", cellSize);

    cellCount = {std::max(Base::CeilToInt(across.x), 1), std::max(Base::CeilToInt(across.z), 1)};
    cells.resize(static_cast<std::size_t>(cellCount.x) * cellCount.y);
    for (const NavMeshPlan::Ground& ground : plan.grounds) {
        const auto level = Base::SaturatingCast<std::uint16_t>(Base::Round((ground.height - origin.y) / HeightStep));
        Paint(ground.outline, {level, static_cast<std::uint8_t>(ground.area)});
    }
    // Obstacles come last, since painting overwrites: an empty cell removes whatever ground was
    // there.
    for (const NavMeshPlan::Outline& obstacle : plan.obstacles) Paint(obstacle, {});
}

int NavGrid::CellFrom(float distance, int count) const {
    // Cell i has its centre at (i + 0.5) * cellSize. For a distance of 1.3 and cells of 0.5, 2.6 -
    // 0.5 rounds up to 3, whose centre is at 1.75; that of cell 2, at 1.25, falls short.
    return Base::Clamp(Base::CeilToInt(distance / cellSize - 0.5f), 0, count);
}

void NavGrid::Paint(const NavMeshPlan::Outline& outline, Cell cell) {
    if (outline.empty()) return;
    const auto [nearest, farthest] = std::ranges::minmax_element(outline, {}, [](Base::Vec2 point) { return point.y; });
    const int endRow = CellFrom(farthest->y - origin.z, cellCount.y);

    std::vector<int> crossings;
    for (int row = CellFrom(nearest->y - origin.z, cellCount.y); row < endRow; ++row) {
        const float z = origin.z + (static_cast<float>(row) + 0.5f) * cellSize;
        crossings.clear();
        Base::Vec2 from = outline.back();
        for (const Base::Vec2& to : outline) {
            // An end exactly on the line counts as below it, so a corner shared by two edges is
            // not counted twice. Level edges never pass, which keeps the division below from being
            // by zero.
            if ((from.y > z) != (to.y > z)) {
                const float x = Base::LerpUnclamped(from.x, to.x, (z - from.y) / (to.y - from.y));
                crossings.push_back(CellFrom(x - origin.x, cellCount.x));
            }
            from = to;
        }
        std::ranges::sort(crossings);
        const auto rowStart = cells.begin() + static_cast<std::ptrdiff_t>(row) * cellCount.x;
        // A closed outline crosses a row an even number of times, so sorted crossings pair up as
        // entry and exit. The exit cell itself is not filled.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            std::fill(rowStart + crossings[i], rowStart + crossings[i + 1], cell);
    }
}

}  // namespace Engine
