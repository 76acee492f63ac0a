/*
 * Builds a tiled Detour mesh from a plan. The plan is validated, painted onto a NavGrid and cut
 * into square tiles. For each tile Recast turns the cells into a heightfield, shrinks the ground
 * by the agent's radius, and traces regions, contours and polygons, which are then packed and
 * handed to the mesh. Every tile is read with a border of its neighbours' cells, so that shrinking
 * and outlines agree across tile edges. Failures are thrown as errors, and the mesh may by then
 * hold some tiles.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include <algorithm>
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include "base/errors.h"
#include "engine/navigation/nav_grid.h"

namespace Engine {
namespace {

/// Tiles keep polygons small. The path search measures between the middles of their edges, so that large ones would
/// mislead it about which way is cheaper.
constexpr int TileCells = 32;
// Checked for each tile after tracing, and also given to Detour as the capacity of a tile.
constexpr int MostPolygonsPerTile = 256;
constexpr int MergedRegionCells = 400;
constexpr float OutlineErrorCells = 0.75f;
/// Ground has one layer, so anything fits on it.
constexpr int HeadroomSteps = 3;
constexpr float SmallestCellSize = 0.05f;
constexpr float LargestAgentRadius = 2.0f;

// Pairs a Recast object with its own free function, so that it is released when a later step
// throws.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw Base::ArgumentError("The walkable ground is too intricate to build");
}

// Has to run before the grid is made, which divides by cellSize. The comparisons are negated so
// that a NaN fails them.
void Validate(const NavMeshPlan& plan) {
    if (!(plan.cellSize >= SmallestCellSize))
        throw Base::ArgumentError("'cellSize' must be at least {}", SmallestCellSize);
    if (!(plan.agentRadius >= 0.0f && plan.agentRadius <= LargestAgentRadius))
        throw Base::ArgumentError("'agentRadius' must be from 0 to {}", LargestAgentRadius);
    if (!(plan.stepHeight >= 0.0f)) throw Base::ArgumentError("'stepHeight' must not be negative");
    if (std::ssize(plan.areaCosts) > NavAreaCount ||
        !std::ranges::all_of(plan.areaCosts, [](float cost) { return cost >= 1.0f; }))
        throw Base::ArgumentError("'areaCosts' holds up to {} numbers, each at least 1", NavAreaCount);
    for (const NavMeshPlan::Ground& ground : plan.grounds) {
        if (ground.area < 0 || ground.area >= NavAreaCount)
            throw Base::ArgumentError("'area' must be from 0 to {}, not {}", NavAreaCount - 1, ground.area);
    }
}

/// Runs Recast over one tile of the grid at a time.
class TileBuilder {
public:
    // The radius is rounded up to keep the agent clear of walls, and the step is rounded down so
    // as not to climb more than allowed. A radius of 0.5 with cells of 0.2 gives 3 cells and a
    // border of 5; a step of 0.4 gives 51 height steps.
    TileBuilder(const NavMeshPlan& source, const NavGrid& paintedGrid)
        : plan(source),
          grid(paintedGrid),
          radiusCells(Base::CeilToInt(plan.agentRadius / plan.cellSize)),
          borderCells(radiusCells + 2),
          climbSteps(Base::FloorToInt(plan.stepHeight / NavGrid::HeightStep)) {}

    void AddTile(Base::Vec2i tile, dtNavMesh& mesh) {
        const Owned<rcCompactHeightfield> ground = ReadGround(tile);
        const Owned<rcPolyMesh> polygons = TracePolygons(*ground);
        // A tile without ground is left out, as Detour cannot make data from no polygons.
        if (polygons->npolys > 0) AddPolygons(*polygons, tile, mesh);
    }

private:
    Owned<rcCompactHeightfield> ReadGround(Base::Vec2i tile) {
        const int width = TileCells + 2 * borderCells;
        // With a border of 5, tile 1 starts at cell 27 and is 42 cells wide. Tile 0 starts at -5,
        // where the grid reports no ground.
        const Base::Vec2i first = tile * TileCells - borderCells;
        const Base::Vec3 low =
            grid.GetOrigin() + Base::Vec3(static_cast<float>(first.x), 0, static_cast<float>(first.y)) * plan.cellSize;
        const float side = static_cast<float>(width) * plan.cellSize;
        const Base::Vec3 high = low + Base::Vec3(side, RC_SPAN_MAX_HEIGHT * NavGrid::HeightStep, side);

        const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&context, *field, width, width, glm::value_ptr(low), glm::value_ptr(high),
                                    plan.cellSize, NavGrid::HeightStep));
        for (int z = 0; z < width; ++z) {
            for (int x = 0; x < width; ++x) {
                const NavGrid::Cell cell = grid.GetCell(first.x + x, first.y + z);
                // Recast keeps area 0 for "not walkable".
                if (cell.IsGround()) Require(rcAddSpan(&context, *field, x, z, 0, cell.level, cell.area + 1, 0));
            }
        }

        Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        Require(rcBuildCompactHeightfield(&context, HeadroomSteps, climbSteps, *field, *ground));
        Require(rcErodeWalkableArea(&context, radiusCells, *ground));
        // Has to come after the erosion and before regions are traced, which skip cells without an
        // area.
        if (radiusCells == 1) ErodeCorners(first, *ground);
        return ground;
    }

    /// Eroding by one cell spares those that touch an obstacle only with a corner, and paths would graze it there.
    void ErodeCorners(Base::Vec2i first, rcCompactHeightfield& ground) const {
        for (int z = 0; z < ground.height; ++z) {
            for (int x = 0; x < ground.width; ++x) {
                const auto isGround = [&](int dx, int dz) {
                    return grid.GetCell(first.x + x + dx, first.y + z + dz).IsGround();
                };
                const rcCompactCell& cell = ground.cells[z * ground.width + x];
                // The count is tested first because a cell without ground has no span for its
                // index to refer to. With one layer, the index names the cell's only span.
                if (cell.count > 0 && !(isGround(-1, -1) && isGround(-1, 1) && isGround(1, -1) && isGround(1, 1)))
                    ground.areas[cell.index] = RC_NULL_AREA;
            }
        }
    }

    Owned<rcPolyMesh> TracePolygons(rcCompactHeightfield& ground) {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
        // The chain stops at the first step that fails, since each works on the result of the one
        // before. The border is left out of the regions, so polygons end at the tile's edge. A
        // minimum region size of 0 keeps even small patches of ground.
        Require(rcBuildRegionsMonotone(&context, ground, borderCells, 0, MergedRegionCells) &&
                rcBuildContours(&context, ground, OutlineErrorCells, 0, *outlines) &&
                rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
                polygons->npolys <= MostPolygonsPerTile);
        return polygons;
    }

    void AddPolygons(rcPolyMesh& polygons, Base::Vec2i tile, dtNavMesh& mesh) const {
        // Undoes the shift by one and gives each polygon the bit that area masks are tested
        // against. Area 2 arrives as 3, is set back to 2 and gets flag 4.
        for (int i = 0; i < polygons.npolys; ++i) {
            polygons.areas[i] -= 1;
            polygons.flags[i] = 1U << polygons.areas[i];
        }

        // Fields left at zero mean no detail mesh and no off-mesh links, so heights come from the
        // polygons themselves.
        dtNavMeshCreateParams tileData{};
        tileData.verts = polygons.verts;
        tileData.vertCount = polygons.nverts;
        tileData.polys = polygons.polys;
        tileData.polyAreas = polygons.areas;
        tileData.polyFlags = polygons.flags;
        tileData.polyCount = polygons.npolys;
        tileData.nvp = polygons.nvp;
        tileData.tileX = tile.x;
        tileData.tileY = tile.y;
        tileData.walkableClimb = plan.stepHeight;
        tileData.cs = plan.cellSize;
        tileData.ch = NavGrid::HeightStep;
        rcVcopy(tileData.bmin, polygons.bmin);
        rcVcopy(tileData.bmax, polygons.bmax);

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tileData, &data, &size));
        // With this flag the mesh owns the data and frees it, but only if the tile was added.
        // Otherwise it is still ours, and has to be freed before Require throws.
        const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
        if (!added) dtFree(data);
        Require(added);
    }

    // Held by reference: the plan and the grid must outlive the builder.
    const NavMeshPlan& plan;
    const NavGrid& grid;
    int radiusCells;
    int borderCells;
    int climbSteps;
    // False turns off Recast's logging and timers.
    rcContext context{false};
};

}  // namespace

void BuildNavMesh(const NavMeshPlan& plan, dtNavMesh& mesh) {
    Validate(plan);
    const NavGrid grid(plan);
    const Base::Vec3 origin = grid.GetOrigin();
    // Rounds up, so that a part of a tile gets a whole one: 70 cells need (70 + 31) / 32 = 3
    // tiles.
    const Base::Vec2i tileCount = (grid.GetCellCount() + TileCells - 1) / TileCells;

    dtNavMeshParams layout{};
    rcVcopy(layout.orig, glm::value_ptr(origin));
    // The tile size and origin must match the cells that ReadGround takes, or the edges of
    // neighbouring tiles would not meet and Detour could not link them.
    layout.tileWidth = layout.tileHeight = TileCells * plan.cellSize;
    layout.maxTiles = tileCount.x * tileCount.y;
    layout.maxPolys = MostPolygonsPerTile;
    Require(dtStatusSucceed(mesh.init(&layout)));

    TileBuilder builder(plan, grid);
    for (int z = 0; z < tileCount.y; ++z) {
        for (int x = 0; x < tileCount.x; ++x) builder.AddTile({x, z}, mesh);
    }
}

}  // namespace Engine
