/*
 * Presses, toggles, types into and taps the input nodes directly, without real pointer input, and
 * checks which handlers hear of it and in what order. Handlers append words to one string, and
 * taking that string empties it, so each comparison covers what happened since the last. Several
 * nodes fall back to a notification on the bus when no handler is connected, and the tests cover
 * both routes. Each press in one frame may count or not, depending on the button's singleTouch
 * setting.
 */
#include "engine/canvas/events/pointer_event_data.h"
#include "framework/data/audio/audio_notifications.h"
#include "support/ui/ui_test.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/input/ui_data_storage_node_canvas_group.h"
#include "ui/model/nodes/input/ui_data_storage_node_scroll_view.h"
#include "ui/model/nodes/input/ui_data_storage_node_switch.h"
#include "ui/model/nodes/input/ui_data_storage_node_text_entry_button.h"
#include "ui/model/nodes/input/ui_data_storage_node_toggle.h"
#include "ui/model/nodes/input/ui_data_storage_node_url_button.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/nodes/ui_data_storage_node_cell.h"
#include "ui/model/nodes/ui_data_storage_node_list.h"
#include "ui/model/ui_notifications.h"
#include "ui/widgets/input/standalone_input_module_extended.h"

namespace Quorbit::Ui {

namespace {

class InputNodeTest : public Testing::UiTest {
protected:
    /// A handler that notes a word.
    auto Note(const char* word) {
        // Takes any arguments, so the same handler fits events and notifications of different
        // shapes. It keeps the pointer to the word, which must therefore be a literal or live as
        // long as the connection.
        return [this, word](const auto&...) { heard += fmt::format("{} ", word); };
    }
    void Hear(auto& event, const char* word) { event.Connect(Note(word)).Detach(); }
    std::string TakeHeard() { return std::exchange(heard, {}); }

    std::string heard;
};

TEST_F(InputNodeTest, AClickSoundsAndThenGoesToItsHandlersOrElseTheBus) {
    // With singleTouch off, this test can press repeatedly without stepping a frame in between.
    LoadPanel(R"({ "yes": { "type": "UiDataStorageNodeAudioClip" },
                   "button": { "type": "UiDataStorageNodeButton", "singleTouch": false, "yesAudio": "#yes",
                               "hapticMode": "HeavyImpact" } })");
    const auto button = GetNode<UiDataStorageNodeButton>("button");
    uiManager->Listen<NotificationPlayAudioClip>(uiManager.Get(), Note("audio"));
    uiManager->Listen<UiButtonNotification>(uiManager.Get(), Note("bus"));
    Hear(uiManager->SoundHasTriggered, "sound");

    button->OnPressed();
    EXPECT_EQ(TakeHeard(), "audio sound bus ");
    EXPECT_EQ(vibrator.TakeCalls().size(), 1u);

    // One connected handler is enough to keep the press off the bus, while the sound still comes
    // first.
    Hear(button->pressedActionWithData, "data");
    button->OnPressed();
    EXPECT_EQ(TakeHeard(), "audio sound data ");

    button->ClearAllActions();
    Hear(button->pressedActionShared, "shared");
    Hear(button->pressedAction, "plain");
    button->OnPressed();
    // The plain action runs before the shared one, although it was connected after it.
    EXPECT_EQ(TakeHeard(), "audio sound plain shared ");

    const Engine::PointerEventData pointer;
    Hear(button->pressedDownActionWithData, "down");
    button->ClearAllActions();
    button->OnPressedDown();
    button->OnPressedDown(&pointer);
    // Two presses give one word, because the call without event data does not reach a handler that
    // expects data. The handler also outlives ClearAllActions, which drops the click actions but
    // not this one.
    EXPECT_EQ(TakeHeard(), "down ");
}

TEST_F(InputNodeTest, OneClickCountsInAFrameAndItsErrorsStayWithIt) {
    LoadPanel(R"({ "a": { "type": "UiDataStorageNodeButton" }, "b": { "type": "UiDataStorageNodeButton" } })");
    const auto a = GetNode<UiDataStorageNodeButton>("a");
    const auto b = GetNode<UiDataStorageNodeButton>("b");
    a->pressedAction.Connect([] { throw Base::Error("broken"); }).Detach();
    Hear(a->pressedActionShared, "a");
    Hear(b->pressedAction, "b");

    a->OnPressed();
    b->OnPressed();
    // The exception ends the click for a's later handlers and is recorded instead of reaching the
    // caller. The click still uses up the frame, so b stays silent too.
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));

    Step();
    // The panel closes from inside the button's own click, so the button has to finish the press
    // while its panel goes away.
    b->pressedAction.Connect([this] { panel->Close(); }).Detach();
    b->OnPressed();
    EXPECT_EQ(TakeHeard(), "b ");
}

TEST_F(InputNodeTest, SwitchesFlipAndUnheardTogglesGoToTheBus) {
    LoadPanel(R"({ "switch": { "type": "UiDataStorageNodeSwitch", "defaultState": true },
                   "toggle": { "type": "UiDataStorageNodeToggle" } })");
    const auto flip = GetNode<UiDataStorageNodeSwitch>("switch");
    // The state has already flipped when the action is raised, so the first press from a default
    // of true reads "off".
    flip->toggledAction.Connect([&] { heard += flip->state.GetValue() ? "on " : "off "; }).Detach();
    flip->OnPressed();
    flip->OnPressed();
    EXPECT_EQ(TakeHeard(), "off on ");

    const auto toggle = GetNode<UiDataStorageNodeToggle>("toggle");
    uiManager->Listen<UiToggleNotification>(uiManager.Get(), Note("bus"));
    // No handler is connected yet, so this change goes to the bus. The next one goes to the
    // handler alone.
    toggle->OnTickedChanged(false);
    Hear(toggle->tickedAction, "ticked");
    toggle->OnTickedChanged(true);
    EXPECT_EQ(TakeHeard(), "bus ticked ");
    EXPECT_TRUE(toggle->ticked.GetValue());
}

TEST_F(InputNodeTest, ATextEntryShowsItsPromptWhileEmptyAlsoInARow) {
    uiManager->texts["loc_prompt"] = "Name?";
    LoadPanel(R"({
        "entry": { "type": "UiDataStorageNodeTextEntryButton", "unsetText": "#prompt", "displayText": "#shown" },
        "prompt": { "type": "UiDataStorageNodeLocalisationValue", "value": "loc_prompt" },
        "shown": { "type": "UiDataStorageNodeRawText" },
        "row": { "type": "UiDataStorageNodeCell", "components": ["#entry", "#shown"] },
        "list": { "type": "UiDataStorageNodeList", "element": "#row" } })");
    const auto entry = GetNode<UiDataStorageNodeTextEntryButton>("entry");
    const auto shown = GetNode<UiDataStorageNodeRawText>("shown");
    entry->changedActionWithValue.Connect([this](const std::string& text) { heard += text + ";"; }).Detach();
    EXPECT_EQ(shown->text.GetValue(), "Name?");

    entry->OnChanged("Ada");
    // The row is cloned after "Ada" was entered, yet its own entry starts empty and shows the
    // prompt. Typing in the template must not leak into its copies.
    const auto row = uiManager->CloneListElement<UiDataStorageNodeCell>(*panel, GetNode<UiDataStorageNodeList>("list"));
    EXPECT_EQ(shown->text.GetValue(), "Ada");
    EXPECT_EQ(row->FindNode(shown)->text.GetValue(), "Name?");

    entry->OnChanged("");
    EXPECT_EQ(shown->text.GetValue(), "Name?");
    // The second semicolon follows the empty text, so clearing the entry is announced like any
    // other change.
    EXPECT_EQ(heard, "Ada;;");
}

TEST_F(InputNodeTest, ALinkDescribesItselfAndOpensOnlyWhenAskedTo) {
    LoadPanel(R"({
        "label": { "type": "UiDataStorageNodeLocalisationValue", "value": "Visit {title} at {url}{other}" },
        "link": { "type": "UiDataStorageNodeUrlButton", "url": "x", "displayText": "#label", "openUrl": true },
        "bare": { "type": "UiDataStorageNodeUrlButton", "url": "y" } })");
    // With no title given, {title} falls back to the URL, and a placeholder that the node does not
    // know stays as written.
    EXPECT_EQ(GetNode<UiDataStorageNodeUrlButton>("link")->GetFormattedText(), "Visit x at x{other}");
    EXPECT_EQ(GetNode<UiDataStorageNodeUrlButton>("bare")->GetFormattedText(), "y");

    GetNode<UiDataStorageNodeUrlButton>("link")->OnPressed();
    GetNode<UiDataStorageNodeUrlButton>("bare")->OnPressed();
    EXPECT_THAT(urlOpener.opened, testing::ElementsAre("x"));
}

TEST_F(InputNodeTest, ACanvasGroupPassesOnWhatItsPopulatorsSayOfATap) {
    LoadPanel(R"({ "group": { "type": "UiDataStorageNodeCanvasGroup" } })");
    const auto group = GetNode<UiDataStorageNodeCanvasGroup>("group");
    const auto& taps = uiManager->GetInputModule()->validTapOnUiObjectEvent;
    // With no populator connected there is nobody to say yes, so the answer is false.
    EXPECT_FALSE(group->CheckValidUiTapOnChild({}));

    for (const bool hit : {true, false}) {
        group->processValidUiTapAction.Connect([hit](const auto&, const auto& answer) { answer(hit); }).Detach();
    }
    group->validUiTapAction.Connect([this](bool hit, const auto&) { heard += hit ? "in " : "out "; }).Detach();
    // One handler answers true and the later one false. A single hit is enough.
    EXPECT_TRUE(group->CheckValidUiTapOnChild({}));
    taps.Raise({});
    panel->Close();
    // The module's event outlives the panel, so closing must disconnect the group. Only the tap
    // before Close adds words, one for each answer.
    taps.Raise({});
    EXPECT_EQ(heard, "in out ");
}

TEST_F(InputNodeTest, APageSnapAnnouncesOnlyWhatIsNew) {
    LoadPanel(R"({ "snap": { "type": "UiDataStorageNodeScrollViewPageSnap" } })");
    const auto snap = GetNode<UiDataStorageNodeScrollViewPageSnap>("snap");
    Hear(snap->InstanceHasRegistered, "new");
    Hear(snap->InstancePageHasChanged, "page");
    Hear(snap->InstancePageCountHasChanged, "count");
    Hear(snap->InstancePriorityPageHasChanged, "priority");

    snap->RegisterInstance("", 1, 1, 1);
    snap->RegisterInstance("a", 2, 5, 0);
    snap->RegisterInstance("a", 2, 5, 3);
    // The empty identifier is ignored. The first call for "a" gives "new page count", and the
    // second differs only in its last number, 0 to 3, so it adds just "priority".
    EXPECT_EQ(TakeHeard(), "new page count priority ");
    EXPECT_EQ(snap->GetFirstInstancePriorityPage(), 3);

    // Removes the instance while its page change is still being announced. RegisterInstance must
    // cope with losing the entry that it is working on, and afterwards there is no first instance
    // to ask for.
    snap->instancePageChanged.Connect([&](const std::string& id) { snap->UnregisterInstance(id); }).Detach();
    snap->RegisterInstance("a", 0, 9, 9);
    EXPECT_THROW(snap->GetFirstInstancePage(), Base::InvalidOperationError);
}

}  // namespace

}  // namespace Quorbit::Ui
