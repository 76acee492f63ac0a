/*
 * Drives a floating advert bubble through a selector's text, "Show" or "Hide", and checks where it
 * enters, how it wanders and how it leaves. The fixture loads the panel nodes and the objects
 * together, so that the populators on the bubble and the selector find their data; a test then
 * changes the selector's text and steps frames until the bubble has reacted. Both tests first wait
 * for the bubble to switch itself off, so that the next "Show" is a real entrance.
 */
#include "screens/main_menu/random_reward_advert.h"

#include <gtest/gtest.h>

#include "base/type_registry.h"
#include "screens/register_types.h"
#include "support/ui/ui_test.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector.h"

namespace Template {
namespace {

// A 400 by 400 area at (40, 80) of the screen, and a bubble in it that shows while the selector reads "Show".
class RandomRewardAdvertTest : public Testing::UiTest {
protected:
    // The JSON in SetUp gives types by name, so they have to be registered before it is loaded.
    RandomRewardAdvertTest() { Game::RegisterScreenTypes(Base::GetTypes()); }

    void SetUp() override {
        UiTest::SetUp();
        LoadPanel(R"({ "bubble": { "type": "UiDataStorageNodeIdleRandomRewardAdvert" },
                       "state": { "type": "UiDataStorageNodeSelectorGeneric" } })",
                  R"([{ "name": "Area", "components": { "RectTransform": { "anchor": "BottomLeft", "pivot": [0, 0],
                                                                           "at": [40, 80], "size": [400, 400] } },
                        "children": [{ "name": "Bubble", "components": { "RectTransform": { "size": [40, 40] },
                            "UiIdleRandomRewardAdvertPopulator": { "randomRewardAdvertData": "#bubble" } } }] },
                      { "name": "Selector", "components": { "UiSelectorPopulatorRandomAdvert": {
                            "selectorData": "#state", "onState": "Show", "randomAdvert": "Area/Bubble" } } } ])");
        bubble = Find("Bubble")->GetComponent<UiIdleRandomRewardAdvertPopulator>();
    }

    void SetState(const std::string& state) {
        GetNode<Quorbit::Ui::UiDataStorageNodeSelector>("state")->SetCurrentStateString(state);
        Step();
    }
    static void ExpectNear(Base::Vec2 actual, Base::Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }

    Engine::Handle<UiIdleRandomRewardAdvertPopulator> bubble;
};

TEST_F(RandomRewardAdvertTest, EntersFromTheCornerFarthestFromTheTouchAndWandersInsideItsArea) {
    // Its first state is not "Show": the bubble leaves at once, and is switched off at its corner.
    ASSERT_TRUE(StepUntil([&] { return !bubble->GetGameObject().IsActiveSelf(); }, 1));

    Tap({60, 100});
    SetState("Show");
    ASSERT_TRUE(bubble->GetGameObject().IsActiveSelf());
    // The area spans 40 to 440 across and 80 to 480 up, so a tap at (60, 100) lies near its bottom
    // left and the bubble comes from the top right. There it starts outside by its own size, 40,
    // along the diagonal: 28.28 on each axis, at about (468.28, 508.28).
    const float push = 40 * std::sqrt(0.5f);
    const Base::Vec2 corner(440 + push, 480 + push);
    ExpectNear(bubble->GetStartCorner(), corner);
    ExpectNear(bubble->GetHeading(), Base::Vec2(-std::sqrt(0.5f)));
    ASSERT_EQ(bubble->GetPointList().size(), 5u);
    Base::Vec2 previous = corner;
    for (const Base::Vec2& point : bubble->GetPointList()) {
        // The bounds are the area drawn in by 40, the bubble's size, on each side.
        EXPECT_GE(point.x, 80);
        EXPECT_LE(point.x, 400);
        EXPECT_GE(point.y, 120);
        EXPECT_LE(point.y, 440);
        EXPECT_GT(glm::distance(point, previous), 200);
        previous = point;
    }

    // It reaches its first point and waits there, then makes for the next.
    ASSERT_TRUE(StepUntil([&] { return bubble->GetTargetPoint() == 1; }, 30));
    EXPECT_GE(bubble->GetWaitTimer(), 2.4f);
    EXPECT_LE(bubble->GetWaitTimer(), 5.0f);
    // Arrived means within a hundredth of the area.
    EXPECT_LT(glm::distance(bubble->GetPosition(), bubble->GetPointList()[0]), 4.0f);
    EXPECT_GE(bubble->GetSpeed(), bubble->minimumSpeed);
    EXPECT_LE(bubble->GetSpeed(), bubble->maximumSpeed);
}

TEST_F(RandomRewardAdvertTest, AShowWhileItLeavesCallsItBackWithoutSwitchingItOff) {
    ASSERT_TRUE(StepUntil([&] { return !bubble->GetGameObject().IsActiveSelf(); }, 1));
    SetState("Show");
    StepSeconds(1);
    SetState("Hide");
    EXPECT_TRUE(bubble->IsHiding());
    // While leaving, the bubble has one point to reach instead of five.
    ASSERT_EQ(bubble->GetPointList().size(), 1u);
    StepSeconds(0.5);
    EXPECT_TRUE(bubble->GetGameObject().IsActiveSelf());

    SetState("Show");
    EXPECT_FALSE(bubble->IsHiding());
    EXPECT_EQ(bubble->GetPointList().size(), 5u);
    StepSeconds(10);
    EXPECT_TRUE(bubble->GetGameObject().IsActiveSelf());

    SetState("Hide");
    EXPECT_TRUE(StepUntil([&] { return !bubble->GetGameObject().IsActiveSelf(); }, 30));
    // The hiding flag marks only the way out; it is cleared once the bubble is off.
    EXPECT_FALSE(bubble->IsHiding());
}

}  // namespace
}  // namespace Template
