/*
 * Checks rectangles, boxes and planes on their edges, where a wrong comparison would show. Boxes
 * are given by centre and full size, and a ray's result is the distance to the hit, or empty.
 */
#include "base/geometry.h"

#include "support/base/maths_matchers.h"

namespace Base {
namespace {

using Testing::IsNear;

TEST(Rect, NeighboursShareNothing) {
    const Rect rect{0, 0, 4, 2};
    EXPECT_TRUE(rect.Contains({0, 0}));
    // The left and top or bottom edges at the origin belong to the rectangle, but x = 0 + 4
    // already belongs to its neighbour.
    EXPECT_FALSE(rect.Contains({4, 1}));
    EXPECT_FALSE(rect.Overlaps({4, 0, 4, 2}));
    EXPECT_TRUE(rect.Overlaps({3, 1, 4, 4}));
    EXPECT_EQ(rect.Intersection({3, 1, 4, 4}), (Rect{3, 1, 1, 1}));
    // With no overlap the width stops at 0 and does not become 4 - 9 = -5.
    EXPECT_EQ(rect.Intersection({9, 0, 1, 1}).width, 0);
}

TEST(Bounds, RaysHitOnlyWhatIsAhead) {
    const Bounds box{{0, 0, 5}, {2, 2, 2}};
    EXPECT_EQ(box.Raycast({Zero, Forward}), 4);
    // The ray runs along the face x = 1, which counts as a hit; at x = 2 below it misses.
    EXPECT_EQ(box.Raycast({Right, Forward}), 4);
    EXPECT_EQ(box.Raycast({box.center, Up}), 0);
    EXPECT_FALSE(box.Raycast({Zero, Back}));
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, Forward}));
    EXPECT_FALSE(box.Raycast({Zero, Normalised(One)}));
}

TEST(Bounds, GrowsAndTurns) {
    Bounds box{Zero, {2, 2, 2}};
    box.Encapsulate(Vec3(5, 0, 0));
    EXPECT_EQ(box, (Bounds{{2, 0, 0}, {6, 2, 2}}));

    const Bounds turned = box.Transformed(ComposeMatrix(Up, FromEuler(0, 90, 0), One));
    // The turn takes +x to -z, so the centre (2, 0, 0) becomes (0, 0, -2) before moving up, and
    // the length 6 passes from x to z.
    EXPECT_THAT(turned.center, IsNear(Vec3(0, 1, -2)));
    EXPECT_THAT(turned.size, IsNear(Vec3(2, 2, 6)));
}

TEST(Plane, IsHitFromEitherSide) {
    // The normal's length of 7 must not scale the distances.
    const Plane floor = Plane::FromNormalAndPoint(Up * 7.0f, {0, 2, 0});
    EXPECT_EQ(floor.Raycast({{0, 5, 0}, Down}), 3);
    EXPECT_EQ(floor.Raycast({Zero, Up}), 2);
    EXPECT_FALSE(floor.Raycast({Zero, Down}));
    EXPECT_FALSE(floor.Raycast({Zero, Right}));
}

}  // namespace
}  // namespace Base
