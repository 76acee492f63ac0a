/*
 * Tests the navigation mesh alone, built directly from plans of ground outlines, obstacles and
 * area costs, with no scene and no frames. The tests look up nearest points and find paths, then
 * compare status, corners and length. Two rules run through the expected numbers: a later ground
 * replaces an earlier one where they overlap, and the mesh ends 0.25 m inside an outer edge.
 */
#include "engine/navigation/nav_mesh.h"

#include <random>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/geometry.h"
#include "support/base/maths_matchers.h"

namespace Engine {
namespace {

using Base::Vec3;

NavMeshPlan::Outline Box(float left, float near, float right, float far) {
    return {{left, near}, {right, near}, {right, far}, {left, far}};
}

float LengthOf(const std::vector<Vec3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Base::Distance(corners[i - 1], corners[i]);
    return length;
}

TEST(NavMeshTest, FindsTheNearestPointWithinARadiusByArea) {
    // The second ground lays area 0 over the right side, leaving area 1 left of x 4. The mask 0b01
    // admits area 0 alone, which is 4 m from the sample at x 0 and so out of reach at 3.9.
    const NavMesh mesh({.grounds = {{Box(-10, -10, 10, 10), 0.0f, 1}, {Box(4, -10, 10, 10), 0.0f, 0}}});

    EXPECT_EQ(mesh.FindNearest({1.5f, 3, -2}, 20), Vec3(1.5f, 0, -2));
    EXPECT_EQ(mesh.FindNearest({25, 0, 1}, 20), Vec3(9.75f, 0, 1));
    EXPECT_EQ(mesh.FindNearest({0, 0, 1}, 10, 0b01), Vec3(4, 0, 1));
    EXPECT_FALSE(mesh.FindNearest({0, 0, 1}, 3.9f, 0b01));
    // The nearest corner is (9.75, 9.75), 15.25 m away along both axes but 21.6 m in a straight
    // line.
    EXPECT_FALSE(mesh.FindNearest({25, 0, 25}, 20)) << "the radius is round, not square";
    EXPECT_FALSE(mesh.FindNearest({0, 0, 0}, 20, 0b100));
    // A position that is not a number has no nearest point, even when the infinite radius shuts
    // nothing out.
    EXPECT_FALSE(mesh.FindNearest({std::nanf(""), 0, 0}, Base::Infinity));
}

TEST(NavMeshTest, CrossesOpenGroundInAStraightLine) {
    const NavMesh mesh({.grounds = {{Box(-60, -60, 60, 60)}}});
    std::vector<Vec3> corners;
    // The goals lie at uneven angles, where a path that kept to the mesh's own divisions would
    // bend. Only the start and the goal may remain as corners.
    for (const Vec3& goal : {Vec3(51, 0, 13), Vec3(-20, 0, 55), Vec3(47, 0, -50), Vec3(-54, 0, -30.5f)}) {
        EXPECT_EQ(mesh.FindPath({-55, 0, -31}, goal, AllNavAreas, corners), NavPathStatus::Complete);
        EXPECT_EQ(corners, (std::vector<Vec3>{{-55, 0, -31}, goal}));
    }
}

TEST(NavMeshTest, PrefersTheRoadUnlessItIsFarOutOfTheWay) {
    // The road is a detour in the shape of an arch. Along its inner side it takes about 9 + 34 + 9
    // = 52 m, against 36 m straight across, 34 of them on grass.
    const NavMeshPlan::Outline road{{-20, -1}, {-17, -1}, {-17, 9}, {17, 9}, {17, -1}, {20, -1}, {20, 12}, {-20, 12}};
    // Costs are indexed by area, so grass costs 3 a metre. Straight across comes to 34 * 3 + 2 =
    // 104, dearer than 52 by road. At 1.1 it falls to 39.4 and wins.
    NavMeshPlan plan{.grounds = {{Box(-30, -30, 30, 30), 0.0f, 1}, {road}}, .areaCosts = {1, 3}};
    std::vector<Vec3> corners;

    NavMesh(plan).FindPath({-18, 0, 0}, {18, 0, 0}, AllNavAreas, corners);
    EXPECT_NEAR(LengthOf(corners), 52, 1.5f);

    plan.areaCosts = {1, 1.1f};
    const NavMesh cheapGrass(plan);
    cheapGrass.FindPath({-18, 0, 0}, {18, 0, 0}, AllNavAreas, corners);
    EXPECT_NEAR(LengthOf(corners), 36, 0.1f);
    // The mask shuts out the grass, so the path keeps to the road however cheap the grass is.
    cheapGrass.FindPath({-18, 0, 0}, {18, 0, 0}, 0b01, corners);
    EXPECT_NEAR(LengthOf(corners), 52, 1.5f);
}

TEST(NavMeshTest, JoinsGroundsAcrossAStepButNotACliff) {
    // The raised grounds replace the flat one beneath them. A rise of 0.25 is joined, but the one
    // from 0.25 to 2 is not, so the second path stops at 20.75, the margin short of the edge at
    // 21.
    const NavMesh mesh({.grounds = {{Box(0, 0, 30, 5)}, {Box(11, 0, 21, 5), 0.25f}, {Box(21, 0, 30, 5), 2.0f}}});
    std::vector<Vec3> corners;
    EXPECT_EQ(mesh.FindPath({1, 0, 2}, {18, 0, 2}, AllNavAreas, corners), NavPathStatus::Complete);
    EXPECT_NEAR(corners.back().y, 0.25f, 0.01f);
    EXPECT_EQ(mesh.FindPath({1, 0, 2}, {25, 2, 2}, AllNavAreas, corners), NavPathStatus::Partial);
    EXPECT_NEAR(corners.back().x, 20.75f, 0.01f);
}

TEST(NavMeshTest, PathsThroughACampReachTheirGoalsAndMissEveryBuilding) {
    NavMeshPlan plan{.grounds = {{Box(-60, -60, 60, 60), 0.0f, 1}}, .areaCosts = {1, 2}};
    std::vector<Base::Rect> buildings;
    float x = -55;
    // The buildings measure 8 by 7 and repeat every 15.3 and 13.1 m, leaving gaps of 7.3 and 6.1
    // m. A strip of cheaper ground runs beside each column, so costs pull on the paths as well.
    while (x < 50) {
        plan.grounds.push_back({Box(x - 4, -60, x - 2, 60)});
        float z = -55;
        while (z < 50) {
            buildings.push_back({x, z, 8, 7});
            plan.obstacles.push_back(Box(x, z, x + 8, z + 7));
            z += 13.1f;
        }
        x += 15.3f;
    }
    const NavMesh mesh(plan);

    std::mt19937 random(1);
    std::uniform_real_distribution<float> across(-59, 59);
    std::vector<Vec3> corners;
    for (int trip = 0; trip < 200; ++trip) {
        const Vec3 from{across(random), 0, across(random)};
        const Vec3 to{across(random), 0, across(random)};
        ASSERT_EQ(mesh.FindPath(from, to, AllNavAreas, corners), NavPathStatus::Complete);
        // A random goal may fall inside a building, so the path is held to the nearest point on
        // the mesh and not to the goal itself.
        EXPECT_EQ(corners.back(), mesh.FindNearest(to, 20));
        for (std::size_t i = 1; i < corners.size(); ++i) {
            float t = 0;
            // Sampling at every fiftieth of a leg checks even one of 100 m at 2 m intervals,
            // closer than a building's shorter side.
            while (t < 1) {
                const Vec3 point = Base::Lerp(corners[i - 1], corners[i], t);
                ASSERT_TRUE(std::ranges::none_of(buildings, [&](auto& b) { return b.Contains({point.x, point.z}); }));
                t += 0.02f;
            }
        }
    }
}

TEST(NavMeshTest, RefusesPlansThatCannotBeBuilt) {
    // The plans fail in turn for having no ground, for being far too large, for an area number
    // equal to the count, which is one too many, for a cost below 1 and for a cell size of zero.
    const NavMeshPlan plans[] = {
        {},
        {.grounds = {{Box(0, 0, 1e9f, 1)}}},
        {.grounds = {{Box(0, 0, 5, 5), 0.0f, NavAreaCount}}},
        {.grounds = {{Box(0, 0, 5, 5)}}, .areaCosts = {0.5f}},
        {.grounds = {{Box(0, 0, 5, 5)}}, .cellSize = 0.0f},
    };
    for (const NavMeshPlan& plan : plans) EXPECT_THROW(NavMesh{plan}, Base::ArgumentError);
}

}  // namespace
}  // namespace Engine
