/*
 * Answers nearest-point and path questions with Detour on a mesh built from a plan. A path
 * question snaps both ends to polygons, searches a corridor of polygons between them, pulls that
 * into corners and then drops the needless ones. The filter and the buffers are shared by all
 * questions to one mesh, so each question sets its area mask first, and two must not run at once,
 * even though the public methods are const.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <array>
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/gtc/type_ptr.hpp>

#include "base/errors.h"
#include "engine/navigation/nav_mesh_builder.h"

namespace Engine {
namespace {

using Base::Vec3;
using glm::value_ptr;

constexpr int MostSearchNodes = 16384;
constexpr int MostPathPolygons = 2048;
constexpr int MostCorners = 512;
/// How many corners one shortcut may span.
constexpr int LongestShortcut = 24;
constexpr float FirstSearchRadius = 0.5f;
constexpr float LargestSearchRadius = 1024.0f;
/// Rays start and end this far inside a shortcut, since a corner belongs to several polygons and touches walls.
constexpr float RayInset = 0.02f;
constexpr float CostTolerance = 0.01f;

}  // namespace

// Owns the Detour mesh, its query and the fixed buffers that the searches write into. The buffers'
// contents are valid only within one FindPath call.
class NavMesh::Search {
public:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    explicit Search(const NavMeshPlan& plan) {
        // The mesh comes first: the query is set up against it, and building validates the plan,
        // including the number of area costs read below.
        BuildNavMesh(plan, mesh);
        if (dtStatusFailed(query.init(&mesh, MostSearchNodes))) throw std::bad_alloc();
        for (int area = 0; area < std::ssize(plan.areaCosts); ++area) filter.setAreaCost(area, plan.areaCosts[area]);
    }

    // The builder gives each polygon the flag bit of its area, and Detour passes polygons that
    // share a bit with these flags.
    void SetAreaMask(int areaMask) { filter.setIncludeFlags(static_cast<unsigned short>(areaMask)); }

    /// Looks close by first: most points are on the mesh already, and a wide search visits every polygon in it.
    std::optional<Place> FindNearest(Vec3 position, float maxDistance) const {
        constexpr float FarthestCoordinate = 1e5f;
        // Negated so that a NaN in either argument also gives no result.
        if (!(Base::Magnitude(position) < FarthestCoordinate && maxDistance >= 0.0f)) return std::nullopt;
        maxDistance = std::min(maxDistance, LargestSearchRadius);
        // The radius grows fourfold up to the limit. For a maxDistance of 3 it is 0.5, then 2,
        // then 3.
        for (float radius = std::min(FirstSearchRadius, maxDistance);; radius = std::min(radius * 4.0f, maxDistance)) {
            const Place place = FindInBox(position, Vec3(radius));
            // A box reaches farther at its corners than the radius, so a hit there might not be
            // the nearest point. It is accepted only within the radius; otherwise a larger box
            // decides.
            if (place.polygon != 0 && Base::Distance(place.point, position) <= radius) return place;
            if (radius >= maxDistance) return std::nullopt;
        }
    }

    NavPathStatus FindPath(const Place& start, const Place& goal, std::vector<Vec3>& result) {
        int length = 0;
        query.findPath(start.polygon, goal.polygon, value_ptr(start.point), value_ptr(goal.point), &filter,
                       corridor.data(), &length, MostPathPolygons);
        // The length tells whether there is a path: a failed search leaves it at 0.
        if (length == 0) return NavPathStatus::Invalid;

        Vec3 end = goal.point;
        // When the goal is out of reach or the search runs out of room, Detour's corridor ends at
        // another polygon. The end is then moved to the point of that polygon nearest to the goal,
        // so that it lies inside the corridor.
        const dtPolyRef last = corridor[length - 1];
        if (last != goal.polygon) query.closestPointOnPoly(last, value_ptr(goal.point), value_ptr(end), nullptr);

        int count = 0;
        // Area crossings add a corner wherever the area changes, so each leg lies in one area and
        // Straighten can price it by a single cost.
        const dtStatus status =
            query.findStraightPath(value_ptr(start.point), value_ptr(end), corridor.data(), length, coordinates.data(),
                                   nullptr, entered.data(), &count, MostCorners, DT_STRAIGHTPATH_AREA_CROSSINGS);
        if (count == 0) return NavPathStatus::Invalid;

        Straighten(count, result);
        // A path that was cut off because the corner buffer was full counts as partial, even if
        // the corridor reaches the goal.
        const bool isWhole =
            last == goal.polygon && (count < MostCorners || !dtStatusDetail(status, DT_BUFFER_TOO_SMALL));
        if (isWhole) result.back() = goal.point;
        return isWhole ? NavPathStatus::Complete : NavPathStatus::Partial;
    }

private:
    Place FindInBox(Vec3 centre, Vec3 extents) const {
        Place place;
        query.findNearestPoly(value_ptr(centre), value_ptr(extents), &filter, &place.polygon, value_ptr(place.point));
        return place;
    }

    Vec3 GetCorner(int index) const { return glm::make_vec3(&coordinates[3 * static_cast<std::size_t>(index)]); }

    /// The corridor bends round the corners of tiles even on open ground. This drops every corner that a straight line
    /// can pass at no greater cost.
    void Straighten(int count, std::vector<Vec3>& result) {
        // Sums the cost up to each corner; the first entry is never written and stays 0. Legs of 4
        // m at cost 1 and 3 m at cost 2 give 0, 4 and 10, so the cost between any two corners is
        // one subtraction.
        for (int i = 1; i < count; ++i) {
            unsigned char area = 0;
            mesh.getPolyArea(entered[i - 1], &area);
            costUpTo[i] = costUpTo[i - 1] + Base::Distance(GetCorner(i - 1), GetCorner(i)) * filter.getAreaCost(area);
        }

        result.push_back(GetCorner(0));
        for (int from = 0; from + 1 < count;) {
            // Tries the farthest corner first and steps back. The next corner is taken without a
            // test, as it is on the path already, so the loop always moves on.
            int to = std::min(from + LongestShortcut, count - 1);
            while (to > from + 1 && !IsShortcut(from, to)) --to;
            result.push_back(GetCorner(to));
            from = to;
        }
    }

    // Casts a ray along the mesh between two corners. If no polygon is found under its start, the
    // cast fails and the corners between are kept.
    bool IsShortcut(int from, int to) const {
        const Vec3 inset = Base::Normalised(GetCorner(to) - GetCorner(from)) * RayInset;
        const Vec3 start = GetCorner(from) + inset;
        const Vec3 end = GetCorner(to) - inset;
        const dtPolyRef polygon = FindInBox(start, {RayInset, 1.0f, RayInset}).polygon;

        dtRaycastHit hit{};
        if (dtStatusFailed(
                query.raycast(polygon, value_ptr(start), value_ptr(end), &filter, DT_RAYCAST_USE_COSTS, &hit)))
            return false;
        // Detour sets t to a huge value when the ray meets no wall. The cost is compared as well,
        // so that a straight line through expensive ground does not replace a cheaper way round
        // it.
        return hit.t > 1.0f && hit.pathCost <= costUpTo[to] - costUpTo[from] + CostTolerance;
    }

    // Declared before the query, which points to it, so that it is destroyed after the query.
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;

    std::array<dtPolyRef, MostPathPolygons> corridor{};
    std::array<float, std::size_t{3} * MostCorners> coordinates{};
    /// The polygon that the path enters at each corner.
    std::array<dtPolyRef, MostCorners> entered{};
    std::array<float, MostCorners> costUpTo{};
};

NavMesh::NavMesh(const NavMeshPlan& plan) : search(std::make_unique<Search>(plan)) {}

// Defined here because the unique_ptr needs the complete Search to delete it.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::FindNearest(Vec3 position, float maxDistance, int areaMask) const {
    search->SetAreaMask(areaMask);
    const auto place = search->FindNearest(position, maxDistance);
    return place ? std::optional(place->point) : std::nullopt;
}

NavPathStatus NavMesh::FindPath(Vec3 from, Vec3 to, int areaMask, std::vector<Vec3>& corners) const {
    corners.clear();
    search->SetAreaMask(areaMask);
    const auto start = search->FindNearest(from, LargestSearchRadius);
    const auto goal = search->FindNearest(to, LargestSearchRadius);
    return start && goal ? search->FindPath(*start, *goal, corners) : NavPathStatus::Invalid;
}

}  // namespace Engine
