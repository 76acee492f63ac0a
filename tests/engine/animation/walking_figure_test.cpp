/*
 * Lets the walker of the Boot scene cross to negative x, then compares two pictures taken 0.2
 * seconds apart once it has arrived, to show that drawing uses the limbs' present pose.
 */
#include <algorithm>

#include "engine/core/transform.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"

namespace Engine {
namespace {

class WalkingFigureTest : public Testing::EngineTest {
protected:
    WalkingFigureTest() {
        AddContentFolder("walk");
        GetScenes().Load("Boot");
    }

    Base::Vec3 WalkerPosition() const { return Find("Walker")->GetTransform().GetPosition(); }
};

TEST_F(WalkingFigureTest, ItGoesRoundTheCratesAndIsDrawnInItsPresentPose) {
    ASSERT_TRUE(StepUntil([&] { return WalkerPosition().x < 0; }));
    EXPECT_GT(std::abs(WalkerPosition().z), 1);
    Testing::TakeScreenshot("walking_figure");

    // From here on only the limbs move, and nothing but drawing reads them.
    Find("Dust")->SetActive(false);
    StepSeconds(4);
    const Base::Vec3 arrived = WalkerPosition();
    const PixelBuffer before = Testing::TakeScreenshot("walking_figure_before_stride");
    StepSeconds(0.2);
    const PixelBuffer after = Testing::TakeScreenshot("walking_figure_after_stride");
    // The exact match rules out travel as the reason for differing pixels, leaving the pose as
    // what the next check sees.
    ASSERT_EQ(WalkerPosition(), arrived);
    EXPECT_FALSE(std::ranges::equal(before.GetBytes(), after.GetBytes()));
}

}  // namespace
}  // namespace Engine
