/*
 * Compares what the drawing helpers produce with the lines recorded by the shared
 * Engine::DebugLines, which GetLines reads. Lines pile up in the order they are drawn, so the
 * tests pick them by index and a shape's parts are known by their place in the list.
 */
#include "framework/utilities/debug/debug_helper.h"

#include "base/errors.h"
#include "engine/render/debug_lines.h"
#include "framework/utilities/maths/newtonian_motion.h"
#include "support/base/maths_matchers.h"
#include "support/engine/engine_test.h"

namespace Quorbit::Helper {
namespace {

using Base::Vec3;
using Testing::IsNear;
using DebugHelperTest = Testing::EngineTest;

const std::vector<Engine::DebugLines::Line>& GetLines() {
    return Engine::Shared<Engine::DebugLines>().GetLines();
}

TEST_F(DebugHelperTest, AnArrowHasFourBarbsWhicheverWayItPoints) {
    // A sideways direction got by crossing with a fixed axis vanishes when the arrow lies along
    // that axis; arrows along the axes would show it.
    for (Maths::Normal direction : {Maths::Normal::up, Maths::Normal::forward, Maths::Normal::back}) {
        // Earlier arrows stay in the list, so the old size is the index of this arrow's first
        // line.
        const std::size_t shaft = GetLines().size();
        DebugHelper::DrawArrow(Base::Zero, direction, 10.0f);

        ASSERT_EQ(GetLines().size(), shaft + 5);
        // The shaft is drawn from the tip back to the origin, so its end is the arrow's tail.
        EXPECT_EQ(GetLines()[shaft].end, Base::Zero);
        for (const auto& barb : std::span(GetLines()).last(4)) {
            EXPECT_THAT(barb.start, IsNear(direction * 10));
            // Each barb starts at the tip, at 10, and ends one unit from the point 7.5 along the
            // shaft.
            EXPECT_NEAR(Base::Distance(barb.end, direction * 7.5f), 1, 1e-4);
        }
    }
}

TEST_F(DebugHelperTest, ASphereIsThreeClosedCircles) {
    // With no segments nothing is drawn, so all 12 lines, three circles of 4, come from the next
    // call.
    DebugHelper::DrawSphere(Base::One, 2, 0);
    DebugHelper::DrawSphere(Base::One, 2, 4, {Base::Color::Red, 3, false});

    ASSERT_EQ(GetLines().size(), 12U);
    EXPECT_THAT(GetLines()[0].end, IsNear(Vec3(1, 3, 1)));
    EXPECT_THAT(GetLines()[11].end, IsNear(GetLines()[8].start));
    EXPECT_EQ(GetLines()[11].color, Base::Color::Red);
    EXPECT_FALSE(GetLines()[11].depthTest);
}

TEST_F(DebugHelperTest, AttributesPassOnOnlyWhatTheirTypeNames) {
    // The constructor arguments settle the type, here colour alone. Setting other fields
    // afterwards does not change it, so they are not passed on.
    DebugHelper::LineAttributes colourOnly(Base::Color::Red);
    colourOnly.duration = 5;
    colourOnly.depthTest = false;
    DebugHelper::DrawLine(Base::Zero, Base::One);
    DebugHelper::DrawLine(Base::Zero, Base::One, colourOnly);
    DebugHelper::DrawLine(Base::Zero, Base::One, {Base::Color::Blue, 2});

    ASSERT_EQ(GetLines().size(), 3U);
    EXPECT_EQ(GetLines()[0].color, Base::Color::White);
    EXPECT_EQ(GetLines()[1].color, Base::Color::Red);
    EXPECT_EQ(GetLines()[1].duration, 0) << "the colour alone is passed on";
    EXPECT_TRUE(GetLines()[1].depthTest);
    EXPECT_EQ(GetLines()[2].duration, 2);

    // A type outside the known ones is refused at the moment of drawing.
    colourOnly.type = DebugHelper::LineAttributes::Type(7);
    EXPECT_THROW(colourOnly.DrawLine(Base::Zero, Base::One), Base::ArgumentOutOfRangeError);
}

TEST_F(DebugHelperTest, MotionIsDrawnAsOneLineToItsEnd) {
    Maths::NewtonianMotion::DebugRender(Base::Up, Base::Right, Base::Zero, 0.25f);

    ASSERT_EQ(GetLines().size(), 1U);
    // One unit a second for 0.25 would reach x 0.25. The expected 0.3 shows that the drawn end may
    // lie beyond the time asked for.
    EXPECT_THAT(GetLines()[0].end, IsNear(Vec3(0.3f, 1, 0)));
}

}  // namespace
}  // namespace Quorbit::Helper
