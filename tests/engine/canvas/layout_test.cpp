/*
 * Checks where rectangles end up, both from their own anchors and under the layout groups and
 * fitters. Load builds a Box of 400 by 200 from JSON fragments with children named from A onwards,
 * and Place reads a child's place back. Changes made after loading take effect in the next Step,
 * or at once through ForceRebuildLayoutImmediate. A group that counts its passes shows at the end
 * that the layout comes to rest.
 */
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/canvas/layout/linear_layout_group.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "support/engine/engine_test.h"
#include "support/engine/ui_rects.h"

namespace Engine {
namespace {

using Base::Vec2;
using Testing::IsAt;

class LayoutTest : public Testing::EngineTest {
protected:
    /// A 400 x 200 "Box" with these further components, and children named A, B, C... with those.
    void Load(const std::string& components, const std::vector<std::string>& children) {
        // Load may be called repeatedly in one test. The old box has to be gone before names like
        // A are used again, hence the step before the new one is loaded.
        Destroy(root);
        std::string list;
        // Names count up from A in the order of the list. Each entry except the first brings the
        // comma in front of it, as JSON allows none at the end.
        for (char name = 'A'; const std::string& child : children)
            list +=
                fmt::format(R"({}{{"name": "{}", "components": {{ {} }} }})", list.empty() ? "" : ",", name++, child);
        Step();
        root = LoadObject(fmt::format(R"({{"name": "Box", "children": [{}],
            "components": {{"RectTransform": {{"size": [400, 200]}} {} {} }} }})",
                                      list, components.empty() ? "" : ",", components));
        // Lets the layout run, so that callers can read places straight away.
        Step();
    }
    // Left, top, width and height, with y growing downwards from the top edge, unlike the anchored
    // positions, whose y grows upwards.
    std::vector<float> Place(std::string_view name) { return Testing::PlaceOf(Find(name)); }

    // A child of a fixed size that asks nothing of the layout.
    const std::string plain = R"("RectTransform": {"size": [50, 40]})";
    Handle<GameObject> root;
};

TEST_F(LayoutTest, TerseFormsPlaceRectanglesThatFollowTheirParentAndSurviveCopying) {
    Load("", {R"("RectTransform": {"anchor": "TopRight", "at": [-10, -20], "size": [60, 30]})",
              R"("RectTransform": {"anchor": "Fill", "insets": [1, 2, 3, 4]})",
              R"("RectTransform": {"anchor": "BottomEdge", "height": 50, "at": [0, 5], "insets": 20})",
              R"("RectTransform": {"anchor": "RightEdge", "width": 10})"});
    // A hangs from the top right: 400 - 10 - 60 = 330. Insets go left, top, right, bottom, so B is
    // 400 - 1 - 3 = 396 wide. C's bottom is 5 above the lower edge, so its top is at 200 - 5 - 50
    // = 145.
    EXPECT_THAT(Place("A"), IsAt(330, 20, 60, 30));
    EXPECT_THAT(Place("B"), IsAt(1, 2, 396, 194));
    EXPECT_THAT(Place("C"), IsAt(20, 145, 360, 50));
    EXPECT_THAT(Place("D"), IsAt(390, 0, 10, 200));

    const Handle<GameObject> copy = Instantiate(root);
    // Halving the copy shows that its children kept their anchors and follow the copy, not the
    // original: A moves to 200 - 10 - 60 = 130.
    RectTransform::Of(*copy)->SetSizeDelta({200, 100});
    EXPECT_THAT(Testing::PlaceOf(copy->FindChild("A")), IsAt(130, 20, 60, 30));
    EXPECT_THAT(Testing::PlaceOf(copy->FindChild("C")), IsAt(20, 45, 160, 50));

    // Insets need an anchor that stretches along some axis. Without one the content is refused,
    // not quietly ignored.
    EXPECT_THAT([&] { Load("", {R"("RectTransform": {"insets": 4})"}); },
                Testing::ThrowsWith<Base::ContentError>("anchor that stretches"));
}

TEST_F(LayoutTest, PositionAndAnchoredPositionStayInStepAcrossParents) {
    Load("", {R"("RectTransform": {"anchor": "BottomLeft", "size": 20})", R"("RectTransform": {"at": [100, 0]})"});
    const Handle<RectTransform> moved = Find<RectTransform>("A");
    // The box is centred on the world's origin, so its lower left corner, A's anchor, is at (-200,
    // -100). Standing at the origin is therefore (200, 100) from the anchor.
    moved->SetPosition({0, 0, 0});
    EXPECT_EQ(moved->GetAnchoredPosition(), Vec2(200, 100));

    // B is 100 square around (100, 0), so its lower left corner is (50, -50), and the unmoved A is
    // (-50, 50) from it. Corner 1 is the upper left; it lies 20 above the position because A's
    // pivot is its lower left corner.
    Find("A")->SetParent(Find("B"), Keep::WorldPose);
    EXPECT_EQ(moved->GetAnchoredPosition(), Vec2(-50, 50));
    EXPECT_EQ(moved->GetWorldCorners()[1], Base::Vec3(0, 20, 0));

    Find("A")->SetActive(false);
    // Here the anchored position (-50, 50) is kept and the world position follows: (-200 - 50,
    // -100 + 50). It must come out right although A is inactive and no step has run.
    Find("A")->SetParent(root, Keep::LocalPose);
    EXPECT_EQ(moved->GetPosition(), Base::Vec3(-250, -50, 0));
}

TEST_F(LayoutTest, RowGivesMinimumThenPreferredThenFlexibleSizes) {
    Load(R"("HorizontalLayoutGroup": {"control": "Both", "expand": "Height", "padding": [10, 5], "spacing": 20})",
         {R"("LayoutElement": {"minWidth": 40, "preferredWidth": 100, "flexibleWidth": 1})",
          R"("LayoutElement": {"ignoreLayout": true})",
          R"("LayoutElement": {"minWidth": 20, "preferredWidth": 60, "flexibleWidth": 3})"});
    // Padding and spacing leave 400 - 20 - 20 = 360. The preferred 100 and 60 leave 200 over,
    // shared 1 to 3, so A gets 150 and C 210. B is ignored and keeps its default place in the
    // middle.
    EXPECT_THAT(Place("A"), IsAt(10, 5, 150, 190));
    EXPECT_THAT(Place("B"), IsAt(150, 50, 100, 100));
    EXPECT_THAT(Place("C"), IsAt(180, 5, 210, 190));

    // At 150 wide, 110 is left for the children: more than the minimum of 60, less than the
    // preferred 160. Half of the difference is available, so A gets 40 + 60 / 2 = 70. At 50 wide
    // not even the minimum fits, and A keeps its 40 and lets the row overflow.
    for (const auto& [width, first] : {std::pair{150.0f, 70.0f}, {50.0f, 40.0f}}) {
        Find<RectTransform>("Box")->SetSizeDelta({width, 200});
        Step();
        EXPECT_THAT(Place("A"), IsAt(10, 5, first, 190));
    }
}

TEST_F(LayoutTest, ColumnFollowsItsChildrenComingGoingAndChanging) {
    Load(R"("VerticalLayoutGroup": {"spacing": 10, "childAlignment": "LowerCenter"})", {plain, plain, plain});
    // Three children of 40 and two gaps make 140, and a column aligned to the bottom starts at 200
    // - 140 = 60. Each change below is a new reason to lay out again: a child hidden, resized,
    // reordered or destroyed.
    EXPECT_THAT(Place("A"), IsAt(175, 60, 50, 40));

    Find("B")->SetActive(false);
    Step();
    EXPECT_THAT(Place("A"), IsAt(175, 110, 50, 40));
    Find<RectTransform>("C")->SetSizeDelta({100, 100});
    Step();
    EXPECT_THAT(Place("A"), IsAt(175, 50, 50, 40));
    Find("C")->SetSiblingIndex(0);
    Step();
    EXPECT_THAT(Place("C"), IsAt(150, 50, 100, 100));
    DestroyImmediate(Find("A"));
    // Lays out without waiting for a step. C is the one active child left, so it drops to 200 -
    // 100 = 100.
    ForceRebuildLayoutImmediate(*Find<RectTransform>("Box"));
    EXPECT_THAT(Place("C"), IsAt(150, 100, 100, 100));
}

TEST_F(LayoutTest, HighestPriorityThatSetsASizeWins) {
    Load("", {R"("LayoutElement": {"preferredWidth": 90, "minWidth": 30, "preferredHeight": 5, "minHeight": 8},
                 "LayoutElement#high": {"preferredWidth": 50, "layoutPriority": 2},
                 "LayoutElement#same": {"minWidth": 35})"});
    const RectTransform& rect = *Find<RectTransform>("A");
    // The preferred width comes from the element of priority 2. That one sets no minimum, so the
    // two lower ones decide, and of equals the larger wins: 35 over 30. Downwards, the preferred 5
    // is raised to the minimum of 8.
    EXPECT_THAT(GetLayoutSizes(rect, Axis::Horizontal), testing::FieldsAre(35, 50, 0));
    EXPECT_THAT(GetLayoutSizes(rect, Axis::Vertical), testing::FieldsAre(8, 8, 0));
}

TEST_F(LayoutTest, NestedFittersSettleWithinOneFrame) {
    Load(R"("VerticalLayoutGroup": {"control": "Width", "expand": "Width"},
            "ContentSizeFitter": {"verticalFit": "PreferredSize"})",
         {R"("AspectRatioFitter": {"aspectMode": "WidthControlsHeight", "aspectRatio": 2.5})", plain});
    // A takes its width from the group and its height from its width: 400 / 2.5 = 160, which is
    // where B begins.
    EXPECT_THAT(Place("B"), IsAt(0, 160, 400, 40));
    // One step must carry the new width through the chain: A becomes 100 / 2.5 = 40 high, and with
    // B's 40 the fitter makes the box 80 high.
    Find<RectTransform>("Box")->SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
    Step();
    EXPECT_EQ(Find<RectTransform>("Box")->GetRect().height, 80);
}

TEST_F(LayoutTest, AspectFitterFitsOrEnvelopsItsParent) {
    Load("", {R"("AspectRatioFitter": {"aspectMode": "FitInParent"})",
              R"("AspectRatioFitter": {"aspectMode": "EnvelopeParent"})"});
    // The ratio here is 1. Fitting takes the shorter side, 200, and leaves 100 free at either end;
    // enveloping takes the longer, 400, and sticks out by 100 above and below.
    EXPECT_THAT(Place("A"), IsAt(100, 0, 200, 200));
    EXPECT_THAT(Place("B"), IsAt(0, -100, 400, 400));
    Find<RectTransform>("Box")->SetSizeDelta({100, 200});
    Step();
    EXPECT_THAT(Place("A"), IsAt(0, 50, 100, 100));
}

TEST_F(LayoutTest, GridPlacesItsFifthCell) {
    // With no count given, three columns fit in 400, as 3 * 120 + 2 * 10 = 380, so the fifth cell
    // is second in the second row. From the lower right with four columns it starts the upper row
    // at 3 * 130 = 390, beyond the box. Aligned right with padding 5, two columns take 250 and
    // start at 395 - 250 = 145.
    const struct {
        const char* settings;
        Vec2 place;
        float height;
    } cases[] = {
        {R"("padding": 0)", {130, 60}, 110},
        {R"("columns": 2)", {0, 120}, 170},
        {R"("rows": 2, "startAxis": "Vertical")", {260, 0}, 110},
        {R"("columns": 4, "startCorner": "LowerRight")", {390, 0}, 110},
        {R"("columns": 2, "childAlignment": "UpperRight", "padding": 5)", {145, 125}, 180},
    };
    for (const auto& [settings, place, height] : cases) {
        SCOPED_TRACE(settings);
        Load(fmt::format(R"("GridLayoutGroup": {{"cellSize": [120, 50], "spacing": 10, {} }})", settings),
             std::vector(5, plain));
        EXPECT_THAT(Place("E"), IsAt(place.x, place.y, 120, 50));
        EXPECT_EQ(GetLayoutSizes(*Find<RectTransform>("Box"), Axis::Vertical).preferred, height);
    }
}

// Counts how often the group has placed its children vertically, which tells whether a layout ran.
class CountingGroup : public VerticalLayoutGroup {
public:
    void SetLayoutVertical() override {
        VerticalLayoutGroup::SetLayoutVertical();
        ++passes;
    }
    int passes = 0;
};

TEST_F(LayoutTest, EqualValuesAndFightingComponentsCauseNoFurtherLayout) {
    // The group and the aspect fitter both want to set A's height: the one from the element, the
    // other from the width. They must not keep triggering each other.
    Load("", {R"("LayoutElement": {"height": 30}, "AspectRatioFitter": {"aspectMode": "WidthControlsHeight"})"});
    const Handle<CountingGroup> group = root->AddComponent<CountingGroup>();
    group->SetChildControl(Axis::Vertical, true);
    Step();
    const int settled = group->passes;
    // Without this check a group that was never laid out would pass the comparison at the end.
    ASSERT_GT(settled, 0);

    // Three changes that alter no size: a minimum set to 30, a spacing of 0 on a new group, and a
    // box that moves without being resized. None may cause another pass in the steps that follow.
    Find<LayoutElement>("A")->SetMinHeight(30);
    group->SetSpacing(0);
    Find<RectTransform>("Box")->SetAnchoredPosition({5, 5});
    Step(3);
    EXPECT_EQ(group->passes, settled);
}

}  // namespace
}  // namespace Engine
