/*
 * Checks the vertices that ImageMesh adds to a DrawList for simple, sliced, tiled and filled
 * images, and the way back from a point on the image to its sprite. It needs no running engine.
 * Some tests compare single vertices, which ties them to the order in which a patch lists its
 * corners. Others go through AreaOf and Covers, which look at the triangles alone and don't care
 * how the shape was cut up.
 */
#include "engine/canvas/image_mesh.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Base::Vec2;

// Twice the signed area of the triangle that a and b span; the sign tells on which side of a the
// vector b lies.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

template <class Visit>
void ForEachTriangle(const DrawList& mesh, Visit visit) {
    // Goes from index to vertex to position and drops what lies beyond x and y. Indices are read
    // in threes, so their number must be a multiple of three.
    const auto corner = [&](std::size_t index) { return Vec2(mesh.GetVertices()[mesh.GetIndices()[index]].position); };
    for (std::size_t i = 0; i < mesh.GetIndices().size(); i += 3) visit(corner(i), corner(i + 1), corner(i + 2));
}

// The direction in which a triangle winds makes no difference, but overlapping triangles count
// twice, so the right total also speaks against overlaps.
float AreaOf(const DrawList& mesh) {
    float area = 0;
    ForEachTriangle(mesh, [&](Vec2 a, Vec2 b, Vec2 c) { area += std::abs(Cross(b - a, c - a)) / 2; });
    return area;
}

// A point is inside a triangle when it lies on the same side of all three edges. On an edge one
// product is 0 and the point doesn't count, even where two triangles meet, so test points must
// keep off the seams.
bool Covers(const DrawList& mesh, Vec2 point) {
    bool covered = false;
    ForEachTriangle(mesh, [&](Vec2 a, Vec2 b, Vec2 c) {
        const float sides[] = {Cross(b - a, point - a), Cross(c - b, point - b), Cross(a - c, point - c)};
        covered |= std::ranges::max(sides) < 0 || std::ranges::min(sides) > 0;
    });
    return covered;
}

TEST(ImageMeshTest, SimpleKeepsItsAspectAboutThePivotAndLeavesOutThePadding) {
    DrawList mesh;
    // The square sprite becomes 100 by 100 in the 300 wide rectangle and, with its pivot at 1,
    // sits at the right from x 200. One pixel is now 10 units, so a padding of 1 and 2 moves the
    // first corner to (210, 20). The texture coordinates still run to the full edge.
    ImageMesh{.rect = {0, 0, 300, 100},
              .pivot = {1, 0.5f},
              .spriteSize = {10, 10},
              .padding = {1, 2, 0, 0},
              .preserveAspect = true}
        .AddSimple(mesh);
    EXPECT_EQ(Vec2(mesh.GetVertices()[0].position), Vec2(210, 20));
    EXPECT_EQ(Vec2(mesh.GetVertices()[1].position), Vec2(210, 100));
    EXPECT_EQ(mesh.GetVertices()[1].uv, Vec2(0, 1));
    EXPECT_EQ(Vec2(mesh.GetVertices()[2].position), Vec2(300, 100));
}

TEST(ImageMeshTest, ASpriteTooLargeToCountInPixelsStillFillsItsRectangle) {
    DrawList mesh;
    // A size like this fits no integer type, so the corners must be right without the sprite's
    // pixels being counted.
    ImageMesh{.rect = {0, 0, 300, 100}, .spriteSize = {1e20f, 1e20f}}.AddSimple(mesh);
    EXPECT_EQ(Vec2(mesh.GetVertices()[0].position), Vec2(0, 0));
    EXPECT_EQ(Vec2(mesh.GetVertices()[2].position), Vec2(300, 100));
}

TEST(ImageMeshTest, SlicedBordersKeepTheirSizeUntilTheyWouldOverlap) {
    DrawList mesh;
    ImageMesh image{.rect = {0, 0, 100, 10}, .spriteSize = {64, 64}, .border = {20, 10, 20, 30}, .pixelsPerUnit = 1};
    image.AddSliced(mesh);
    ASSERT_EQ(mesh.GetVertices().size(), 36U);
    // The lower and upper borders want 10 + 30 = 40 but have 10, so both shrink to a quarter and
    // the lower one is 2.5. The 20 at each side fits in 100 and stays. The 36 vertices are nine
    // patches of four, including the middle row that has no height left.
    EXPECT_EQ(Vec2(mesh.GetVertices()[2].position), Vec2(20, 2.5f));

    mesh.Clear();
    image.rect.height = 100;
    // Two pixels to a unit halve the borders to 10 and 10 across and 5 and 15 up. That leaves a
    // hole of 80 by 80 where the centre isn't filled.
    image.pixelsPerUnit = 2;
    image.fillCenter = false;
    image.AddSliced(mesh);
    EXPECT_FLOAT_EQ(AreaOf(mesh), 100 * 100 - 80 * 80);
}

TEST(ImageMeshTest, TilesAreCutShortAtTheFarEdgeOrRepeatedByTheTexture) {
    DrawList mesh;
    ImageMesh image{.rect = {0, 0, 25, 10}, .spriteSize = {10, 10}};
    // A width of 25 takes two whole tiles and half of a third, which is three patches or 12
    // vertices. Vertex 10 is the far corner of the last, where the texture stops at 0.5.
    EXPECT_TRUE(image.AddTiled(mesh));
    ASSERT_EQ(mesh.GetVertices().size(), 12U);
    EXPECT_EQ(mesh.GetVertices()[10].uv, Vec2(0.5f, 1));

    const auto texture = std::make_shared<PixelBuffer>(10, 10);
    // A texture that repeats by itself needs one patch, whose coordinates run to 25 / 10 = 2.5.
    texture->repeats = true;
    image.style.texture = texture;
    mesh.Clear();
    image.AddTiled(mesh);
    ASSERT_EQ(mesh.GetVertices().size(), 4U);
    EXPECT_EQ(mesh.GetVertices()[2].uv, Vec2(2.5f, 1));
}

TEST(ImageMeshTest, TooManyTilesAreMadeLargerAndStillCoverTheRectangle) {
    // Tiles of 4 would take 1000 * 750 patches for the first size. The result false tells that the
    // tiles were enlarged to stay within the limit. The long, thin sizes put the whole number into
    // one row or column, and the border of 1 adds edges that are tiled as well.
    for (const Vec2& size : {Vec2(4000, 3000), Vec2(1e6f, 4), Vec2(4, 1e6f)}) {
        for (const float border : {0.0f, 1.0f}) {
            DrawList mesh;
            const ImageMesh image{.rect = {0, 0, size.x, size.y}, .spriteSize = {4, 4}, .border = Base::Vec4(border)};
            EXPECT_FALSE(image.AddTiled(mesh));
            EXPECT_LE(mesh.GetVertices().size(), ImageMesh::MaxVertices);
            EXPECT_NEAR(AreaOf(mesh) / (size.x * size.y), 1, 0.01);
        }
    }
}

TEST(ImageMeshTest, FillsGrowFromTheirOrigin) {
    using enum FillMethod;
    // Each case has one point on either side of the cut, and the share of the rectangle that the
    // fill should take. The last value of a fill, where given, turns the sweep the other way.
    const struct {
        ImageFill fill;
        Vec2 inside, outside;
        float share;
    } cases[] = {
        {{Horizontal, 0.25f, 0}, {-0.9f, 0.1f}, {-0.4f, 0}, 0.25f},
        {{Horizontal, 0.25f, 1}, {0.9f, 0.1f}, {0.4f, 0}, 0.25f},
        {{Vertical, 0.5f, 1}, {0.1f, 0.9f}, {0, -0.1f}, 0.5f},
        {{Radial90, 0.5f, 0}, {-0.9f, 0.5f}, {0.5f, -0.9f}, 0.5f},
        {{Radial90, 0.5f, 1, false}, {-0.9f, -0.5f}, {0.5f, 0.9f}, 0.5f},
        {{Radial180, 0.25f, 0}, {-0.9f, -0.8f}, {-0.1f, 0.9f}, 0.25f},
        {{Radial180, 0.75f, 1}, {0.9f, -0.1f}, {-0.8f, -0.9f}, 0.75f},
        {{Radial180, 0.25f, 2, false}, {-0.9f, 0.8f}, {0.9f, 0.8f}, 0.25f},
        {{Radial360, 0.125f, 2}, {0.1f, 0.9f}, {0.9f, 0.1f}, 0.125f},
        {{Radial360, 0.375f, 2, false}, {-0.9f, -0.1f}, {-0.1f, -0.9f}, 0.375f},
        {{Radial360, 0.625f, 1}, {-0.9f, 0.1f}, {-0.1f, 0.9f}, 0.625f},
    };
    for (const auto& [fill, inside, outside, share] : cases) {
        SCOPED_TRACE(Base::NameOf(fill.method) + " from " + std::to_string(fill.origin));
        DrawList mesh;
        // The rectangle runs from -1 to 1 and has an area of 4. Radial180 at 0.25 from origin 0,
        // for example, sweeps about (0, -1) from the left edge to the corner (-1, 1): a triangle
        // of area 1, which is 4 * 0.25.
        ImageMesh{.rect = {-1, -1, 2, 2}}.AddFilled(mesh, fill);
        EXPECT_TRUE(Covers(mesh, inside));
        EXPECT_FALSE(Covers(mesh, outside));
        EXPECT_NEAR(AreaOf(mesh), 4 * share, 1e-4);
        // A fill cuts the picture off and must not squeeze it, so each vertex keeps the texture
        // coordinate that belongs to its place.
        for (const DrawVertex& vertex : mesh.GetVertices())
            EXPECT_TRUE(Base::Approximately(vertex.uv * 2.0f - 1.0f, Vec2(vertex.position)));
    }
}

TEST(ImageMeshTest, PointsMapToTheSpriteThroughItsBorders) {
    const ImageMesh image{.rect = {0, 0, 120, 120}, .spriteSize = {40, 40}, .border = Base::Vec4(10)};
    // A simple image is stretched by three, so both coordinates are divided by 3.
    EXPECT_EQ(image.MapToSprite({60, 30}, ImageType::Simple), Vec2(20, 10));
    // In a corner distances stay as they are: 115 is 5 below the top of 120, hence 5 below the top
    // of 40. Between the borders 100 units show 20 pixels, so 60 becomes 10 + 50 / 5 = 20.
    EXPECT_EQ(image.MapToSprite({5, 115}, ImageType::Sliced), Vec2(5, 35));
    EXPECT_EQ(image.MapToSprite({60, 35}, ImageType::Sliced), Vec2(20, 15));
    // The middle repeats every 20: 55 is 45 past the border, which leaves 5 after two tiles and
    // gives 10 + 5 = 15.
    EXPECT_EQ(image.MapToSprite({55, 35}, ImageType::Tiled), Vec2(15, 15));
}

}  // namespace
}  // namespace Engine
