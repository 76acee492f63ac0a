/*
 * Feeds touches, wheel turns and typed text to canvas controls loaded from JSON, then checks their
 * state, what they show and which signals they sent. LoadCanvas supplies the surroundings a
 * control needs: an input module, a raycaster and a group that can lock the whole canvas. A test
 * then finds its control by name, connects a listener, acts through the finger helpers or the
 * setters, and compares what the listener gathered. Input passed to a Queue function needs a Step
 * before its effect can be checked. Coordinates are screen positions whose y grows upwards.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/recycling_list.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/controls/toggle_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/input.h"
#include "engine/text/text.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The controls here are loaded without a position of their own, which puts their middle at this
// point; sideways offsets from it are offsets within the control.
const Base::Vec2 Centre(270, 480);

class ControlsTest : public Testing::EngineTest {
protected:
    // The argument is the inside of a JSON array, so it may hold several objects parted by commas.
    // The step at the end gives the new canvas a frame before anything is pressed or measured.
    void LoadCanvas(const std::string& children) {
        LoadObjects(R"([{ "name": "Events", "components": { "StandaloneInputModule": {} } },
            { "name": "Canvas", "components": { "GraphicRaycaster": {}, "CanvasGroup": {} }, "children": [)" +
                    children + "] }]");
        Step();
    }
};

TEST_F(ControlsTest, AButtonRunsItsWiredCallsAndListenersUnlessItIsLocked) {
    LoadCanvas(R"({ "name": "Go", "components": { "Image": {}, "Button": {
        "pressedColor": "#ff0000", "disabledColor": "#0000ff",
        "onClick": [{ "target": "Flag", "method": "SetActive", "argument": true }] } } },
        { "name": "Flag", "active": false })");
    const auto button = Find<Button>("Go");
    const auto tint = [&] { return button->GetTargetGraphic()->GetTint(); };
    int clicks = 0;
    const Base::Connection count = button->Clicked.Connect([&] { ++clicks; });

    // The button is locked in two ways in turn, first by its own flag and then by the group above
    // it. Both presses must leave Flag inactive, and the tint must be the disabled blue even
    // though the button's own flag is on again by then.
    button->SetInteractable(false);
    Press("Go");
    button->SetInteractable(true);
    Find<CanvasGroup>("Canvas")->SetInteractable(false);
    Press("Go");
    EXPECT_EQ(tint(), Base::Color::Blue);
    EXPECT_FALSE(Find("Flag")->IsActiveSelf());

    Find<CanvasGroup>("Canvas")->SetInteractable(true);
    // Red shows while the finger is down, before any click. The release runs the wired call and
    // the listener once each and leaves the button Selected, no longer Pressed.
    Press(Centre);
    EXPECT_EQ(tint(), Base::Color::Red);
    Release(Centre);
    EXPECT_EQ(button->GetSelectionState(), SelectionState::Selected);
    EXPECT_TRUE(Find("Flag")->IsActiveSelf());
    EXPECT_EQ(clicks, 1);

    // Switching the object off under a held finger drops the press: the release adds no click, so
    // the count stays at 1. It also drops the earlier selection, which is why the state is Normal
    // when the object returns.
    Press(Centre);
    Find("Go")->SetActive(false);
    Release(Centre);
    Find("Go")->SetActive(true);
    EXPECT_EQ(button->GetSelectionState(), SelectionState::Normal);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    LoadCanvas(R"({ "name": "Group", "components": { "RectTransform": {}, "ToggleGroup": {} }, "children": [
        { "name": "A", "components": { "Image": {}, "Toggle": { "group": "^", "isOn": true } } },
        { "name": "B", "components": { "RectTransform": { "at": [150, 0] }, "Image": {}, "Toggle": { "group": "^" } } }] })");
    std::vector<std::string> changes;
    // Detach leaves the listeners connected without a Connection variable to hold them. The name
    // is captured by value because the loop variable changes, while the list is shared so that the
    // order across both toggles can be seen.
    for (const char* name : {"A", "B"})
        Find<Toggle>(name)
            ->ValueChanged.Connect([&, name](bool on) { changes.push_back(fmt::format("{} {}", name, on)); })
            .Detach();

    // A is already on and its group doesn't allow switching off, so neither pressing it nor
    // setting it on again is a change, and nothing is reported.
    Press("A");
    Find<Toggle>("A")->SetIsOn(true);
    EXPECT_THAT(changes, IsEmpty());
    // Pressing B turns A off first and reports that before B's own change. B can then be turned
    // off with no other toggle taking over, because the group has just been told to allow it.
    Press("B");
    Find<ToggleGroup>("Group")->SetAllowSwitchOff(true);
    Find<Toggle>("B")->SetIsOn(false);
    EXPECT_THAT(changes, ElementsAre("A false", "B true", "B false"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndReportsOnlyChanges) {
    LoadCanvas(R"({ "name": "Volume", "components": { "RectTransform": { "size": [200, 40] }, "Image": {},
        "Slider": { "fillRect": "Fill", "maxValue": 10, "wholeNumbers": true, "direction": "RightToLeft" } },
        "children": [{ "name": "Fill", "components": { "RectTransform": { "anchor": "Fill", "insets": 0 } } }] })");
    const auto slider = Find<Slider>("Volume");
    std::vector<float> changes;
    const Base::Connection record = slider->ValueChanged.Connect([&](float value) { changes.push_back(value); });

    // The slider spans x 170 to 370 and runs from right to left. At x 313 the finger is 57 of 200
    // from the right end, which is 2.85 of 10 and rounds to 3. The fill is therefore 3/10 of 200,
    // or 60 wide.
    Press(Centre + Base::Vec2(43, 0));
    EXPECT_NEAR(Find<RectTransform>("Fill")->GetRect().width, 60, 0.01f);
    // The finger has left the slider but still holds it, so the value runs to its end at 10.
    // SetValue(99) is clamped to that same 10 and reports nothing; lowering the maximum to 4 pulls
    // the value down and does report.
    MoveTo({5, 5});
    Release({5, 5});
    slider->SetValue(99);
    slider->SetMaxValue(4);
    EXPECT_THAT(changes, ElementsAre(3, 10, 4));
}

TEST_F(ControlsTest, AnInputFieldTakesWhatSuitsItWhileItIsFocused) {
    LoadCanvas(R"({ "name": "Field", "components": { "Image": {},
        "InputField": { "textComponent": "Shown", "characterLimit": 6 } },
        "children": [{ "name": "Shown", "components": { "RichText": {} } }] })");
    const auto field = Find<InputField>("Field");
    int endings = 0;
    const Base::Connection count = field->EditingEnded.Connect([&](const std::string&) { ++endings; });

    using enum InputContentType;
    // Each row holds the type, the keys typed, the text kept and the text shown. In the first, the
    // backspace removes ö and the limit of 6 counts characters, not bytes: <b> takes three, äüß
    // the rest, and xyz is dropped. The tag appears as plain text although the component is a
    // RichText. A backspace in an empty field, as in the second row, does nothing.
    const std::tuple<InputContentType, const char*, const char*, const char*> cases[] = {
        {Standard, "<b>äö\büßxyz", "<b>äüß", "<b>äüß"},
        {IntegerNumber, "\b-1a-2.3", "-123", "-123"},
        {DecimalNumber, "1.2.3", "1.23", "1.23"},
        {EmailAddress, "a @b@c", "a@bc", "a@bc"},
        {Pin, "1x2", "12", "••"}};
    for (const auto& [type, typed, kept, shown] : cases) {
        // Emptied before the type changes, so that no row starts with text left by the one before
        // it.
        field->SetText("");
        field->SetContentType(type);
        Press("Field");
        EXPECT_TRUE(Service<Input>().IsTextEntryActive());
        // The line break ends the editing, so the 7 behind it must not reach the field even though
        // it arrives in the same batch of text.
        Service<Input>().QueueText(std::string(typed) + "\n7");
        Step();
        EXPECT_EQ(field->GetText(), kept);
        EXPECT_THAT(GetVisibleTexts(), ElementsAre(shown));
    }

    Press("Field");
    // Touching elsewhere ends the editing too. With the five line breaks of the loop that makes
    // six endings.
    Tap({5, 5});
    EXPECT_EQ(endings, 6);
    EXPECT_FALSE(Service<Input>().IsTextEntryActive());
}

class ScrollViewTest : public ControlsTest {
protected:
    /// A view 200 high on content 1000 high, showing its top.
    Handle<ScrollView> LoadView(const std::string& movement) {
        // The movement type is spliced into the JSON as it stands. The content hangs from the top
        // edge and is as wide as the view, so it has 1000 - 200 = 800 to travel vertically and
        // nothing sideways.
        LoadCanvas(R"({ "name": "View", "components": { "RectTransform": { "size": 200 }, "Image": {},
            "ScrollView": { "content": "Content", "movementType": ")" +
                   movement + R"(" } }, "children": [
            { "name": "Content", "components": { "RectTransform": { "anchor": "TopEdge", "size": [0, 1000] } } }] })");
        return Find<ScrollView>("View");
    }

    // y is 0 with the top of the content showing and 800 with its bottom showing. Values outside
    // that range mean that the content is stretched past an end.
    Base::Vec2 GetOffset() const { return Find<RectTransform>("Content")->GetAnchoredPosition(); }
};

TEST_F(ScrollViewTest, FollowsTheFingerThenCoastsToRest) {
    const auto view = LoadView("Elastic");
    EXPECT_FLOAT_EQ(view->GetVerticalNormalizedPosition(), 1);
    // The sideways 50 is ignored because the content has no room to move that way. The tolerance
    // on y leaves room for the distance lost before a drag begins. A speed of 300 is the 100
    // travelled in a third of a second, which fits 20 steps of a sixtieth.
    Drag(Centre, Centre + Base::Vec2(50, 100), 20);
    EXPECT_EQ(GetOffset().x, 0);
    EXPECT_NEAR(GetOffset().y, 95, 10);
    EXPECT_NEAR(view->GetVelocity().y, 300, 30);

    StepSeconds(4);
    EXPECT_NEAR(GetOffset().y, 240, 20);
    // Counting starts after the coasting has ended, so the ten steps below must add nothing to the
    // one change made here. A position of 0.25 is measured from the bottom: (1 - 0.25) * 800 =
    // 600.
    int changes = 0;
    const Base::Connection count = view->ValueChanged.Connect([&](Base::Vec2) { ++changes; });
    view->SetVerticalNormalizedPosition(0.25f);
    Step(10);
    EXPECT_NEAR(GetOffset().y, 600, 0.01f);
    EXPECT_EQ(changes, 1);
}

TEST_F(ScrollViewTest, StretchesPastAnEndAndSpringsBackEvenWhileTimeStandsStill) {
    const auto view = LoadView("Elastic");
    Time::SetTimeScale(0);
    // The finger pulls 400 past the top, but the content must lag behind: beyond 1.05 means more
    // than 40 past the end, yet it stays short of 200. With the time scale at 0, the spring back
    // can't depend on scaled time.
    Drag(Centre, Centre - Base::Vec2(0, 400));
    EXPECT_GT(view->GetVerticalNormalizedPosition(), 1.05f);
    EXPECT_GT(GetOffset().y, -200);

    StepSeconds(2);
    EXPECT_NEAR(GetOffset().y, 0, 0.011f);
    EXPECT_EQ(view->GetVelocity(), Base::Vec2(0));
}

TEST_F(ScrollViewTest, AClampedViewStopsAtItsEndsAndTheWheelMovesIt) {
    const auto view = LoadView("Clamped");
    // At 9000 a second the content would travel 4500 in half a second. It must stop at 800 and
    // lose its speed there, not keep pushing against the end.
    view->SetVelocity({0, 9000});
    StepSeconds(0.5);
    EXPECT_NEAR(GetOffset().y, 800, 0.011f);
    EXPECT_EQ(view->GetVelocity(), Base::Vec2(0));

    // Two notches towards the top move the content back by 160, from 800 to 640.
    Service<Input>().QueueWheelTurn({Centre, {0, 2}});
    Step(2);
    EXPECT_NEAR(GetOffset().y, 640, 0.011f);
}

// Checks the agreement between the list and its cells: a cell must be cleared before it is given
// another row. An empty row means that the cell is free.
class RowCell : public Component, public IRecycledCell {
public:
    void ScrollCellIndex(int index) override {
        EXPECT_FALSE(row) << "Given a row without having been cleared";
        row = index;
        GetComponent<Text>()->SetText(std::to_string(index));
    }
    void CellCleared() override { row.reset(); }

    std::optional<int> row;
};

TEST_F(ControlsTest, ARecyclingListShowsAnyRowsWithAHandfulOfCells) {
    // The type must be known by name before the cell template that mentions it is read.
    Base::GetTypes().Add<RowCell>("RowCell");
    AddContent("row",
               R"({ "name": "Row", "components": { "RectTransform": { "size": 40 }, "Text": {}, "RowCell": {} } })");
    LoadCanvas(R"({ "name": "List", "components": { "RectTransform": { "size": [200, 150] }, "Mask": {},
        "RecyclingList": { "content": "Rows", "cellTemplate": "@row", "totalCount": 1000, "spacing": 10 } },
        "children": [{ "name": "Rows", "components": { "RectTransform": { "anchor": "TopEdge", "size": 0 } } }] })");
    const auto list = Find<RecyclingList>("List");
    // Rows are 40 high with gaps of 10, so they start at 0, 50 and 100; the fourth would start at
    // 150, just where the view ends.
    EXPECT_THAT(GetVisibleTexts(), ElementsAre("0", "1", "2"));

    list->SetVelocity({0, 3000});
    StepSeconds(1);
    list->SetVerticalNormalizedPosition(0);
    Step();
    // Reused cells needn't be children in the order of their rows, so the order is left open. At
    // most four cells are needed, since a view of 150 between two stops can touch four rows, for
    // instance 0 to 3 at an offset of 20.
    EXPECT_THAT(GetVisibleTexts(), testing::UnorderedElementsAre("997", "998", "999"));
    EXPECT_LE(Find("Rows")->GetChildCount(), 4);

    // Switching the list off must clear its cells. They are inactive along with it, so the search
    // has to include inactive objects to find them.
    Find("List")->SetActive(false);
    for (const auto& cell : list->GetComponentsInChildren<RowCell>(Inactive::Include)) EXPECT_FALSE(cell->row);
    Find("List")->SetActive(true);
    // The list still stands at its far end when 998 rows vanish. It has to find its way back to
    // the two that remain, which need less height than the view has.
    list->SetTotalCount(2);
    StepSeconds(3);
    EXPECT_THAT(GetVisibleTexts(), testing::UnorderedElementsAre("0", "1"));
}

}  // namespace
}  // namespace Engine
