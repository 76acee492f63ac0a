/*
 * Loads small panels from JSON and checks how populators carry a data node's values to canvases,
 * objects and groups. The tests name their nodes, let populators refer to them as "#name", then
 * write to slots, register another node or send taps, and read the engine objects back. Canvas and
 * enable changes are read straight after the write, while fades and the sorting group are read
 * after stepped frames. A first write of a slot's empty value is ignored by the canvas populator
 * but applied by the enable populator.
 */
#include "ui/populators/visibility/visibility_populators.h"

#include "engine/canvas/image.h"
#include "engine/core/machine/screen.h"
#include "support/ui/ui_test.h"
#include "ui/widgets/input/standalone_input_module_extended.h"

namespace Quorbit::Ui {
namespace {

using ::testing::ElementsAre;

using VisibilityPopulatorTest = Testing::UiTest;

// The populator sits on the object it switches off, so it has to go on hearing its node while that
// object is inactive, or the second write to disabled could not bring it back.
TEST_F(VisibilityPopulatorTest, ACanvasShowsItselfAgainFromItsSwitchedOffObjectAndIgnoresAFirstEmptyValue) {
    LoadPanel(R"({ "layer": { "type": "UiDataStorageNodeCanvas" } })",
              R"([{ "name": "Layer", "components": { "Canvas": { "overrideSorting": true, "sortingOrder": 3 },
                        "UiCanvasPopulator": { "node": "#layer", "canvas": "." } } }])");
    const auto node = GetNode<UiDataStorageNodeCanvas>("layer");
    const auto canvas = Find<Engine::Canvas>("Layer");

    // 0 is the slot's empty value, so writing it first is no change: the designed order stays.
    node->sortOrder.SetValue(0);
    EXPECT_EQ(canvas->GetSortingOrder(), 3);
    node->sortOrder.SetValue(7);
    EXPECT_EQ(canvas->GetSortingOrder(), 7);

    node->disabled.SetValue(true);
    EXPECT_FALSE(Find("Layer")->IsActiveSelf());
    node->disabled.SetValue(false);
    EXPECT_TRUE(Find("Layer")->IsActiveSelf());
    // False is this slot's empty value too, so as a first write it changes nothing and the
    // designed overrideSorting of true stays.
    node->enableSorting.SetValue(false);
    EXPECT_TRUE(canvas->GetOverrideSorting());
}

TEST_F(VisibilityPopulatorTest, AnEnableNodeSwitchesOnEveryFirstWriteAndGoesBackToTheDesignWhenUnset) {
    LoadPanel(R"({ "badge": { "type": "UiDataStorageNodeEnable" } })",
              R"([{ "name": "Badge", "components": { "UiEnablePopulator": { "node": "#badge",
                        "enableGameObject": "Dot" } }, "children": [{ "name": "Dot" }] }])");
    const auto node = GetNode<UiDataStorageNodeEnable>("badge");
    const auto dot = Find("Dot");
    // False is the slot's empty value, yet its first write counts.
    node->enabledSelf.SetValue(false);
    EXPECT_FALSE(dot->IsActiveSelf());
    node->enabledSelf.SetValue(true);
    EXPECT_TRUE(dot->IsActiveSelf());
    // The slot goes to false first so that Unset has something to undo: Dot was designed active
    // and comes back without a write of true.
    node->enabledSelf.SetValue(false);
    node->enabledSelf.Unset();
    EXPECT_TRUE(dot->IsActiveSelf());

    // A row that binds it shows it as well.
    Find("Badge")->SetActive(false);
    // The node is unset by now, so it is the binding itself that switches on Badge, the
    // populator's own object, and not the Dot its slot acts on.
    Find<UiEnablePopulator>("Badge")->Register(node);
    EXPECT_TRUE(Find("Badge")->IsActiveSelf());
}

// The fade has a fixed speed of one unit of alpha per duration, so a shorter way takes less time.
// The interactable flag does not wait for it.
TEST_F(VisibilityPopulatorTest, AGroupFadesAtOneUnitForEachDurationAndTurnsRoundMidFade) {
    LoadPanel(R"({ "group": { "type": "UiDataStorageNodeCanvasGroup" } })",
              R"([{ "name": "Group", "components": { "CanvasGroup": { "alpha": 1 },
                        "UiCanvasGroupPopulator": { "node": "#group", "canvasGroup": "." } } }])");
    const auto node = GetNode<UiDataStorageNodeCanvasGroup>("group");
    const auto group = Find<Engine::CanvasGroup>("Group");
    node->alphaChangeDuration.SetValue(0.25f);
    node->alpha.SetValue(0.0f);
    node->interactable.SetValue(false);
    // A frame is 1/60 s, a fifteenth of the duration.
    Step(6);
    // Six of the fifteen frames have passed: 1 - 6/15 = 0.6.
    EXPECT_NEAR(group->GetAlpha(), 0.6f, 1e-4f);
    EXPECT_FALSE(group->IsInteractable());

    // The way back starts from the alpha reached, so it takes six frames and not fifteen: 0.6 +
    // 3/15 = 0.8, then 1.0.
    node->alpha.SetValue(1.0f);
    Step(3);
    EXPECT_NEAR(group->GetAlpha(), 0.8f, 1e-4f);
    Step(3);
    EXPECT_NEAR(group->GetAlpha(), 1.0f, 1e-4f);
    Step();
    EXPECT_EQ(group->GetAlpha(), 1.0f);

    // Without a duration it jumps.
    node->alphaChangeDuration.SetValue(0.0f);
    node->alpha.SetValue(0.2f);
    Step();
    EXPECT_EQ(group->GetAlpha(), 0.2f);
}

TEST_F(VisibilityPopulatorTest, RealTapsCountForTheGroupsThatHoldThemUnlessAGroupOnTheWayUpStopsThem) {
    LoadPanel(R"({ "outer": { "type": "UiDataStorageNodeCanvasGroup" },
                   "inner": { "type": "UiDataStorageNodeCanvasGroup" },
                   "both": { "type": "UiDataStorageNodeCombinedCanvasGroup" } })",
              R"([{ "name": "Outer", "components": { "RectTransform": { "sizeDelta": [400, 400] }, "CanvasGroup": {},
                        "UiCanvasGroupPopulator": { "node": "#outer", "canvasGroup": "." },
                        "UiCanvasGroupCombinedPopulator": { "node": "#both", "combinedCanvasGroup": ["Inner"] } },
                    "children": [
                      { "name": "Plain", "components": { "RectTransform": { "anchoredPosition": [-120, 0] },
                          "Image": {} } },
                      { "name": "Inner", "components": { "RectTransform": { "anchoredPosition": [120, 0] },
                          "CanvasGroup": {}, "UiCanvasGroupPopulator": { "node": "#inner", "canvasGroup": ".",
                          "allowTouchTraverse": false } }, "children": [
                        { "name": "Buy", "components": { "Image": {}, "Button": {} } }] }] },
                  { "name": "Away", "components": { "RectTransform": { "anchoredPosition": [0, 300] },
                      "Image": {} } }])");
    std::vector<std::string> taps;
    const auto note = [&](const std::string& name) {
        // The name is copied because the parameter refers to a temporary string that is gone once
        // note has returned; taps is shared by reference so that the handlers write one common
        // order.
        return [&taps, name](bool hit, const TouchedObjectInfo&) { taps.push_back(name + (hit ? " in" : " out")); };
    };
    const auto outer = GetNode<UiDataStorageNodeCanvasGroup>("outer")->validUiTapAction.Connect(note("outer"));
    const auto inner = GetNode<UiDataStorageNodeCanvasGroup>("inner")->validUiTapAction.Connect(note("inner"));
    const auto both = GetNode<UiDataStorageNodeCombinedCanvasGroup>("both");
    const auto inside = both->onCanvasGroupCombinedClicked.Connect([&] { taps.emplace_back("both in"); });
    const auto outside = both->onOutsideCanvasGroupClicked.Connect([&] { taps.emplace_back("both out"); });

    // A group that stops taps from passing stops those below it for itself as well.
    const Base::Vec2 centre = Engine::Service<Engine::Screen>().GetSize() * 0.5f;
    // Outer is 400 units wide and reaches 200 from the middle, so the taps 120 to either side land
    // in it and the one 300 above does not.
    Tap(centre + Base::Vec2(-120, 0));
    Tap(centre + Base::Vec2(120, 0));
    Tap(centre + Base::Vec2(0, 300));
    // Three reports for each tap, in the order outer, inner, both. The tap on Buy is "out" for
    // Inner, which has allowTouchTraverse off, and for Outer above it, yet the combined node still
    // counts it as a hit on Inner.
    EXPECT_THAT(taps, ElementsAre("outer in", "inner out", "both out", "outer out", "inner out", "both in", "outer out",
                                  "inner out", "both out"));
}

// The node's id wins over the designed _id, which is used when the node has none; with neither,
// the populator is not enabled.
TEST_F(VisibilityPopulatorTest, AnOnboardingTagBoundInTheSceneReadsItsNodesId) {
    LoadPanel(R"({ "shop": { "type": "UiDataStorageNodeOnboarding", "onboardingElementId": "shop" },
                   "bank": { "type": "UiDataStorageNodeOnboarding", "onboardingElementId": "bank" },
                   "blank": { "type": "UiDataStorageNodeOnboarding" } })",
              R"([{ "name": "Shop", "components": { "Image": {}, "UiOnboardingPopulator": { "node": "#shop",
                        "_id": "designed", "_selectedComponent": ".:Image" } } },
                  { "name": "Blank", "components": { "UiOnboardingPopulator": { "node": "#blank", "_id": "mine" } } },
                  { "name": "Untagged", "components": { "UiOnboardingPopulator": { "node": "#blank" } } }])");
    const auto shop = Find<UiOnboardingPopulator>("Shop");
    EXPECT_EQ(shop->GetId(), "shop");
    EXPECT_EQ(shop->GetLinkedComponent<Engine::Image>(), Find<Engine::Image>("Shop"));
    EXPECT_EQ(shop->GetLinkedGameObject(), Find("Shop"));
    EXPECT_THROW(shop->GetLinkedComponent<Engine::CanvasGroup>(), Base::InvalidCastError);
    EXPECT_EQ(Find<UiOnboardingPopulator>("Blank")->GetId(), "mine");
    EXPECT_FALSE(Find<UiOnboardingPopulator>("Untagged")->IsEnabled());

    shop->Register(GetNode("bank"));
    Step();
    EXPECT_EQ(shop->GetId(), "bank");
}

TEST_F(VisibilityPopulatorTest, ASortingGroupFollowsItsNodeEveryFrame) {
    LoadPanel(R"({ "order": { "type": "UiDataStorageNodeSortingGroup" } })",
              R"([{ "name": "Group", "components": { "SortingGroup": { "sortingOrder": 4 },
                        "UiSortingGroupPopulator": { "node": "#order", "sortingGroup": "." } } }])");
    const auto group = Find<Engine::SortingGroup>("Group");
    EXPECT_EQ(group->GetSortingOrder(), 4);
    // Until this write the designed 4 stands although the node is bound. The new order is read
    // only after a stepped frame.
    GetNode<UiDataStorageNodeSortingGroup>("order")->sortingOrder.SetValue(9);
    Step();
    EXPECT_EQ(group->GetSortingOrder(), 9);
}

}  // namespace
}  // namespace Quorbit::Ui
