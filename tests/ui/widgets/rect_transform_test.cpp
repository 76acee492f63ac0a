/*
 * Checks helpers that read and write rectangles in screen pixels, a follower that eases towards
 * another rectangle, and a value that stores a rectangle's offsets. The fixture loads children
 * under a canvas of one unit to the pixel and keeps that canvas for the conversions, so Load must
 * run before any of them. Screen rectangles are given as left, bottom, width and height, with y
 * counted upwards.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "support/engine/engine_test.h"
#include "ui/widgets/rect_transform_extensions.h"
#include "ui/widgets/rect_transform_follower.h"
#include "ui/widgets/rect_transform_inset.h"

namespace Quorbit::Ui {
namespace {

using Base::Rect;
using Base::Vec2;
using Engine::RectTransform;
using Testing::ThrowsWith;
namespace Screen = RectTransformExtensions;

class RectTransformToolsTest : public Testing::EngineTest {
protected:
    RectTransformToolsTest() { Base::GetTypes().Add<RectTransformFollower>("RectTransformFollower"); }

    /// A screen canvas of one unit to the pixel, with these children.
    void Load(const std::string& children) {
        LoadObject(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [)" + children + "]}");
        Step();
        // A plain pointer that does not own the canvas; it is valid only while the loaded Canvas
        // exists.
        canvas = Find<Engine::Canvas>("Canvas").Get();
    }

    static void ExpectNear(const Rect& actual, const Rect& expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
        EXPECT_NEAR(actual.width, expected.width, 0.01f);
        EXPECT_NEAR(actual.height, expected.height, 0.01f);
    }

    const Engine::Canvas* canvas = nullptr;
};

TEST_F(RectTransformToolsTest, ScreenRectanglesAreReadAndWrittenInPixels) {
    Load(R"({"name": "Turned", "rotation": [0, 0, 90], "components": {"RectTransform": {"size": [100, 40]}}},
            {"name": "Box", "components": {"RectTransform": {"anchor": "TopLeft", "pivot": [0, 1], "size": 10}},
             "children": [{"name": "Inner", "scale": 2, "components": {"RectTransform": {"size": 10}}}]})");
    // The quarter turn swaps the sides, so the result is the upright box around the turned shape:
    // 40 by 100 about the centre (270, 480).
    ExpectNear(Screen::GetScreenRectangle(*Find<RectTransform>("Turned"), canvas), {250, 430, 40, 100});
    // The point is a fraction of the rectangle and is clamped to 0 and 1, so (2, -1) means the
    // bottom right corner.
    EXPECT_EQ(Screen::GetScreenPosition(*Find<RectTransform>("Turned"), canvas, {2, -1}), Vec2(290, 430));

    RectTransform& box = *Find<RectTransform>("Box");
    Screen::SetScreenRectangle(box, canvas, {100, 200, 80, 60});
    // Writing a rectangle moves the pivot to the centre, whatever it was before.
    EXPECT_EQ(box.GetPivot(), Vec2(0.5f));
    ExpectNear(Screen::GetScreenRectangle(box, canvas), {100, 200, 80, 60});
    // The child's scale counts: 10 units at scale 2 are 20 pixels, centred in the box at (140,
    // 230).
    ExpectNear(Screen::GetScreenRectangle(*Find<RectTransform>("Inner"), canvas), {130, 220, 20, 20});

    Screen::SetScreenPosition(box, canvas, {300, 300}, Screen::Alignment::TopRight);
    // The alignment becomes the pivot, so the top right corner lands on (300, 300) and the size is
    // kept: 300 - 80 = 220 and 300 - 60 = 240.
    EXPECT_EQ(box.GetPivot(), Vec2(1));
    ExpectNear(Screen::GetScreenRectangle(box, canvas), {220, 240, 80, 60});
    EXPECT_THAT(
        [&] {
            // A value outside the enumeration must be refused, with its number in the message.
            Screen::SetScreenPosition(box, canvas, {0, 0}, static_cast<Screen::Alignment>(5));
        },
        ThrowsWith<Base::NotImplementedError>("5"));
}

TEST_F(RectTransformToolsTest, AFollowerClosesOnItsTarget) {
    Load(R"({"name": "Target", "components": {"RectTransform": {"at": [100, 200], "size": [60, 30]}}},
            {"name": "Cover", "components": {"RectTransform": {"size": 10},
             "RectTransformFollower": {"rectTransform": ".", "followTransform": "../Target", "smoothing": 0.5}}})");
    // Half the way is left after each second; the loading frame was one sixtieth more.
    StepSeconds(1);
    const float gone = 1.0f - std::pow(0.5f, 61.0f / 60.0f);
    // Cover starts at (265, 475) and Target is at (340, 665), so the gaps are 75 and 190 in
    // position, 50 and 20 in size. Position and size close by the same share, about 0.506 after 61
    // frames.
    ExpectNear(Screen::GetScreenRectangle(*Find<RectTransform>("Cover"), canvas),
               {265 + 75 * gone, 475 + 190 * gone, 10 + 50 * gone, 10 + 20 * gone});
    // After 21 halvings the largest gap, 190, is about 0.0001, well within the tolerance.
    StepSeconds(20);
    ExpectNear(Screen::GetScreenRectangle(*Find<RectTransform>("Cover"), canvas), {340, 665, 60, 30});
}

TEST_F(RectTransformToolsTest, AnInsetKeepsTheOffsetsItIsMadeFrom) {
    Load(R"({"name": "Box", "components": {"RectTransform": {"anchor": "Fill"}}})");
    RectTransform& box = *Find<RectTransform>("Box");
    box.SetOffsetMin({10, 20});
    box.SetOffsetMax({-30, -40});
    const RectTransformInset inset(box);
    // Left and top come from the minimum offset, right and bottom from the maximum, each with its
    // sign unchanged.
    EXPECT_EQ((std::array{inset.left, inset.top, inset.right, inset.bottom}),
              (std::array{10.0f, 20.0f, -30.0f, -40.0f}));
    // Clearing the offsets first makes sure that the final comparison sees restored values and not
    // ones left in place.
    box.SetOffsetMin({});
    box.SetOffsetMax({});
    box.SetOffsetMin(inset.GetOffsetMinimum());
    box.SetOffsetMax(inset.GetOffsetMaximum());
    EXPECT_EQ(RectTransformInset(box), inset);
}

}  // namespace
}  // namespace Quorbit::Ui
