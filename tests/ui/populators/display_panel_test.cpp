/*
 * Builds one panel out of many display populators and checks it as a whole: the text, alpha and
 * active state of its objects, the pixels of a screenshot, the taps its shop group hears, and the
 * cost of a frame in which nothing changes. The nodes and the objects are two JSON constants,
 * joined by "#" references from a populator to a node's key. Counters attached to ten of the
 * objects record mesh builds, and a global count records allocations. Both only grow, so costs are
 * read as differences between two readings, taken after earlier changes have settled.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/core/machine/screen.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"
#include "support/counting_new.h"
#include "support/engine/screenshot.h"
#include "support/ui/ui_test.h"
#include "ui/model/nodes/input/ui_data_storage_node_canvas_group.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_enable.h"
#include "ui/model/nodes/text/ui_data_storage_node_progress.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/widgets/input/standalone_input_module_extended.h"
#include "ui/widgets/text/scaled_texts.h"

namespace Quorbit::Ui {
namespace {

using Engine::Rgba8;

/// Counts how often its graphic's mesh is built.
class MeshBuildCounter : public Engine::Component, public Engine::IMeshModifier {
public:
    // The draw list is left as it came, so counting does not alter what the screenshot shows.
    void ModifyMesh(Engine::DrawList&) override { ++builds; }

    int builds = 0;
};

// Raw text nodes hold the very words to show, whereas the "text" of "motto" and "orders" is a key
// that the test must supply through the UI manager's texts. The same "odd" and "even" nodes serve
// all three rows.
constexpr std::string_view PanelNodes = R"({
    "title": { "type": "UiDataStorageNodeRawText", "text": "Boot Camp", "colour": "#ffd040", "fontSize": 48 },
    "recruits": { "type": "UiDataStorageNodeRawText", "text": "12", "prefix": "Recruits: " },
    "motto": { "type": "UiDataStorageNodeText", "text": "motto" },
    "orders": { "type": "UiDataStorageNodeText", "text": "orders" },
    "rank": { "type": "UiDataStorageNodeRawText", "text": "Private" },
    "coin": { "type": "UiDataStorageNodeImage", "sprite": "@sprites/coin", "colour": "#ffe080" },
    "training": { "type": "UiDataStorageNodeProgress", "progressValue": 0.65 },
    "shop": { "type": "UiDataStorageNodeCanvasGroup", "alpha": 0.9 },
    "badge": { "type": "UiDataStorageNodeEnable", "enabledSelf": false },
    "glow": { "type": "UiDataStorageNodeAnimate" },
    "odd": { "type": "UiDataStorageNodeImage", "colour": "#4060a0" },
    "even": { "type": "UiDataStorageNodeImage", "colour": "#6080c0" } })";

// A header with a title and a counter, a coin, a training bar, three alternating rows, and a shop group whose button
// fades in and takes taps.
constexpr std::string_view PanelObjects = R"([
    { "name": "Back", "components": { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": 0 },
        "Image": { "color": "#203040" } } },
    { "name": "Title", "components": { "RectTransform": { "anchoredPosition": [0, 380], "sizeDelta": [500, 70] },
        "Text": { "alignment": "Centre" }, "UiRawTextPopulator": { "node": "#title", "text": "." },
        "MeshBuildCounter": {} } },
    { "name": "Motto", "components": { "RectTransform": { "anchoredPosition": [0, 440], "sizeDelta": [500, 40] },
        "Text": { "fontSize": 24, "alignment": "Centre" }, "UiTextPopulator": { "node": "#motto", "text": ".", "mode": "UpperCase" } } },
    { "name": "Orders", "components": { "RectTransform": { "anchoredPosition": [0, -420], "sizeDelta": [500, 40] },
        "Text": { "fontSize": 24, "alignment": "Centre" },
        "UiTypewriteTextPopulator": { "node": "#orders", "text": ".", "letterPause": 0.01 } } },
    { "name": "Ranks", "components": { "RectTransform": { "anchoredPosition": [0, -465], "sizeDelta": [200, 30] },
        "VerticalLayoutGroup": {} }, "children": [
        { "name": "Reference", "components": { "RectTransform": { "sizeDelta": [55, 5] } } },
        { "name": "Rank", "components": { "ScaledText": { "targetFontSize": 20, "mode": "Width",
            "referenceTransform": "../Reference", "targetSize": 100 },
            "UiRawTextPopulator": { "node": "#rank", "text": "." }, "MeshBuildCounter": {} } },
        { "name": "RichRank", "components": { "ScaledLettrix": { "fontSize": 20, "mode": "Width",
            "referenceTransform": "../Reference", "targetSize": 100 },
            "UiRawLettrixPopulator": { "node": "#rank", "text": "." }, "MeshBuildCounter": {} } }] },
    { "name": "Recruits", "components": { "RectTransform": { "anchoredPosition": [40, 290], "sizeDelta": [360, 50] },
        "RichText": { "fontSize": 34, "color": "#ffffff" },
        "UiRawLettrixPopulator": { "node": "#recruits", "text": "." }, "MeshBuildCounter": {} } },
    { "name": "Coin", "components": { "RectTransform": { "anchoredPosition": [-180, 290], "sizeDelta": 80 },
        "Image": {}, "UiImagePopulator": { "node": "#coin", "image": "." }, "MeshBuildCounter": {} } },
    { "name": "Track", "components": { "RectTransform": { "anchoredPosition": [0, 180], "sizeDelta": [440, 40] },
        "Image": { "color": "#101820" } }, "children": [
        { "name": "Fill", "components": { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": 0 },
            "Image": { "color": "#40c060" }, "ProgressBarScaler": { "edge": "Left" },
            "UiProgressPopulator": { "node": "#training", "progressBar": "." }, "MeshBuildCounter": {} } }] },
    { "name": "Rows", "components": { "RectTransform": { "anchoredPosition": [0, 20], "sizeDelta": [440, 210] } },
      "children": [
        { "name": "Row0", "components": { "RectTransform": { "anchoredPosition": [0, 70], "sizeDelta": [440, 60] },
            "Image": {}, "UiPhasePopulatorImage": { "phaseTransform": ".", "image": ".",
                "stateList": [{ "imageData": "#odd" }, { "imageData": "#even" }] }, "MeshBuildCounter": {} } },
        { "name": "Row1", "components": { "RectTransform": { "anchoredPosition": [0, 0], "sizeDelta": [440, 60] },
            "Image": {}, "UiPhasePopulatorImage": { "phaseTransform": ".", "image": ".",
                "stateList": [{ "imageData": "#odd" }, { "imageData": "#even" }] }, "MeshBuildCounter": {} } },
        { "name": "Row2", "components": { "RectTransform": { "anchoredPosition": [0, -70], "sizeDelta": [440, 60] },
            "Image": {}, "UiPhasePopulatorImage": { "phaseTransform": ".", "image": ".",
                "stateList": [{ "imageData": "#odd" }, { "imageData": "#even" }] }, "MeshBuildCounter": {} } }] },
    { "name": "Shop", "components": { "RectTransform": { "anchoredPosition": [0, -250], "sizeDelta": [300, 120] },
        "CanvasGroup": { "alpha": 0 }, "UiCanvasGroupPopulator": { "node": "#shop", "canvasGroup": "." } },
      "children": [
        { "name": "Buy", "components": { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": 0 },
            "Image": { "color": "#e0a040" }, "Button": {}, "MeshBuildCounter": {} }, "children": [
            { "name": "Label", "components": { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1],
                "sizeDelta": 0 }, "Text": { "text": "Buy", "fontSize": 40, "alignment": "Centre",
                "color": "#202020" } } }] },
        { "name": "Badge", "components": { "UiEnablePopulator": { "node": "#badge", "enableGameObject": "Dot" } },
          "children": [{ "name": "Dot", "components": { "RectTransform": { "anchoredPosition": [140, 50],
              "sizeDelta": 30 }, "Image": { "color": "#ff3030" } } }] },
        { "name": "Glow", "components": { "RectTransform": { "anchoredPosition": [0, -90], "sizeDelta": [300, 12] },
            "Image": { "color": "#ffffff" }, "CanvasGroup": {}, "UiAnimatePopulatorAlpha": { "node": "#glow",
                "canvasGroup": ".", "curve": [[0, 0.2], [0.25, 1]] } } }] }])";

class DisplayPanelTest : public Testing::UiTest {
protected:
    DisplayPanelTest() {
        // The panel's JSON names this component as a string, so the name has to be registered
        // before a test loads the panel.
        Base::GetTypes().Add<MeshBuildCounter>("MeshBuildCounter");
        AddContentFolder("canvas");
    }

    int CountMeshBuilds() const {
        int builds = 0;
        // These are the objects in PanelObjects that carry a MeshBuildCounter. The result of each
        // lookup is used directly, so a name listed here must exist in the panel with its counter,
        // and a counter added to another object goes unread until its name is added.
        for (const char* name :
             {"Title", "Rank", "RichRank", "Recruits", "Coin", "Fill", "Row0", "Row1", "Row2", "Buy"}) {
            builds += Find<MeshBuildCounter>(name)->builds;
        }
        return builds;
    }
};

TEST_F(DisplayPanelTest, ThePanelShowsItsNodesTakesRealTapsAndAQuietFrameCostsNothing) {
    // The texts are set before loading so that the two keyed nodes have words to show when their
    // populators start.
    uiManager->texts = {{"motto", "Train hard, rest later"}, {"orders", "Report to the rifle range"}};
    LoadPanel(std::string(PanelNodes), std::string(PanelObjects));
    GetNode<UiDataStorageNodeAnimate>("glow")->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    // Half a second outlasts everything that moves: the glow's curve ends at 0.25 s, and the 25
    // characters of the orders, at a pause of 0.01 s each, nominally take as long. The shop group
    // also has to fade from its designed alpha of 0 to 0.9.
    StepSeconds(0.5);
    // The pixel checks below read this copy, so it must be taken after the animations end and
    // before the taps and slot writes change the panel.
    const Engine::PixelBuffer shot = Testing::TakeScreenshot("populator_display_panel");

    EXPECT_EQ(Find<Engine::Text>("Title")->GetText(), "Boot Camp");
    // The prefix belongs to the node and is joined to its text, "Recruits: " and "12", for
    // display.
    EXPECT_EQ(Find<Engine::RichText>("Recruits")->GetText(), "Recruits: 12");
    // The upper case comes from the populator's mode; the text supplied above is in mixed case.
    EXPECT_EQ(Find<Engine::Text>("Motto")->GetText(), "TRAIN HARD, REST LATER");
    EXPECT_EQ(Find<Engine::Text>("Orders")->GetText(), "Report to the rifle range");
    // The reference object is 55 wide against a target size of 100, so the font size is 20 * 55 /
    // 100 = 11. The plain and the rich text must agree.
    EXPECT_EQ(Find<ScaledText>("Rank")->GetFontSize(), 11) << "its target of 20, scaled by its layout";
    EXPECT_EQ(Find<ScaledLettrix>("RichRank")->GetFontSize(), 11);
    EXPECT_FLOAT_EQ(Find<Engine::CanvasGroup>("Shop")->GetAlpha(), 0.9f);
    EXPECT_EQ(Find<Engine::CanvasGroup>("Glow")->GetAlpha(), 1.0f);
    EXPECT_FALSE(Find("Dot")->IsActiveSelf());
    // The canvas is centred on the screen.
    const Base::Vec2 centre = Engine::Service<Engine::Screen>().GetSize() * 0.5f;
    // Takes offsets from the middle of the screen in the same units as the panel's anchored
    // positions, so a check can use the numbers in the JSON. Offsets of nested objects add up:
    // Row0 is at 20 + 70 = 90.
    const auto pixel = [&](float x, float y) {
        return shot.GetPixel(static_cast<int>(centre.x + x), static_cast<int>(centre.y + y));
    };
    // A row picks its colour by its place among its siblings, modulo the two states: places 0 and
    // 2 take "odd", place 1 takes "even".
    EXPECT_EQ(pixel(0, 90), Rgba8(0x40, 0x60, 0xa0, 255));
    EXPECT_EQ(pixel(0, 20), Rgba8(0x60, 0x80, 0xc0, 255));
    EXPECT_EQ(pixel(0, -50), Rgba8(0x40, 0x60, 0xa0, 255));
    // The track runs from -220 to 220. At a progress of 0.65 the fill covers 286 of its 440 units
    // and ends at 66, so -200 lies in the fill and 200 on the bare track.
    EXPECT_EQ(pixel(-200, 180), Rgba8(0x40, 0xc0, 0x60, 255)) << "the filled part of the bar";
    EXPECT_EQ(pixel(200, 180), Rgba8(0x10, 0x18, 0x20, 255)) << "the part still to train";

    std::vector<bool> taps;
    const auto heard = GetNode<UiDataStorageNodeCanvasGroup>("shop")->validUiTapAction.Connect(
        [&](bool hit, const TouchedObjectInfo&) { taps.push_back(hit); });
    // The shop group spans -150 to 150 across and is centred at -250, so this tap lands on its Buy
    // button. The next one lands on Row1, outside the group, and is reported as a miss rather than
    // left out.
    Tap(centre + Base::Vec2(-100, -250));
    Tap(centre + Base::Vec2(0, 20));
    EXPECT_EQ(taps, std::vector<bool>({true, false}));

    GetNode<UiDataStorageNodeEnable>("badge")->enabledSelf.SetValue(true);
    GetNode<UiDataStorageNodeRawText>("recruits")->text.SetValue("13");
    // These frames let both writes reach the screen, so that the work they cause is over before
    // the quiet frame is measured.
    Step(3);
    EXPECT_TRUE(Find("Dot")->IsActiveSelf());
    EXPECT_EQ(Find<Engine::RichText>("Recruits")->GetText(), "Recruits: 13");

    // With nothing changed, a frame allocates nothing and builds no mesh again.
    const int builds = CountMeshBuilds();
    // Read after the mesh builds have been counted, so that anything allocated by the lookups
    // stays outside the measured span.
    const int allocations = Testing::allocationCount;
    // A counter stuck at zero would make every difference below zero as well, and the checks would
    // pass without measuring anything.
    ASSERT_GT(allocations, 0) << "the count works";
    Step();
    // The allocations are compared before the meshes are counted again, for the same reason: the
    // second round of lookups must not be charged to the frame.
    EXPECT_EQ(Testing::allocationCount - allocations, 0);
    EXPECT_EQ(CountMeshBuilds() - builds, 0);

    // Nor once texts too long to be kept inside a string are shown, plain and rich.
    GetNode<UiDataStorageNodeRawText>("title")->text.SetValue("Boot Camp, summer intake");
    // The title now has 24 characters and the counter 32 with its prefix, more than the 15 or 22
    // that common standard libraries store inside a std::string. A copy made in each frame would
    // therefore reach the heap and be counted.
    GetNode<UiDataStorageNodeRawText>("recruits")->text.SetValue("1,234,567 of 2,000,000");
    // The longer texts may allocate while they are taken over, so the new baseline is read only
    // after these frames.
    Step(2);
    EXPECT_EQ(Find<Engine::RichText>("Recruits")->GetText(), "Recruits: 1,234,567 of 2,000,000");
    const int longAllocations = Testing::allocationCount;
    Step();
    EXPECT_EQ(Testing::allocationCount - longAllocations, 0);
}

}  // namespace
}  // namespace Quorbit::Ui
