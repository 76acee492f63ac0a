/*
 * Sends touches and key presses to buttons bound to UiDataStorageNodeButton nodes and checks which
 * of down, up, pressed and held the nodes report, and in what order. LoadButtons builds the panel
 * and connects a recorder to each node; TakeReports hands over the record and empties it, so each
 * expectation covers just what came since the last one. The tests cover holds, disabled nodes,
 * second fingers, swipes, the back key, handlers that change the scene, and the looks of a button.
 */
#include <fstream>

#include "base/text.h"
#include "engine/canvas/image.h"
#include "engine/core/machine/screen.h"
#include "support/base/paths.h"
#include "support/ui/ui_test.h"
#include "ui/populators/buttons/ui_button_populator.h"

namespace Quorbit::Ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Buttons of 100 units, each bound to a node of the same name in lower case, that record what their nodes report.
class ButtonPopulatorTest : public Testing::UiTest {
protected:
    // The two field strings are pasted behind other JSON fields, so each must be empty or begin
    // with a comma. `at` is an offset from the middle of the screen, as At() expects.
    struct Button {
        std::string name;
        Base::Vec2 at;
        std::string nodeFields;
        std::string populatorFields;
    };

    /// `more` is laid out after the buttons, and so drawn over them.
    void LoadButtons(const std::vector<Button>& buttons, const std::string& more = "") {
        std::string nodes;
        std::string objects;
        for (const Button& button : buttons) {
            const std::string id = Base::ToLower(button.name);
            // The doubled braces are how fmt writes a single brace. The first placeholder puts a
            // comma before each entry but the first.
            nodes += fmt::format(R"({}"{}": {{ "type": "UiDataStorageNodeButton" {} }})", nodes.empty() ? "" : ",", id,
                                 button.nodeFields);
            objects += fmt::format(
                R"({}{{ "name": "{}", "components": {{ "RectTransform": {{ "anchoredPosition": [{}, {}] }},
                    "Image": {{}}, "Button": {{ "transition": "None" }},
                    "UiButtonPopulator": {{ "node": "#{}", "button": "." {} }} }} }})",
                objects.empty() ? "" : ",", button.name, button.at.x, button.at.y, id, button.populatorFields);
        }
        // Nothing is put between the buttons and `more`, so `more` must bring its own leading
        // comma.
        LoadPanel("{" + nodes + "}", "[" + objects + more + "]");
        for (const Button& button : buttons) {
            const std::string id = Base::ToLower(button.name);
            const auto node = GetNode<UiDataStorageNodeButton>(id);
            // The recorder accepts whatever arguments an event passes, so one lambda fits all four
            // events. It copies `id`, a local of the loop that is gone by the time the event
            // fires.
            const auto record = [this, id](const char* what) {
                return [this, id, what](auto&&...) { reports.push_back(id + " " + what); };
            };
            node->pressedDownAction.Connect(record("down")).Detach();
            node->pressedUpAction.Connect(record("up")).Detach();
            node->pressedAction.Connect(record("pressed")).Detach();
            node->heldAction.Connect(record("held")).Detach();
        }
    }

    /// From the middle of the screen.
    static Base::Vec2 At(Base::Vec2 offset) { return Engine::Service<Engine::Screen>().GetSize() * 0.5f + offset; }

    std::vector<std::string> TakeReports() { return std::exchange(reports, {}); }

    std::vector<std::string> reports;
};

TEST_F(ButtonPopulatorTest, APressHeldForTheHoldDurationReportsHeldInsteadOfPressed) {
    LoadButtons({{"Short", {-150, 0}, "", R"(, "holdDownDuration": 0.5)"},
                 {"Long", {0, 0}, "", R"(, "holdDownDuration": 0.5)"},
                 {"Never", {150, 0}}});
    Tap(At({-150, 0}));
    EXPECT_THAT(TakeReports(), ElementsAre("short down", "short up", "short pressed"));

    Press(At({0, 0}));
    // The press lasts 1 s against a hold of 0.5 s, so "held" comes while the finger is still down.
    // The release then adds "up", but no longer "pressed".
    StepSeconds(1);
    Release(At({0, 0}));
    EXPECT_THAT(TakeReports(), ElementsAre("long down", "long held", "long up"));

    // Without a hold duration a press is never held.
    Press(At({150, 0}));
    StepSeconds(1);
    Release(At({150, 0}));
    EXPECT_THAT(TakeReports(), ElementsAre("never down", "never up", "never pressed"));

    // The node's slot takes over from the designed duration.
    GetNode<UiDataStorageNodeButton>("never")->holdDuration.SetValue(0.25f);
    Press(At({150, 0}));
    // The press lasts 0.5 s, twice the 0.25 s in the node's slot, although this populator was
    // loaded with no hold duration at all.
    StepSeconds(0.5);
    Release(At({150, 0}));
    EXPECT_THAT(TakeReports(), ElementsAre("never down", "never held", "never up"));
}

TEST_F(ButtonPopulatorTest, TouchesWhileTheButtonCannotBePressedAreThrownAwayAndEndTheHold) {
    LoadButtons({{"Buy", {0, 0}, "", R"(, "holdDownDuration": 0.5)"}});
    const auto node = GetNode<UiDataStorageNodeButton>("buy");
    node->pressEnabled.SetValue(false);
    Step();
    Tap(At({0, 0}));
    node->pressEnabled.SetValue(true);
    // If the tap had been kept instead of thrown away, these frames would deliver it now that the
    // button can be pressed again.
    Step(2);
    EXPECT_THAT(TakeReports(), IsEmpty());

    // Pressed while it could be, and released while it could not: the press is over, and never becomes a hold.
    Press(At({0, 0}));
    node->pressEnabled.SetValue(false);
    Release(At({0, 0}));
    node->pressEnabled.SetValue(true);
    // The button can be pressed again and the second is longer than the 0.5 s hold, so a timer
    // that the release had left running would now report "held".
    StepSeconds(1);
    EXPECT_THAT(TakeReports(), ElementsAre("buy down"));
    EXPECT_FALSE(Find<UiButtonPopulator>("Buy")->IsTimingPress());
}

TEST_F(ButtonPopulatorTest, ASecondFingerCancelsThePressUntilEveryFingerHasLeft) {
    LoadButtons({{"Buy", {0, 0}, "", R"(, "holdDownDuration": 0.5, "multiTouchCancelsButtonInteraction": true)"}});
    Press(At({0, 0}), 0);
    // The second finger lands near the corner of the screen, far from the button. It cancels the
    // press all the same, so the first finger's release gives neither "up" nor "pressed".
    Press({5, 5}, 1);
    Release(At({0, 0}), 0);
    // The cancelled release ends the press, so no hold comes later.
    StepSeconds(1);
    EXPECT_THAT(TakeReports(), ElementsAre("buy down"));
    Release({5, 5}, 1);

    // Both fingers have left, so the cancelling is over and a plain tap gives its full set of
    // reports.
    Tap(At({0, 0}));
    EXPECT_THAT(TakeReports(), ElementsAre("buy down", "buy up", "buy pressed"));
}

// "up" comes before "pressed", so these handlers act while the button still owes a report.
// Switching the object off and on, or destroying it, must not lose that report or break the code
// that is still running on it.
TEST_F(ButtonPopulatorTest, AHandlerMaySwitchOffOrDestroyItsButtonInTheMiddleOfTheFeedback) {
    LoadButtons({{"Buy", {0, 0}}, {"Sell", {150, 0}}});
    GetNode<UiDataStorageNodeButton>("buy")
        ->pressedUpAction
        .Connect([this] {
            Find("Buy")->SetActive(false);
            Find("Buy")->SetActive(true);
        })
        .Detach();
    GetNode<UiDataStorageNodeButton>("sell")
        ->pressedUpAction.Connect([this] { Engine::Destroy(Find("Sell")); })
        .Detach();
    Tap(At({0, 0}));
    Tap(At({150, 0}));
    Step();
    EXPECT_THAT(TakeReports(),
                ElementsAre("buy down", "buy up", "buy pressed", "sell down", "sell up", "sell pressed"));
    // Buy was switched off and on within its own handler, and must work as before on the next tap.
    Tap(At({0, 0}));
    EXPECT_THAT(TakeReports(), ElementsAre("buy down", "buy up", "buy pressed"));
}

TEST_F(ButtonPopulatorTest, TheSwipeGuardDropsOnlyQuickClicksThatMovedTooFar) {
    struct Case {
        int frames;
        float distance;
        bool kept;
    };
    // Six frames are 0.1 s and eighteen are 0.3 s, on either side of the guard's 0.25 s. A click
    // is dropped only if it is both quick and moved more than 10 units: 6 frames with 11 units is
    // dropped, while 6 with exactly 10, or 18 with 11, is kept.
    for (const Case& test : {Case{6, 11, false}, Case{6, 10, true}, Case{18, 11, true}, Case{18, 0, true}}) {
        SCOPED_TRACE(fmt::format("{} frames, {} units", test.frames, test.distance));
        LoadButtons({{"Buy", {0, 0}, "", R"(, "preventAccidentalSwipeTouch": true)"}});
        Press(At({0, 0}));
        // MoveTo and Release take a frame each, so two fewer are stepped here to make the whole
        // press last test.frames.
        Step(test.frames - 2);
        MoveTo(At({0, test.distance}));
        Release(At({0, test.distance}));
        const std::vector<std::string> clicked{"buy down", "buy up", "buy pressed"};
        // The guard takes away just the click. "up" is still reported, so whoever reacted to
        // "down" can undo it.
        const std::vector<std::string> dropped{"buy down", "buy up"};
        EXPECT_EQ(TakeReports(), test.kept ? clicked : dropped);
        // The next case loads buttons with the same names, so this panel has to be gone before
        // then.
        panel->Close();
        Step();
    }
}

TEST_F(ButtonPopulatorTest, TheSwipeGuardAndTheHoldGiveTheSameAnswerHoweverLongTheGameHasRun) {
    // A window's edge lands on a frame: 15 frames of 1/60 s make the 0.25 s of both windows.
    struct Case {
        double runTime;
        int frames;
        std::vector<std::string> swipe;
        std::vector<std::string> hold;
    };
    const std::vector<std::string> dropped{"buy down", "buy up"};
    const std::vector<std::string> clicked{"buy down", "buy up", "buy pressed"};
    const std::vector<std::string> held{"buy down", "buy held", "buy up"};
    // At 36000 s a float can tell times apart only in steps of 1/256 s, about a quarter of a
    // frame. Times compared in that precision could put the fifteenth frame on the wrong side of
    // the window, and the odd 0.3 s shifts the rounding once more.
    for (const double runTime : {10.0, 1000.0, 36000.0, 36000.3}) {
        // Fourteen frames are about 0.233 s, still inside both windows: the swipe is dropped and
        // the hold is not reached. Fifteen are 0.25 s, and the edge already counts as outside: the
        // swipe is kept as a click and the hold is reported.
        for (const Case& test : {Case{runTime, 14, dropped, clicked}, Case{runTime, 15, clicked, held}}) {
            SCOPED_TRACE(fmt::format("after {} s, {} frames", test.runTime, test.frames));
            // The clock is moved before the panel is loaded, so that the press and the release are
            // both timed late in the run.
            SetRunTime(test.runTime);
            LoadButtons({{"Buy", {0, 0}, "", R"(, "preventAccidentalSwipeTouch": true)"}});
            Press(At({0, 0}));
            Step(test.frames - 2);
            MoveTo(At({0, 11}));
            Release(At({0, 11}));
            EXPECT_EQ(TakeReports(), test.swipe);
            panel->Close();
            Step();

            LoadButtons({{"Buy", {0, 0}, "", R"(, "holdDownDuration": 0.25)"}});
            Press(At({0, 0}));
            Step(test.frames);
            Release(At({0, 0}));
            EXPECT_EQ(TakeReports(), test.hold);
            panel->Close();
            Step();
        }
    }
}

TEST_F(ButtonPopulatorTest, TheBackKeyPressesAButtonOnlyWhereATouchWouldReachIt) {
    LoadButtons({{"Back", {0, 0}, R"(, "backButtonMode": "Back")"},
                 {"Only", {150, 0}, R"(, "backButtonMode": "BackOnly")"},
                 {"Cover", {0, 0}}});
    const auto frame = [] { return Engine::Time::GetFrameCount(); };
    std::vector<std::int64_t> frames;
    GetNode<UiDataStorageNodeButton>("only")->pressedDownAction.Connect([&] { frames.push_back(frame()); }).Detach();
    GetNode<UiDataStorageNodeButton>("only")->pressedAction.Connect([&] { frames.push_back(frame()); }).Detach();

    // "Cover" lies over "Back", which neither hears the key nor lets the covering button feel a press.
    PressKey(Engine::Key::Escape);
    Step();
    EXPECT_THAT(TakeReports(), ElementsAre("only down", "only up", "only pressed"));
    ASSERT_EQ(frames.size(), 2u);
    // The key acts like a short touch, with "down" in one frame and "pressed" in the next. That is
    // why each PressKey is followed by a step before the reports are read.
    EXPECT_EQ(frames[1], frames[0] + 1);
    // A button in the BackOnly mode answers the key but ignores touches, so this tap leaves no
    // report.
    Tap(At({150, 0}));
    EXPECT_THAT(TakeReports(), IsEmpty());

    // With the cover gone, Back can be reached too. Both buttons now go down and up with the key,
    // and the tap that follows lands on Back alone.
    Find("Cover")->SetActive(false);
    PressKey(Engine::Key::Escape);
    Step();
    Tap(At({0, 0}));
    // Only the first button to be pressed in a frame counts.
    EXPECT_THAT(TakeReports(), ElementsAre("back down", "only down", "back up", "back pressed", "only up", "back down",
                                           "back up", "back pressed"));
}

TEST_F(ButtonPopulatorTest, APressPlaysTheClickAnimationThatTheNodeNames) {
    // The game's own clip.
    std::ifstream clip(Testing::GetSourceFolder() / "content/Animation/animation_button_lightclick.jsonc");
    AddContent("Animation/animation_button_lightclick", std::string(std::istreambuf_iterator<char>(clip), {}));
    LoadButtons({{"Buy", {0, 0}, R"(, "animation": "LightClick")"}, {"Plain", {150, 0}}});
    const auto buy = Find<UiButtonPopulator>("Buy");
    Press(At({0, 0}));
    // Two frames into the press the button has already shrunk below 0.97 of its size. After the
    // release, 0.3 s is enough for it to return to exactly 1.
    Step(2);
    EXPECT_EQ(buy->GetCurrentAnimation(), ButtonAnimation::LightClick);
    EXPECT_LT(Find("Buy")->GetTransform().GetLocalScale().x, 0.97f);
    Release(At({0, 0}));
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Find("Buy")->GetTransform().GetLocalScale().x, 1.0f);

    Tap(At({150, 0}));
    // Where the node names no animation, the populator does not even add a ClipPlayer to the
    // button.
    EXPECT_FALSE(Find("Plain")->GetComponent<Engine::ClipPlayer>());
    EXPECT_FALSE(Find<UiButtonPopulator>("Plain")->GetCurrentAnimation());
}

TEST_F(ButtonPopulatorTest, ADisabledNodeShowsEveryListedGraphicInTheDisabledLook) {
    LoadPanel(R"({ "buy": { "type": "UiDataStorageNodeButton", "disabledColour": "#808080" } })",
              R"([{ "name": "Buy", "components": { "Image": { "color": "#ff0000" }, "Button": {},
                    "UiButtonPopulator": { "node": "#buy", "button": ".", "imageChangeFlags": ["Colour", "Material"],
                        "imageChangeList": [{ "image": "Icon" }], "textChangeList": [{ "text": "Label" }] } },
                  "children": [
                    { "name": "Icon", "components": { "Image": { "color": "#00ff00" } } },
                    { "name": "Label", "components": { "RichText": { "text": "Buy", "color": "#0000ff" } } }] },
                { "name": "Legacy", "components": { "Image": { "color": "#ff0000" }, "Button": {},
                    "UiButtonPopulator": { "node": "#buy", "button": ".", "allowImageChanges": true } } },
                { "name": "Plain", "components": { "Image": { "color": "#ff0000" }, "Button": {},
                    "UiButtonPopulator": { "node": "#buy", "button": "." } } }])");
    // Collects the colours in a fixed order, which the expectations below rely on. Looking for the
    // Graphic base finds images and rich text alike.
    const auto colours = [&] {
        std::vector<std::string> found;
        for (const char* name : {"Buy", "Icon", "Label", "Legacy", "Plain"}) {
            found.push_back(Base::ToHexRgb(Find<Engine::Graphic>(name)->GetColor()));
        }
        return found;
    };
    const auto node = GetNode<UiDataStorageNodeButton>("buy");
    node->pressEnabled.SetValue(false);
    Step();
    // Buy lists Icon and Label for the change, and Legacy asks for it through allowImageChanges.
    // Plain asks for nothing and keeps its red, though its button stops being interactable like
    // the others.
    EXPECT_THAT(colours(), ElementsAre("808080", "808080", "808080", "808080", "FF0000"));
    EXPECT_FALSE(Find<Engine::Button>("Plain")->GetInteractable());

    node->pressEnabled.SetValue(true);
    Step();
    // Each graphic gets back its own colour, so the colours from before the change have to be
    // remembered for each one separately.
    EXPECT_THAT(colours(), ElementsAre("FF0000", "00FF00", "0000FF", "FF0000", "FF0000"));
}

}  // namespace
}  // namespace Quorbit::Ui
