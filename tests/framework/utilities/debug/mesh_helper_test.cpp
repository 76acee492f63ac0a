/*
 * Checks generated meshes by their vertex and index counts, the positions of chosen vertices,
 * their normals and the winding of their triangles. Many checks address vertices by index, so they
 * fix the order in which each generator writes its parts: for cones and cylinders first one disc,
 * then the other, then the sides. A change to that order breaks these tests even if the shape
 * looks the same.
 */
#include "framework/utilities/debug/mesh_helper.h"

#include "engine/render/mesh.h"
#include "support/base/maths_matchers.h"
#include "support/engine/engine_test.h"

namespace Quorbit::Helper {
namespace {

using Base::Vec3;
using Maths::Angle;
using Maths::Normal;
using Testing::IsNear;
using MeshHelperTest = Testing::EngineTest;

/// Every triangle winds the same way round, seen from outside, so that all face away from the centre.
void ExpectFacesOutwards(const Engine::Mesh& mesh, Vec3 centre) {
    const auto& vertices = mesh.GetVertices();
    const auto& triangles = mesh.GetTriangles();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // Access through at throws on an index outside the vertices, so a bad triangle cannot go
        // unnoticed.
        const Vec3 a = vertices.at(triangles[i]), b = vertices.at(triangles[i + 1]), c = vertices.at(triangles[i + 2]);
        const Vec3 normal = glm::cross(b - a, c - a);
        // A triangle without area, such as one that repeats an index, has no direction to test.
        if (Base::SqrMagnitude(normal) < 1e-10f) continue;
        // The normal must point the same way as the line from the centre to the triangle's middle.
        // That holds for convex shapes around the centre but not for a torus, whose inner side
        // faces its middle.
        EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0f - centre), 0) << "triangle " << i / 3;
    }
}

TEST_F(MeshHelperTest, ACuboidHasTwentyFourVerticesAndOutwardFaces) {
    const auto mesh = MeshHelper::GenerateCuboid(Vec3(2, 4, 6), Vec3(0), Normal::up, "Box");
    EXPECT_EQ(mesh->GetName(), "Box");
    // Each of the six faces has four vertices of its own, because a shared corner could not carry
    // three normals. Two triangles for each face make 6 * 2 * 3 = 36 indices.
    ASSERT_EQ(mesh->GetVertices().size(), 24U);
    EXPECT_EQ(mesh->GetTriangles().size(), 36U);
    for (int corner = 20; corner < 24; ++corner) {
        EXPECT_EQ(mesh->GetVertices()[corner].y, 2) << "the top face";
        EXPECT_EQ(mesh->GetNormals()[corner], Base::Up);
    }
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_GT(glm::dot(mesh->GetNormals()[i], mesh->GetVertices()[i]), 0) << "normal " << i;
    }
    ExpectFacesOutwards(*mesh, Vec3(0));
    EXPECT_THAT(mesh->GetBounds().size, IsNear(Vec3(2, 4, 6)));
}

TEST_F(MeshHelperTest, ConesCylindersAndFrustumsStandOnTheirAxis) {
    const auto cylinder = MeshHelper::GenerateCylinder(2, 1, 3, Vec3(5, 0, 0), Normal::up, "Can");
    // Two discs of a centre and 3 rim vertices make 8, and the sides have 2 * (3 + 1) of their
    // own, as their first edge is repeated.
    EXPECT_EQ(cylinder->GetVertices().size(), 16U);
    EXPECT_EQ(cylinder->GetTriangles().size(), 39U);
    EXPECT_THAT(cylinder->GetVertices()[0], IsNear(Vec3(5, 0, 0))) << "the bottom disc's centre, moved";
    EXPECT_THAT(cylinder->GetVertices()[4], IsNear(Vec3(5, 2, 0))) << "the top disc's centre";

    const auto sideways = MeshHelper::GenerateCone(1, 0.5f, 3, 1, 6, Vec3(0), Normal::right, "Cone");
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(sideways->GetVertices()[i].x, 1, 1e-5f) << "the near disc, across x";
    for (int i = 0; i <= 6; ++i) EXPECT_THAT(sideways->GetNormals()[i], IsNear(Base::Left));
    // The two discs take 7 vertices each, 0 to 13, so 14 is the first vertex of the sides.
    EXPECT_NEAR(sideways->GetNormals()[14].x, 0, 1e-5f) << "a side's normal lies across the axis";

    const auto frustum = MeshHelper::GenerateFrustum(1, 2, Angle::FromDegrees(30), Vec3(0), Normal::up, "Frustum");
    const Vec3 corner = frustum->GetVertices()[1];
    // At distance 1 and 30 degrees the sine gives 0.5, where the tangent would give 0.577.
    EXPECT_NEAR(glm::length(Base::Vec2(corner.x, corner.z)), 0.5f, 1e-5f) << "sin, not tan";
    EXPECT_THAT(corner, IsNear(Vec3(0, 1, 0.5f)));

    // Two sides enclose no volume, so that count is refused.
    EXPECT_THROW(MeshHelper::GenerateCone(0, 1, 1, 1, 2, Vec3(0), Normal::up, "Flat"), Base::ArgumentOutOfRangeError);
}

TEST_F(MeshHelperTest, ASphereAndATorusHaveTheirKnownLayout) {
    const auto sphere = MeshHelper::GenerateSphere(2, Vec3(0), "Ball");
    ASSERT_EQ(sphere->GetVertices().size(), 402U);
    // Six index slots for each vertex: 402 * 6. The torus follows the same rule with 475 * 6 =
    // 2850.
    EXPECT_EQ(sphere->GetTriangles().size(), 2412U);
    EXPECT_THAT(sphere->GetVertices()[0], IsNear(Vec3(0, 2, 0)));
    EXPECT_THAT(sphere->GetVertices()[401], IsNear(Vec3(0, -2, 0)));
    for (const Vec3& vertex : sphere->GetVertices()) EXPECT_NEAR(glm::length(vertex), 2, 1e-5f);
    ExpectFacesOutwards(*sphere, Vec3(0));

    const auto torus = MeshHelper::GenerateTorus(Vec3(0), Normal::up, "Ring");
    ASSERT_EQ(torus->GetVertices().size(), 475U);
    EXPECT_EQ(torus->GetTriangles().size(), 2850U);
    EXPECT_THAT(torus->GetVertices()[0], IsNear(Vec3(1, 0.3f, 0)));
    // A quarter of the way round the tube, each ring's vertex lies on the outer rim.
    for (const int ring : {0, 6, 12, 18}) {
        // A ring has 19 vertices, and 18 / 4 + 1 is 5 in whole numbers. In steps of 20 degrees
        // that is 100 degrees from the top, a little past the rim, with y about -0.05; hence the
        // wide tolerances.
        const Vec3 rim = torus->GetVertices()[ring * 19 + 18 / 4 + 1];
        EXPECT_NEAR(rim.y, 0, 0.1f);
        EXPECT_NEAR(Base::Distance(rim, Vec3(0)), 1.3f, 0.01f) << ring;
    }
    // 25 * 18 squares of 6 indices fill 2700 slots, ending with the last vertex, 474. The slot
    // after them holds 0.
    EXPECT_EQ(torus->GetTriangles()[2699], 474) << "the last index written";
    EXPECT_EQ(torus->GetTriangles()[2700], 0);
}

}  // namespace
}  // namespace Quorbit::Helper
