/*
 * Loads small JSON panels through the UI test fixture and checks that layout components follow the
 * data nodes bound to them. A panel is a pair of texts: the nodes by id, and the objects, whose
 * populators refer to a node as "#id" and to a component on their own object as ".". The tests
 * write node slots and read the engine component back. The plain layout element is read straight
 * after a write, while the group, the fitter and the resizable element are read after at least one
 * frame. The resizable tests share a fixture that also records the node's resize reports.
 */
#include "ui/populators/layout/layout_populators.h"

#include "support/ui/ui_test.h"

namespace Quorbit::Ui {
namespace {

using ResizableState = UiDataStorageNodeResizableLayoutElement::State;

using LayoutPopulatorTest = Testing::UiTest;

TEST_F(LayoutPopulatorTest, AnElementKeepsItsDesignUntilASlotIsWrittenAndThenTakesItAtOnce) {
    LoadPanel(R"({ "cell": { "type": "UiDataStorageNodeLayoutElement" } })",
              R"([{ "name": "Cell", "components": { "LayoutElement": { "minWidth": 10, "minHeight": 20,
                        "preferredWidth": 30, "preferredHeight": 40, "flexibleWidth": 1, "flexibleHeight": 2,
                        "layoutPriority": 3, "ignoreLayout": false },
                        "UiLayoutElementPopulator": { "node": "#cell", "layoutElement": "." } } }])");
    const auto element = Find<Engine::LayoutElement>("Cell");
    // Reads the element anew on each call, so one vector comparison covers all seven values; the
    // priority is cast to float to fit in with the sizes.
    const auto sizes = [&] {
        return std::vector<float>({element->GetMinWidth(), element->GetMinHeight(), element->GetPreferredWidth(),
                                   element->GetPreferredHeight(), element->GetFlexibleWidth(),
                                   element->GetFlexibleHeight(), static_cast<float>(element->GetLayoutPriority())});
    };
    EXPECT_EQ(sizes(), std::vector<float>({10, 20, 30, 40, 1, 2, 3}));

    const auto cell = GetNode<UiDataStorageNodeLayoutElement>("cell");
    // No Step follows these writes, so each value has to reach the element during SetValue itself.
    // The slots left alone must keep their design: 10, 20, 30, 1 and 2.
    cell->preferredHeight.SetValue(80);
    cell->layoutPriority.SetValue(7);
    cell->ignoreLayout.SetValue(true);
    EXPECT_EQ(sizes(), std::vector<float>({10, 20, 30, 80, 1, 2, 7}));
    EXPECT_TRUE(element->GetIgnoreLayout());
    // Unsetting is not the same as writing zero: the element goes back to its designed 40, again
    // without a frame.
    cell->preferredHeight.Unset();
    EXPECT_EQ(element->GetPreferredHeight(), 40);
}

TEST_F(LayoutPopulatorTest, AGroupsAlignmentAndAFittersModeAndRatioFollowTheirNodesEachFrame) {
    LoadPanel(R"({ "list": { "type": "UiDataStorageNodeLayoutGroup" },
                   "ring": { "type": "UiDataStorageNodeRadialLayoutGroup" },
                   "photo": { "type": "UiDataStorageNodeAspectRatioFitter" } })",
              R"([{ "name": "List", "components": { "VerticalLayoutGroup": { "childAlignment": "MiddleCenter" },
                        "UiLayoutGroupPopulator": { "node": "#list", "layoutGroup": "." } } },
                  { "name": "Ring", "components": { "RadialLayoutGroup": { "angleOffset": 15 },
                        "UiRadialLayoutGroupPopulator": { "node": "#ring", "radialLayoutGroup": "." } } },
                  { "name": "Photo", "components": { "AspectRatioFitter": { "aspectRatio": 1.5 },
                        "UiAspectRatioFitterPopulator": { "node": "#photo", "aspectRatioFitter": "." } } }])");
    const auto list = Find<Engine::LayoutGroup>("List");
    const auto fitter = Find<Engine::AspectRatioFitter>("Photo");
    EXPECT_EQ(list->GetChildAlignment(), Engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(fitter->GetAspectRatio(), 1.5f);

    GetNode<UiDataStorageNodeLayoutGroup>("list")->childAlignment.SetValue(Engine::TextAnchor::LowerRight);
    const auto photo = GetNode<UiDataStorageNodeAspectRatioFitter>("photo");
    photo->aspectMode.SetValue(Engine::AspectRatioFitter::AspectMode::WidthControlsHeight);
    photo->aspectRatio.SetValue(2.0f);
    GetNode<UiDataStorageNodeRadialLayoutGroup>("ring")->rotation.SetValue(90);
    Step();
    EXPECT_EQ(list->GetChildAlignment(), Engine::TextAnchor::LowerRight);
    EXPECT_EQ(fitter->GetAspectMode(), Engine::AspectRatioFitter::AspectMode::WidthControlsHeight);
    EXPECT_EQ(fitter->GetAspectRatio(), 2.0f);
    EXPECT_TRUE(Find<UiRadialLayoutGroupPopulator>("Ring")->IsEnabled());
}

class ResizablePopulatorTest : public Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LoadPanel(R"({ "drawer": { "type": "UiDataStorageNodeResizableLayoutElement" } })",
                  R"([{ "name": "Drawer", "components": { "ResizableLayoutElement": { "moveSpeed": 2 },
                          "UiResizableLayoutElementPopulator": { "node": "#drawer", "layoutElement": "." } } }])");
        node = GetNode<UiDataStorageNodeResizableLayoutElement>("drawer");
        element = Find<ResizableLayoutElement>("Drawer");
        resized = node->ElementHasResized.Connect([this](bool expanded) { reports.push_back(expanded); });
    }

    Engine::Handle<UiDataStorageNodeResizableLayoutElement> node;
    Engine::Handle<ResizableLayoutElement> element;
    std::vector<bool> reports;
    // Declared after reports, so it is destroyed before the vector that its callback writes to.
    Base::Connection resized;
};

TEST_F(ResizablePopulatorTest, ItExpandsOnTheUiClockAndReportsRestingStates) {
    EXPECT_EQ(node->GetCurrentState(), ResizableState::Contracted);
    node->expanded.SetValue(true);
    Step();
    EXPECT_TRUE(element->IsActive());
    EXPECT_EQ(node->GetCurrentState(), ResizableState::Uncontracted) << "on its way";
    // With the designed moveSpeed of 2 the move is over within 0.6 seconds, and by then there has
    // been exactly one report, true for the expanded end.
    StepSeconds(0.6);
    EXPECT_EQ(reports, std::vector<bool>({true}));
    // The state reads Uncontracted both on the way and at rest when expanded, so it is the report
    // that tells the two apart.
    EXPECT_EQ(node->GetCurrentState(), ResizableState::Uncontracted);

    node->expanded.SetValue(false);
    StepSeconds(0.6);
    EXPECT_EQ(reports, std::vector<bool>({true, false}));
    EXPECT_EQ(node->GetCurrentState(), ResizableState::Contracted);
}

TEST_F(ResizablePopulatorTest, AValueThatTurnsAndTurnsBackWithinAFrameStartsNothing) {
    node->expanded.SetValue(true);
    // Both writes fall before the next frame, which therefore finds the value as it was. Two
    // frames are stepped so that a late start would show as well.
    node->expanded.SetValue(false);
    Step(2);
    EXPECT_FALSE(element->IsActive());
    EXPECT_TRUE(reports.empty());

    // Once it has gone, the element keeps its own clock.
    Engine::Destroy(Find<UiResizableLayoutElementPopulator>("Drawer"));
    // Gives the destruction a frame to take effect before the element is driven by hand.
    Step();
    element->Expand();
    StepSeconds(0.6);
    EXPECT_FALSE(element->IsActive());
    EXPECT_TRUE(reports.empty()) << "and the node no longer hears of it";
}

}  // namespace
}  // namespace Quorbit::Ui
