/*
 * Loads a 400 by 200 box with chosen components and children, then checks where the layout widgets
 * place things and which sizes they report. Each load replaces the previous box and runs one step,
 * so layout is done before anything is measured. The screen service is set before loading, because
 * orientation and pixel density feed into the result. Later changes to children, text or progress
 * need another step to show up.
 */
#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/core/instantiate.h"
#include "engine/core/machine/screen.h"
#include "engine/core/transform.h"
#include "engine/text/rich_text.h"
#include "support/engine/ui_rects.h"
#include "support/framework/framework_test.h"
#include "ui/widgets/layout/encapsulating_layout_element.h"
#include "ui/widgets/layout/pixel_layout_element.h"
#include "ui/widgets/layout/progress_bar_scaler.h"
#include "ui/widgets/layout/register_types.h"
#include "ui/widgets/layout/resizable_layout_element.h"
#include "ui/widgets/layout/scaled_layout_groups.h"

namespace Quorbit::Ui {
namespace {

using Engine::RectTransform;
using testing::ElementsAre;
using Testing::IsAt;

class LayoutWidgetsTest : public Testing::FrameworkTest {
protected:
    LayoutWidgetsTest() { RegisterLayoutWidgets(Base::GetTypes()); }

    /// A 400 x 200 "Box" with these further components, and children named A, B, C... with those.
    void Load(const std::string& components, const std::vector<std::string>& children) {
        // The old box must go at once rather than at the end of a step, otherwise lookups by name
        // could still find the children of the previous case. On the first load the handle is
        // empty.
        Engine::DestroyImmediate(box);
        std::string list;
        // Names follow the order of the list, so the first child is A and the second B.
        for (char name = 'A'; const std::string& child : children)
            list +=
                fmt::format(R"({}{{"name": "{}", "components": {{ {} }} }})", list.empty() ? "" : ",", name++, child);
        box = LoadObject(fmt::format(R"({{"name": "Box", "children": [{}],
            "components": {{"RectTransform": {{"size": [400, 200]}} {} {} }} }})",
                                     list, components.empty() ? "" : ",", components));
        Step();
    }
    // Gives left, top, width and height, measured from the top left of the box.
    std::vector<float> Place(std::string_view name) { return Testing::PlaceOf(Find(name)); }

    const std::string plain = R"("RectTransform": {"size": 20})";
    Engine::Screen& screen = Engine::Service<Engine::Screen>();
    Engine::Handle<Engine::GameObject> box;
};

TEST_F(LayoutWidgetsTest, GroupsFollowTheOrientationAndTheReferenceRectangle) {
    // Each group string lacks its closing brace, which the loop adds. The numbers expected are the
    // left, top and size of the second child, B.
    const struct {
        std::string group;
        bool landscape;
        std::array<float, 3> leftTopSize;
    } cases[] = {
        {R"("QuorbitLayoutGroup": {"mode": "VerticalUnrotated")", false, {0, 20, 20}},
        {R"("QuorbitLayoutGroup": {"mode": "VerticalUnrotated")", true, {20, 0, 20}},
        {R"("QuorbitLayoutGroup": {"mode": "HorizontalUnrotated")", true, {0, 20, 20}},
        {R"("QuorbitGridLayoutGroup": {"mode": "Orientation", "landscapeCellSize": 30, "landscapeSpacing": 4)",
         true,
         {34, 0, 30}},
        {R"("QuorbitGridLayoutGroup": {"portraitCellSize": 30)", false, {100, 0, 100}},
        // 2.5 and 3.5 go to their even neighbours.
        {R"("ScaledQuorbitLayoutGroup": {"unscaledPadding": [5, 7], "unscaledSpacing": 10, "scaleMode": "Width",
                                         "referenceTransform": ".", "targetSize": 800)",
         false,
         {2, 29, 20}},
        {R"("ScaledGridLayoutGroup": {"unscaledSpacing": 8, "mode": "Height", "referenceTransform": ".",
                                      "targetSize": 800)",
         false,
         {27, 0, 25}},
        {R"("ScaledHorizontalLayoutGroup": {"unscaledSpacing": 8, "mode": "Width", "referenceTransform": ".",
                                            "targetSize": 200)",
         false,
         {36, 0, 20}},
        {R"("ScaledVerticalLayoutGroup": {"unscaledSpacing": 8, "mode": "Width")", false, {0, 28, 20}},
    };
    for (const auto& [group, landscape, expected] : cases) {
        // The size is set first so that the first layout sees it. A square screen of 500 by 500
        // counts as portrait.
        screen.SetSize(landscape ? 900 : 500, 500);
        Load(group + "}", {plain, plain});
        EXPECT_THAT(Place("B"), IsAt(expected[0], expected[1], expected[2], expected[2])) << group;
    }
    // A reference rectangle without a target size has no ratio to scale by, so loading must fail
    // and name the absent setting.
    EXPECT_THAT([&] { Load(R"("ScaledGridLayoutGroup": {"mode": "Width", "referenceTransform": "."})", {}); },
                Testing::ThrowsWith<Base::ContentError>("targetSize"));
}

TEST_F(LayoutWidgetsTest, RadialGroupSpreadsActiveChildrenOverItsArc) {
    // Turns the angle into a signed one that grows clockwise, so 350 degrees reads as 10.
    const auto turnOf = [&](const char* name) {
        return -Base::DeltaAngle(0, Find(name)->GetTransform().GetEulerAngles().z);
    };
    Load(R"("RadialLayoutGroup": {"angleOffset": 10})", std::vector(4, std::string(R"("RectTransform": {"size": 0})")));
    // A full circle has as many gaps as children: 10 + 360 / 4 = 100.
    EXPECT_NEAR(turnOf("B"), 100, 0.01);
    // The group sizes the children itself. A was given no size, yet it gets half the box each way,
    // at the middle of the top.
    EXPECT_THAT(Place("A"), IsAt(100, 0, 200, 100));

    Load(R"("RadialLayoutGroup": {"angle": 150})", std::vector(4, plain));
    // An open arc has one gap fewer than children: 150 / 3 = 50 for each, so the third child is at
    // 100.
    EXPECT_NEAR(turnOf("C"), 100, 0.01);
    Find("B")->SetActive(false);
    Step();
    // The inactive child keeps its old angle and gives up its place: two gaps of 75 are left, and
    // C is now second.
    EXPECT_NEAR(turnOf("B"), 50, 0.01);
    EXPECT_NEAR(turnOf("C"), 75, 0.01);
}

TEST_F(LayoutWidgetsTest, PixelsAndPointsAreConvertedToTheCanvas) {
    screen.SetDpi(320);
    Load(R"("CanvasScaler": {"uiScaleMode": "ConstantPixelSize", "scaleFactor": 2})",
         {R"("PixelLayoutElement": {"canvas": "^", "preferredWidth": 100, "flexibleWidth": 3})",
          R"("IPhoneXNotchLayoutElement": {"canvas": "^", "minHeight": 100, "placement": "Bottom"})"});
    // At a scale factor of 2, 100 pixels become 50 units. The flexible width is a weight and is
    // not converted.
    EXPECT_THAT(GetLayoutSizes(*Find<RectTransform>("A"), Engine::Axis::Horizontal), testing::FieldsAre(0, 50, 3));
    EXPECT_EQ(Find<PointLayoutElement>("B")->GetMinHeight(), 100);
    // The copy must not convert the already converted 50 a second time, which would give 25.
    EXPECT_EQ(Engine::Instantiate(Find<PixelLayoutElement>("A"), box)->GetPreferredWidth(), 50);
}

TEST_F(LayoutWidgetsTest, ResizableElementAnimatesAndReportsEachStep) {
    Load(R"("VerticalLayoutGroup": {"control": "Height"})", {});
    const auto element = Engine::GameObject::Create("A", box)->AddComponent<ResizableLayoutElement>();
    std::vector<std::string> heard;
    // Both handlers are added before the first step, so that the initial "done 0" is heard too.
    element->ElementIsResizing.Add(element.Get(), [&](float at) { heard.push_back(fmt::format("{}", at)); });
    element->ElementHasResized.Add(element.Get(), [&](float at) { heard.push_back(fmt::format("done {}", at)); });
    element->SetPreferredHeight(80);
    // A fixed 0.125 makes each step move by exactly 0.375. These fractions are exact in binary, so
    // they can be compared as text.
    element->SetDeltaTimeFunction([] { return 0.125f; });
    Step(2);
    EXPECT_EQ(element->GetMinHeight(), -1);

    element->Expand();
    Step(2);
    // The progress of 0.75 is applied to the preferred height: 0.75 * 80 = 60.
    EXPECT_EQ(Place("A")[3], 60);
    // Calling this midway starts again from 0, which is why 0.375 and 0.75 are heard twice.
    element->Expand();
    Step(4);
    // Already fully open, the element is told to expand and then at once to contract. The reports
    // must run down from 1 with nothing from the cancelled expansion, and the last step is clamped
    // to 0.
    element->Expand();
    element->Contract();
    Step(4);
    EXPECT_THAT(heard, ElementsAre("done 0", "0.375", "0.75", "0.375", "0.75", "done 1", "0.625", "0.25", "done 0"));
    EXPECT_EQ(Place("A")[3], 0);
}

TEST_F(LayoutWidgetsTest, EncapsulatingElementTracksItsLargestChild) {
    Load(R"("EncapsulatingLayoutElement": {"maximumWidth": 300, "preferredHeight": 15})",
         {R"("LayoutElement": {"preferredWidth": 500})", R"("LayoutElement": {"preferredWidth": 120, "minHeight": 9})",
          R"("LayoutElement": {"height": 999, "ignoreLayout": true})"});
    const auto element = Find<EncapsulatingLayoutElement>("Box");
    // The widest child asks for 500 but the maximum caps it at 300. The third child ignores
    // layout, so its 999 must not count.
    EXPECT_EQ(element->GetPreferredWidth(), 300);
    EXPECT_EQ(element->GetPreferredHeight(), 15);
    EXPECT_EQ(element->GetMinHeight(), 9);

    Find("A")->SetActive(false);
    Step();
    EXPECT_EQ(element->GetPreferredWidth(), 120);
    Find<Engine::LayoutElement>("B")->SetPreferredWidth(140);
    Step();
    EXPECT_EQ(element->GetPreferredWidth(), 140);

    const auto text = Engine::GameObject::Create("Text", box)->AddComponent<Engine::RichText>();
    text->SetText("Enough words to need several lines at the greatest width that the element allows");
    Step();
    // The width is capped before the text is measured, so the height is that of text wrapped at
    // 300.
    EXPECT_EQ(element->GetPreferredHeight(), text->GetPreferredHeightAt(300));
}

TEST_F(LayoutWidgetsTest, EncapsulatingElementEasesToANewSize) {
    Load(R"("EncapsulatingLayoutElement": {"smoothResizeDuration": 0.5},
            "ContentSizeFitter": {"horizontalFit": "PreferredSize"})",
         {R"("LayoutElement": {"preferredWidth": 100})"});
    // A reference, so the checks below read the current size after each step.
    const Base::Rect& rect = Find<RectTransform>("Box")->GetRect();
    StepSeconds(1);
    EXPECT_EQ(rect.width, 100);
    Find<Engine::LayoutElement>("A")->SetPreferredWidth(200);
    StepSeconds(0.05);
    // A tenth of the duration has passed. The range accepts different easing curves but excludes
    // both a jump to 200 and no movement.
    EXPECT_THAT(rect.width, testing::AllOf(testing::Gt(100), testing::Lt(150)));
    StepSeconds(0.5);
    EXPECT_EQ(rect.width, 200);
}

TEST_F(LayoutWidgetsTest, ProgressBarGrowsFromItsEdge) {
    Load(
        "",
        {R"("RectTransform": {"anchor": "Fill", "anchorMin": [0.1, 0]}, "ProgressBarScaler": {"minimumScale": 0.1})",
         R"("RectTransform": {"anchor": "Fill", "anchorMin": [0, 0.25]},
                 "ProgressBarScaler": {"edge": "Top", "progress": 0.5})",
         R"("RectTransform": {"anchor": "RightEdge", "width": 0}, "ProgressBarScaler": {"edge": "Right", "progress": 1.5})"});
    Step();
    // Progress is 0 here, so the minimum scale of 0.1 gives 40 of the box's 400, starting at the
    // anchor's 40.
    EXPECT_THAT(Place("A"), IsAt(40, 0, 40, 200));
    EXPECT_THAT(Place("B"), IsAt(0, 50, 400, 100));
    // Progress of 1.5 is clamped to 1, so the bar fills the box and does not overrun it.
    EXPECT_THAT(Place("C"), IsAt(0, 0, 400, 200));

    // Without a rectangle to scale, the component must switch itself off.
    const auto orphan = Create<ProgressBarScaler>();
    Step();
    EXPECT_FALSE(orphan->IsEnabled());
}

}  // namespace
}  // namespace Quorbit::Ui
