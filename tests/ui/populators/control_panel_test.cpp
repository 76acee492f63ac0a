/*
 * Opens one panel holding a control of each kind and follows values in both directions: from the
 * nodes to the pixels and texts on screen, and from touches back to the nodes' actions. The same
 * panel then shows that frames without a changed value allocate no memory and rebuild no mesh.
 * Touch points and pixels are worked out from the layout in PanelObjects on a screen of 540 by
 * 960, so moving a control there means changing the numbers in the tests.
 */
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphic.h"
#include "engine/core/machine/screen.h"
#include "support/counting_new.h"
#include "support/engine/screenshot.h"
#include "support/ui/ui_test.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/input/ui_data_storage_node_slider.h"
#include "ui/model/nodes/input/ui_data_storage_node_switch.h"
#include "ui/model/nodes/input/ui_data_storage_node_toggle.h"
#include "ui/model/nodes/input/ui_data_storage_node_url_button.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/populators/lists/ui_list_populators.h"

namespace Quorbit::Ui {
namespace {

using Engine::Rgba8;
using ::testing::ElementsAre;

/// Counts the rebuilds of the mesh of the graphic on its object.
class RebuildCounter : public Engine::Component, public Engine::IMeshModifier {
public:
    // Counts the call and leaves the draw list as it is, so measuring does not change what is
    // drawn.
    void ModifyMesh(Engine::DrawList&) override { ++rebuilds; }

    // One count is shared by all the counters and lives on between tests, so a test must set it to
    // zero before it measures.
    static inline int rebuilds = 0;
};

// A panel with one control of each kind: a button, a switch, a toggle, a slider, a text entry, a link, and a list of
// three rows. Each is bound to a node, and each colour tells what a node holds.
constexpr std::string_view PanelNodes = R"({
    "buy": { "type": "UiDataStorageNodeButton", "disabledColour": "#606060" },
    "light": { "type": "UiDataStorageNodeSwitch" },
    "sound": { "type": "UiDataStorageNodeToggle" },
    "volume": { "type": "UiDataStorageNodeSlider", "value": 0.25 },
    "name": { "type": "UiDataStorageNodeTextEntryButton", "unsetText": "#prompt", "displayText": "#shown" },
    "prompt": { "type": "UiDataStorageNodeLocalisationValue", "value": "Your name?" },
    "shown": { "type": "UiDataStorageNodeRawText" },
    "help": { "type": "UiDataStorageNodeUrlButton", "url": "https://example.org/help" },
    "list": { "type": "UiDataStorageNodeList", "element": "#row" },
    "row": { "type": "UiDataStorageNodeCell", "components": ["#rowLabel", "#rowButton"] },
    "rowLabel": { "type": "UiDataStorageNodeRawText" },
    "rowButton": { "type": "UiDataStorageNodeButton" } })";

// Positions are offsets from the middle of the screen. The knob is 60 wide, and its slider offset
// of 1.6667 is in units of that size: switching on moves it by 100, from -50 to 50. The cell's
// elements stand in the same order as the components of the "row" node, label first and then
// button. Row is the template that the list repeats for each element.
constexpr std::string_view PanelObjects = R"([
    { "name": "Back", "components": { "RectTransform": { "anchor": "Fill" }, "Image": { "color": "#203040" } } },
    { "name": "Buy", "components": { "RectTransform": { "at": [-130, 380], "size": [200, 80] },
        "Image": { "color": "#40c040" }, "Button": { "transition": "None" },
        "UiButtonPopulator": { "node": "#buy", "button": ".", "imageChangeFlags": ["Colour"] } }, "children": [
        { "name": "BuyLabel", "components": { "RectTransform": { "anchor": "Fill" },
            "Text": { "text": "Buy", "fontSize": 30, "alignment": "Centre", "color": "#ffffff" } } }] },
    { "name": "Light", "components": { "RectTransform": { "at": [130, 380], "size": [160, 60] },
        "Image": { "color": "#606060" }, "Button": { "transition": "None" },
        "UiSwitchPopulator": { "node": "#light", "button": ".", "slider": "Knob", "sliderOffset": [1.6667, 0] } },
      "children": [{ "name": "Knob", "components": { "RectTransform": { "at": [-50, 0], "size": 60 },
        "Image": { "color": "#ffd040" } } }] },
    { "name": "Sound", "components": { "RectTransform": { "at": [-130, 240], "size": 80 },
        "Image": { "color": "#a0a0a0" }, "Toggle": { "transition": "None", "graphic": "Tick" },
        "UiTogglePopulator": { "node": "#sound", "toggle": "." } },
      "children": [{ "name": "Tick", "components": { "RectTransform": { "size": 50 },
        "Image": { "color": "#40c040" } } }] },
    { "name": "Volume", "components": { "RectTransform": { "at": [100, 240], "size": [240, 40] },
        "Image": { "color": "#404040" }, "Slider": { "transition": "None", "fillRect": "Area/Fill" },
        "UiSliderPopulator": { "node": "#volume", "slider": "." } },
      "children": [{ "name": "Area", "components": { "RectTransform": { "anchor": "Fill" } }, "children": [
        { "name": "Fill", "components": { "RectTransform": { "anchor": "Fill" }, "Image": { "color": "#4080ff" } } }] }] },
    { "name": "Name", "components": { "RectTransform": { "at": [0, 100], "size": [400, 70] },
        "Image": { "color": "#e0e0e0" }, "Button": { "transition": "None" },
        "UiTextEntryButtonPopulator": { "node": "#name", "button": "." } }, "children": [
        { "name": "NameLabel", "components": { "RectTransform": { "anchor": "Fill" },
            "Text": { "fontSize": 30, "alignment": "Centre", "color": "#202020" },
            "UiRawTextPopulator": { "node": "#shown", "text": "." } } }] },
    { "name": "Help", "components": { "RectTransform": { "at": [0, -10], "size": [400, 60] },
        "Image": { "color": "#203040" }, "Button": { "transition": "None" },
        "UiUrlButtonPopulator": { "node": "#help", "button": ".", "text": "HelpLabel" } }, "children": [
        { "name": "HelpLabel", "components": { "RectTransform": { "anchor": "Fill" },
            "RichText": { "fontSize": 28, "alignment": "Centre", "color": "#80c0ff" } } }] },
    { "name": "Rows", "components": { "RectTransform": { "at": [0, -220], "size": [400, 300] },
        "VerticalLayoutGroup": { "spacing": 10, "childControlHeight": false, "childForceExpandHeight": false } },
      "children": [
        { "name": "Row", "components": { "RectTransform": { "size": [400, 80] }, "Image": { "color": "#c08040" },
            "Button": { "transition": "None" },
            "UiCellPopulator": { "node": "#row", "cellElementList": ["RowLabel", ".:UiButtonPopulator"] },
            "UiButtonPopulator": { "node": "#rowButton", "button": "." } }, "children": [
            { "name": "RowLabel", "components": { "RectTransform": { "anchor": "Fill" },
                "Text": { "fontSize": 30, "alignment": "Centre", "color": "#ffffff" },
                "UiRawTextPopulator": { "node": "#rowLabel", "text": "." } } }] }] },
    { "name": "List", "components": { "UiListPopulator": { "node": "#list", "element": "../Rows/Row" } } }
])";

class ControlPanelTest : public Testing::UiTest {
protected:
    ControlPanelTest() { Base::GetTypes().Add<RebuildCounter>("RebuildCounter"); }

    /// From the top left, as in a screenshot.
    static Base::Vec2 Touch(float x, float y) { return {x, Engine::Service<Engine::Screen>().GetSize().y - y}; }

    // Walks the panel's tree with a stack of its own and puts a counter beside each graphic.
    // Objects made later get none, so the list rows have to be cloned before this is called.
    void CountRebuilds() {
        std::vector<Engine::Handle<Engine::GameObject>> objects{Find("Panel")};
        while (!objects.empty()) {
            // The handle is copied, since a reference to the last element would dangle after
            // pop_back.
            const auto object = objects.back();
            objects.pop_back();
            if (object->GetComponent<Engine::Graphic>()) object->AddComponent<RebuildCounter>();
            for (const auto& child : object->GetChildren()) objects.push_back(child);
        }
    }
};

TEST_F(ControlPanelTest, EachControlShowsItsNodeAndHandsRealTouchesBack) {
    AddPanel("controls", std::string(PanelNodes), std::string(PanelObjects));
    OpenPanel("controls");
    std::vector<std::string> heard;
    // Each clone gets nodes of its own, found by the template's node name together with the
    // element's id. Writing to "rowLabel" of "b" therefore leaves the other rows alone.
    for (const char* id : {"a", "b", "c"}) {
        uiManager->CloneListElement(*panel, GetNode<UiDataStorageNodeList>("list"), id);
        panel->FindDataStorageNode<UiDataStorageNodeRawText>("rowLabel", id)->text.SetValue(fmt::format("Row {}", id));
        panel->FindDataStorageNode<UiDataStorageNodeButton>("rowButton", id)
            ->pressedAction.Connect([&heard, id] { heard.push_back(fmt::format("row {}", id)); })
            .Detach();
    }
    // These values are set before the actions are connected further down, so `heard` will hold
    // just what the touches cause.
    GetNode<UiDataStorageNodeButton>("buy")->pressEnabled.SetValue(false);
    GetNode<UiDataStorageNodeSwitch>("light")->state.SetValue(true);
    GetNode<UiDataStorageNodeToggle>("sound")->ticked.SetValue(true);
    Step(20);
    // The picture's rows count from the bottom.
    const Engine::PixelBuffer shown = Testing::TakeScreenshot("control_panel");
    // The middle of the screen is at 270, 480. Buy lies 130 to the left and 380 up, which gives a
    // middle of 140, 860 and a left edge at 40; x = 60 is on the button but clear of its centred
    // label.
    EXPECT_EQ(shown.GetPixel(60, 860), Rgba8(96, 96, 96, 255));     // the button, greyed out
    // The switch is centred at 400 and the knob, when on, 50 to the right of that, at 450. When
    // off it would be at 350.
    EXPECT_EQ(shown.GetPixel(450, 860), Rgba8(255, 208, 64, 255));  // the knob, slid on
    EXPECT_EQ(shown.GetPixel(140, 720), Rgba8(64, 192, 64, 255));   // the tick
    // The slider runs from 250 to 490, so its value of 0.25 fills it as far as 310: 280 lies in
    // the filled part and 360 in the rest.
    EXPECT_EQ(shown.GetPixel(280, 720), Rgba8(64, 128, 255, 255));  // the first quarter of the slider
    EXPECT_EQ(shown.GetPixel(360, 720), Rgba8(64, 64, 64, 255));    // and the rest
    // No name has been entered yet, so the entry shows its prompt, and the link shows its address
    // as its label.
    EXPECT_THAT(GetVisibleTexts(),
                testing::IsSupersetOf({"Your name?", "https://example.org/help", "Row a", "Row b", "Row c"}));

    GetNode<UiDataStorageNodeButton>("buy")->pressedAction.Connect([&] { heard.push_back("buy"); }).Detach();
    GetNode<UiDataStorageNodeSwitch>("light")->toggledAction.Connect([&] { heard.push_back("light"); }).Detach();
    GetNode<UiDataStorageNodeToggle>("sound")
        ->tickedAction.Connect([&](bool on) { heard.push_back(on ? "sound on" : "sound off"); })
        .Detach();
    GetNode<UiDataStorageNodeSlider>("volume")
        ->valueChangedAction.Connect([&](float value) { heard.push_back(fmt::format("volume {}", value)); })
        .Detach();
    GetNode<UiDataStorageNodeUrlButton>("help")->pressedAction.Connect([&] { heard.push_back("help"); }).Detach();

    Tap(Touch(150, 100));  // greyed out, so it does nothing
    // The same tap is repeated once the node allows presses. A single "buy" in the final list
    // shows that the first tap was ignored and not merely delayed.
    GetNode<UiDataStorageNodeButton>("buy")->pressEnabled.SetValue(true);
    Step();
    Tap(Touch(150, 100));
    Tap(Touch(400, 100));
    Tap(Touch(140, 240));
    // 430 is 180 units into the slider's 240, which gives the 0.75 expected below.
    Tap(Touch(430, 240));
    Tap(Touch(270, 380));
    // The tap on the entry has to open the keyboard exactly once. Without a request there would be
    // nothing to finish in the next line, hence the ASSERT.
    ASSERT_EQ(keyboard.requests.size(), 1u);
    keyboard.Finish(Platform::KeyboardStatus::Done, "Ann");
    Tap(Touch(270, 490));
    // Rows are 80 high with gaps of 10, and the first begins 70 below the middle of the screen.
    // The second is therefore centred 200 below it, at 680 from the top, which is row b.
    Tap(Touch(270, 680));
    Step();
    EXPECT_THAT(heard, ElementsAre("buy", "light", "sound off", "volume 0.75", "help", "row b"));
    // The name typed on the keyboard goes to the node that "displayText" points to, not into the
    // entry's own node.
    EXPECT_EQ(GetNode<UiDataStorageNodeRawText>("shown")->text.GetValue(), "Ann");
    // The light was switched on before the picture was taken, so its one tap has turned it off.
    EXPECT_FALSE(GetNode<UiDataStorageNodeSwitch>("light")->state.GetValue());
    Step(20);
    Testing::TakeScreenshot("control_panel_touched");
}

TEST_F(ControlPanelTest, AFrameInWhichNoValueChangesAllocatesNothingAndRebuildsNoMesh) {
    AddPanel("controls", std::string(PanelNodes), std::string(PanelObjects));
    OpenPanel("controls");
    for (const char* id : {"a", "b", "c"}) {
        uiManager->CloneListElement(*panel, GetNode<UiDataStorageNodeList>("list"), id);
    }
    GetNode<UiDataStorageNodeSwitch>("light")->state.SetValue(true);
    // Opening the panel, cloning rows and moving the knob all cause work of their own. These
    // frames let it finish before anything is measured.
    Step(30);
    CountRebuilds();
    // Attaching the counters can itself make the graphics rebuild, so that has to be over before
    // the count is set to zero.
    Step(2);
    RebuildCounter::rebuilds = 0;
    // Whatever runs between this line and the check below is counted, so nothing that allocates
    // may be added in between.
    const int before = Testing::allocationCount;
    // If the counting were not linked in, the count would stay at zero and the difference below
    // would pass without proving anything.
    ASSERT_GT(before, 0) << "the count works";
    Step(3);
    EXPECT_EQ(Testing::allocationCount - before, 0);
    EXPECT_EQ(RebuildCounter::rebuilds, 0);
}

}  // namespace
}  // namespace Quorbit::Ui
