/*
 * Loads small JSON panels that bind control widgets to data nodes, drives them with simulated
 * touches and text, and checks what travels each way. Input passes from the widget through its
 * populator to an action on the node, while values written to a node's slots pass back to the
 * widget. Listeners are connected after the panel is loaded, so they record only what the test
 * itself causes. Some slot writes show at once; where the effect belongs to the frame, the test
 * steps before it checks.
 */
#include "ui/populators/controls/control_populators.h"

#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/screen.h"
#include "support/ui/ui_test.h"
#include "ui/model/nodes/input/ui_data_storage_node_switch.h"
#include "ui/populators/buttons/ui_button_populator.h"
#include "ui/populators/buttons/ui_switch_populator.h"

namespace Quorbit::Ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ControlPopulatorTest : public Testing::UiTest {
protected:
    // No panel here gives its top-level widget an anchored position, so that widget sits in the
    // middle of the screen and a touch at this point lands on it.
    static Base::Vec2 Centre() { return Engine::Service<Engine::Screen>().GetSize() * 0.5f; }

    /// Both fingers go down in one frame, and come up in the next.
    void TapTwiceAtOnce(Base::Vec2 position) {
        auto& input = Engine::Service<Engine::Input>();
        // The phase is the outer loop so that both fingers are down before either comes up. With
        // the loops swapped, finger 0 would finish its tap before finger 1 began.
        for (const auto phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended}) {
            input.QueueTouch(0, phase, position);
            input.QueueTouch(1, phase, position);
        }
        // Nothing is played until all four touches are queued; playing inside the loop would
        // spread the two clicks over different frames.
        PlayInput();
    }
};

TEST_F(ControlPopulatorTest, ASwitchFlipsOnceForAFrameOfClicksAndSlidesAtConstantSpeed) {
    LoadPanel(R"({ "light": { "type": "UiDataStorageNodeSwitch" } })",
              R"([{ "name": "Light", "components": { "Image": {}, "Button": {},
                      "UiSwitchPopulator": { "node": "#light", "button": ".", "slider": "Knob",
                                             "sliderOffset": [1, 0] } },
                    "children": [{ "name": "Knob", "components": {
                        "RectTransform": { "anchoredPosition": [-20, 0], "sizeDelta": [40, 40] }, "Image": {} } }] }])");
    const auto node = GetNode<UiDataStorageNodeSwitch>("light");
    int toggles = 0;
    node->toggledAction.Connect([&] { ++toggles; }).Detach();
    const auto knob = Find<Engine::RectTransform>("Knob");

    // Two clicks reach the button in one frame. If each were acted on, the switch would flip twice
    // and end where it began, so a count of one and a state of true show that they are merged.
    TapTwiceAtOnce(Centre());
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(node->state.GetValue());
    // A fifteenth of the travel in each frame, so that it takes a quarter of a second.
    EXPECT_EQ(knob->GetAnchoredPosition().x, -20.0f);
    // The knob travels 40 units, from -20 to 20, at 40 / 15 or about 2.67 a frame. Fourteen frames
    // cover 37.33 and leave it at 17.33, one frame short of the end.
    Step(14);
    EXPECT_NEAR(knob->GetAnchoredPosition().x, 20.0f - 40.0f / 15, 1e-3f);
    Step();
    EXPECT_NEAR(knob->GetAnchoredPosition().x, 20.0f, 1e-3f);

    // One that cannot be pressed forgets the click, rather than acting on it later.
    node->pressEnabled.SetValue(false);
    Step();
    Tap(Centre());
    node->pressEnabled.SetValue(true);
    // Two more frames give a click that had been kept the chance to surface after pressing is
    // allowed again.
    Step(2);
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(node->state.GetValue());
}

TEST_F(ControlPopulatorTest, AToggleReportsTapsAndTheChangesThatGameCodeMakesAlike) {
    LoadPanel(R"({ "sound": { "type": "UiDataStorageNodeToggle" } })",
              R"([{ "name": "Sound", "components": { "Image": {}, "Toggle": { "isOn": true },
                      "UiTogglePopulator": { "node": "#sound", "toggle": ".", "toggleOnGameObject": "Tick" } },
                    "children": [{ "name": "Tick", "components": { "RectTransform": {} } }] }])");
    const auto node = GetNode<UiDataStorageNodeToggle>("sound");
    std::vector<bool> ticks;
    node->tickedAction.Connect([&](bool ticked) { ticks.push_back(ticked); }).Detach();
    // The node sets no value of its own, so the toggle's designed "isOn" decides that the tick
    // shows before any input.
    EXPECT_TRUE(Find("Tick")->IsActiveSelf());

    Tap(Centre());
    EXPECT_THAT(ticks, ElementsAre(false));
    EXPECT_FALSE(node->ticked.GetValue());
    EXPECT_FALSE(Find("Tick")->IsActiveSelf());

    // A write by game code takes the same path as a tap: after a frame the toggle, its tick object
    // and the listener have all followed.
    node->ticked.SetValue(true);
    Step();
    EXPECT_THAT(ticks, ElementsAre(false, true));
    EXPECT_TRUE(Find<Engine::Toggle>("Sound")->IsOn());
    EXPECT_TRUE(Find("Tick")->IsActiveSelf());
}

TEST_F(ControlPopulatorTest, ASliderTakesItsRangeOnceAndItsValueEveryFrame) {
    LoadPanel(R"({ "volume": { "type": "UiDataStorageNodeSlider", "minimumValue": 0, "maximumValue": 10 } })",
              R"([{ "name": "Volume", "components": { "RectTransform": { "sizeDelta": [200, 40] }, "Image": {},
                      "Slider": { "maxValue": 1 }, "UiSliderPopulator": { "node": "#volume", "slider": "." } } }])");
    const auto node = GetNode<UiDataStorageNodeSlider>("volume");
    const auto slider = Find<Engine::Slider>("Volume");
    std::vector<float> changes;
    node->valueChangedAction.Connect([&](float value) { changes.push_back(value); }).Detach();
    // The design gives the slider a maximum of 1, and the node's 10 has replaced it by the time
    // the panel is loaded.
    EXPECT_EQ(slider->GetMaxValue(), 10.0f);

    // A touch at three quarters of the track.
    Tap(Centre() + Base::Vec2(50, 0));
    // The track is 200 wide, so 50 right of the centre is 150 from its left end: 150 / 200 of the
    // range 0 to 10 is 7.5.
    EXPECT_THAT(changes, ElementsAre(7.5f));
    EXPECT_EQ(node->value.GetValue(), 7.5f);

    node->maximumValue.SetValue(5);
    node->value.SetValue(2);
    Step();
    // The new maximum of 5 is ignored because the range was taken at loading, while the value of 2
    // written beside it arrives with the next frame.
    EXPECT_EQ(slider->GetMaxValue(), 10.0f);
    EXPECT_EQ(slider->GetValue(), 2.0f);
}

TEST_F(ControlPopulatorTest, ADraggableButtonReportsTheLastDragOfAFrameAndDropsThoseItCannotTake) {
    LoadPanel(R"({ "map": { "type": "UiDataStorageNodeDraggableButton" } })",
              R"([{ "name": "Map", "components": { "RectTransform": { "sizeDelta": [300, 300] }, "Image": {},
                      "Button": {}, "UiButtonDraggablePopulator": { "node": "#map", "button": "." } } }])");
    const auto node = GetNode<UiDataStorageNodeDraggableButton>("map");
    std::vector<float> drags;
    node->dragAction
        .Connect([&](UiDataStorageNodeInteractable::PointerData data) {
            // Positions are stored relative to the centre so that the expected numbers don't
            // depend on the screen size. A report without pointer data would show up as -1.
            drags.push_back(data ? data->position.x - Centre().x : -1);
        })
        .Detach();

    Press(Centre());
    MoveTo(Centre() + Base::Vec2(30, 0));
    MoveTo(Centre() + Base::Vec2(60, 0));
    // Each move is reported separately, and the press alone reports nothing.
    EXPECT_THAT(drags, ElementsAre(30.0f, 60.0f));

    node->pressEnabled.SetValue(false);
    Step();
    // This move comes while pressing is disabled. It must not be reported then, nor after the node
    // is enabled again, nor by the release at the same place.
    MoveTo(Centre() + Base::Vec2(90, 0));
    node->pressEnabled.SetValue(true);
    Step(2);
    Release(Centre() + Base::Vec2(90, 0));
    EXPECT_THAT(drags, ElementsAre(30.0f, 60.0f));
}

TEST_F(ControlPopulatorTest, AnAntiButtonReportsPressesBesideItsWidgetOnly) {
    LoadPanel(R"({ "outside": { "type": "UiDataStorageNodeAntiButton" } })",
              R"([{ "name": "Popup", "components": { "Image": {}, "AntiButton": {},
                      "UiAntiButtonPopulator": { "node": "#outside", "antiButton": "." } } }])");
    const auto node = GetNode<UiDataStorageNodeAntiButton>("outside");
    std::vector<std::string> reports;
    node->pressedDownAction.Connect([&] { reports.push_back("down"); }).Detach();
    node->pressedUpAction.Connect([&] { reports.push_back("up"); }).Detach();
    Tap(Centre());
    EXPECT_THAT(reports, IsEmpty());
    // This point is near a corner of the screen, clear of the popup in the middle, so both halves
    // of the tap are reported, down before up.
    Tap({10, 10});
    EXPECT_THAT(reports, ElementsAre("down", "up"));
}

TEST_F(ControlPopulatorTest, AnInputFieldShowsItsNodeAndReportsEditsWithoutStoringThem) {
    LoadPanel(R"({ "name": { "type": "UiDataStorageNodeInput", "characterLimitValue": 4 } })",
              R"([{ "name": "Name", "components": { "RectTransform": { "sizeDelta": [300, 60] }, "Image": {},
                      "InputField": { "textComponent": "Text", "text": "Ann" },
                      "UiInputPopulator": { "node": "#name", "inputField": "." } },
                    "children": [{ "name": "Text", "components": { "Text": {} } }] }])");
    const auto node = GetNode<UiDataStorageNodeInput>("name");
    const auto field = Find<Engine::InputField>("Name");
    std::vector<std::string> changes;
    std::vector<std::string> completions;
    node->StringValueHasChanged.Connect([&](const std::string& text) { changes.push_back(text); }).Detach();
    node->InputHasCompleted.Connect([&](const std::string& text) { completions.push_back(text); }).Detach();
    // The node has no string of its own, so the designed text stays, while its character limit of
    // 4 is applied to the field.
    EXPECT_EQ(field->GetText(), "Ann");
    EXPECT_EQ(field->GetCharacterLimit(), 4);

    node->stringValue.SetValue("Bo");
    EXPECT_EQ(field->GetText(), "Bo");
    EXPECT_THAT(changes, ElementsAre("Bo"));

    // A request for the focus is taken at the next change of an observed slot.
    node->Select();
    Step();
    // Asking for the focus changes no observed slot, so a frame alone does not grant it; the write
    // to canEdit below does.
    EXPECT_FALSE(field->IsFocused());
    node->canEdit.SetValue(true);
    Step();
    EXPECT_TRUE(field->IsFocused());
    Engine::Service<Engine::Input>().QueueText("bby");
    PlayInput();
    // The limit of 4 cuts the typing short: "Bo" takes "b" and "b" to become "Bobb", and the "y"
    // is dropped.
    EXPECT_EQ(field->GetText(), "Bobb");
    // A tap away from the field ends the edit, which is what raises the completion.
    Tap({10, 10});
    EXPECT_THAT(changes, ElementsAre("Bo", "Bob", "Bobb"));
    EXPECT_THAT(completions, ElementsAre("Bobb"));
    // Edits are only reported. The node keeps "Bo" until game code writes the new text back
    // itself.
    EXPECT_EQ(node->stringValue.GetValue(), "Bo");

    node->canEdit.SetValue(false);
    EXPECT_FALSE(field->GetInteractable());
}

}  // namespace
}  // namespace Quorbit::Ui
