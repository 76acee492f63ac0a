/*
 * Runs the whole tutorial inside a booted game: a JSON world supplies the controller, its phases,
 * the blocker and the text box, and the tests drive them with taps, elapsed time and currency
 * changes. Control passes from the controller to its current phase, then to that phase's current
 * state, whose conditions decide when the next step begins. Finished phases are recorded in the
 * save, which is what a reload is compared against. The controller does its work only after Setup,
 * so a test boots first, changes the save or wallet if it needs to, and then sets the controller
 * up. After a reload the controller is looked up and set up again.
 */
#include "screens/tutorial/tutorial_controller.h"

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/text/text_graphic.h"
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/main_menu_panel.h"
#include "screens/tutorial/tutorial_actions.h"
#include "screens/tutorial/tutorial_conditions.h"
#include "screens/tutorial/ui_blocker.h"
#include "support/game/game_test.h"

namespace Game::Tutorial {
namespace {

// A heads-up display with a buy button at (100, 200), the blocker and the text box, and a tutorial of two phases:
// "intro" greets the player, points the hand at the button after a tap and lets go after another a second later (a tap
// lasts two frames, and would end both steps at once); "earn" waits for
// 100 coins and ends once the balance grows.
constexpr const char* World = R"([
  { "name": "Camera", "tag": "MainCamera", "components": { "Camera": {} } },
  { "name": "Hud", "layer": "UI", "components": { "Canvas": {} }, "children": [
    { "name": "Buy", "components": { "RectTransform": { "anchor": "BottomLeft", "pivot": [0, 0],
                                                        "at": [100, 200], "size": [50, 40] },
                                      "Image": {}, "Button": {} } },
    { "name": "TextBox", "components": { "RectTransform": {}, "Animator": { "controller": "@Tutorial/text_box_animator" },
                                          "TutorialCanvasListener": { "toHide": "Text" } },
      "children": [{ "name": "Text", "components": { "RectTransform": { "size": [400, 80] }, "RichText": {} } }] } ] },
  { "name": "Blocker", "active": false,
    "components": { "RectTransform": { "anchor": "BottomLeft", "pivot": [0, 0] },
                    "UIBlocker": { "blockers": ["Below", "Above", "Left", "Right"], "hand": "Hand" } },
    "children": [
      { "name": "Below", "components": { "RectTransform": { "anchor": "BottomLeft", "pivot": [0, 0] } } },
      { "name": "Above", "components": { "RectTransform": { "anchor": "BottomLeft", "pivot": [0, 0] } } },
      { "name": "Left", "components": { "RectTransform": { "anchor": "BottomLeft", "pivot": [0, 0] } } },
      { "name": "Right", "components": { "RectTransform": { "anchor": "BottomLeft", "pivot": [0, 0] } } },
      { "name": "Hand", "components": { "RectTransform": { "anchor": "BottomLeft", "pivot": [0, 0] } } } ] },
  { "name": "Arrow", "active": false },
  { "name": "ArrowSpot", "position": [4, 0, 7] },
  { "name": "Tutorial", "components": {
      "TutorialController": { "uiBlocker": "Blocker", "arrow": "Arrow", "tutorialNode": "Hud/TextBox",
                              "tutorialText": "Hud/TextBox/Text", "canvasListener": "Hud/TextBox" },
      "TutorialPhase": { "name": "intro", "states": [
        { "id": "welcome", "conditions": [{ "type": "TutorialConditionTap" }], "actions": [
          { "type": "TutorialActionFocusOnButton", "focusOn": "Hud/Buy", "canvas": "Hud" },
          { "type": "TutorialActionSetArrowLocation", "showArrowLocation": "ArrowSpot" } ] },
        { "id": "press_buy", "inputEnabled": true,
          "conditions": [{ "type": "TutorialConditionWait", "waitForSeconds": 1 }, { "type": "TutorialConditionTap" }],
          "actions": [{ "type": "TutorialActionDisableUIBlocker" }] } ] },
      "TutorialPhase#2": { "name": "earn",
        "phaseConditions": [{ "type": "TutorialConditionEnoughMoney", "moneyToReach": 100 }],
        "states": [{ "id": "well_done", "inputEnabled": true,
                     "conditions": [{ "type": "TutorialConditionMoneyEarned" }] }] } } } ])";

// Holds what the tests share: the registered world, the controller under test, and helpers that
// turn tutorial state into plain strings and rectangles, so that a failed check prints something
// readable.
class TutorialTest : public Testing::GameTest {
protected:
    // GoogleTest builds a new fixture for each test, so the content, the balance row and the world
    // are in place before the test body calls Boot.
    TutorialTest() {
        AddContentFolder("tutorial");
        SetRows("Data/balance", R"("MetaDataStorageIdleWorld": [{ "world": "Camp", "id": "camp" }])");
        SetWorld(World);
    }
    // Any error still waiting when a test ends fails it, including those reported by code that the
    // test did not check directly.
    void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

    // Boot and Setup are separate steps. A test that must change the save or the balance before
    // the controller picks its phase calls Boot alone and does the setup itself.
    void BootAndSetUp() {
        Boot();
        controller = Find("Tutorial")->GetComponent<TutorialController>();
        controller->Setup(&GetGame());
    }

    // Gives "none" when no phase is current, so a check made between phases compares strings
    // instead of following a null handle.
    std::string CurrentPhase() const {
        return controller->GetCurrentPhase() ? controller->GetCurrentPhase()->name : "none";
    }
    // Both links may be null, the phase and its state, and either one gives "none".
    std::string CurrentStep() const {
        const auto phase = controller->GetCurrentPhase();
        return phase && phase->GetCurrentState() ? phase->GetCurrentState()->id : "none";
    }
    std::string Text() const { return Find("Text")->GetComponent<Engine::TextGraphic>()->GetText(); }
    // Reads the button's own flag without pressing it, so asking has no effect on the game.
    bool SettingsPressable() const {
        return GetGame().GetMainMenuPanel()->GetPanelData()->settingsButton->pressEnabled.GetValue();
    }
    // Position and size delta make up a plain rectangle only for objects anchored to one point
    // with a pivot of zero, as the blocker's pieces are in the world above. For other anchors the
    // result would not be the area covered.
    Base::Rect Area(const std::string& name) const {
        const Engine::RectTransform& rect = *Engine::RectTransform::Of(*Find(name));
        return {rect.GetAnchoredPosition().x, rect.GetAnchoredPosition().y, rect.GetSizeDelta().x,
                rect.GetSizeDelta().y};
    }
    // The point lies outside the buy button, which spans 100 to 150 across and 200 to 240 up, so
    // the tap moves the tutorial on without pressing anything.
    void TapEmptySpace() { Tap({500, 900}); }

    // Has to be looked up again after Reload, since it was taken from the scene that was loaded
    // before.
    Engine::Handle<TutorialController> controller;
};

// Follows one save through the complete tutorial, in order: each block relies on the state that
// the one before it left behind, so the blocks cannot be moved around.
TEST_F(TutorialTest, TwoPhasesRunWithTheirBlockerAndHandAndStayDoneAfterARestart) {
    BootAndSetUp();
    ASSERT_EQ(CurrentPhase(), "intro");
    EXPECT_EQ(CurrentStep(), "welcome");
    EXPECT_TRUE(controller->IsEnabled());
    EXPECT_TRUE(controller->IsFirstPhase());
    EXPECT_TRUE(TutorialController::IsActive());
    EXPECT_EQ(Text(), "Welcome to Camp Alpha!");
    EXPECT_TRUE(Find("TextBox")->IsActiveInHierarchy());
    EXPECT_FALSE(GetGame().GetInputEnabled());
    EXPECT_FALSE(SettingsPressable());

    // A tap ends the greeting: the blocker leaves a hole over the button, with the hand at its corner.
    TapEmptySpace();
    Step();
    EXPECT_EQ(CurrentStep(), "press_buy");
    EXPECT_EQ(Text(), "Press here");
    EXPECT_TRUE(GetGame().GetInputEnabled());
    // Kept in a local so that the same object can be checked later, after it has left the canvas.
    const auto blocker = Find("Blocker");
    ASSERT_TRUE(blocker->IsActiveInHierarchy());
    EXPECT_EQ(blocker->GetParent(), Find("Hud"));
    // The hole is the button's rectangle, 100 to 150 by 200 to 240, on a canvas of 540 by 960.
    // Below fills the 200 under it; Above starts at 200 + 40 = 240 and is 960 - 240 = 720 high;
    // Left is 100 wide; Right starts at 100 + 50 = 150 and is 540 - 150 = 390 wide. The side
    // pieces are only as high as the hole, so no two pieces overlap.
    EXPECT_EQ(Area("Below"), (Base::Rect{0, 0, 540, 200}));
    EXPECT_EQ(Area("Above"), (Base::Rect{0, 240, 540, 720}));
    EXPECT_EQ(Area("Left"), (Base::Rect{0, 200, 100, 40}));
    EXPECT_EQ(Area("Right"), (Base::Rect{150, 200, 390, 40}));
    const Engine::RectTransform& hand = *Engine::RectTransform::Of(*Find("Hand"));
    // The hand sits 5 units inside the hole's lower left corner at (100, 200). Its turn of 315
    // degrees is the same as -45.
    EXPECT_EQ(hand.GetAnchoredPosition(), Base::Vec2(105, 205));
    EXPECT_NEAR(hand.GetLocalEulerAngles().z, 315.0f, 1e-3f);
    EXPECT_TRUE(Find("Arrow")->IsActiveSelf());
    EXPECT_EQ(Find("Arrow")->GetTransform().GetPosition(), Base::Vec3(4, 0, 7));

    // The second tap ends the phase: it is saved, and everything the tutorial showed goes away.
    StepSeconds(1.1);
    // After 1.1 seconds the wait of one second is over, yet the step stays: a step ends only when
    // all its conditions hold, and the tap has not come.
    EXPECT_EQ(CurrentStep(), "press_buy");
    TapEmptySpace();
    Step();
    EXPECT_FALSE(blocker->IsActiveSelf());
    // The blocker was made a child of the canvas when it was shown, so hiding it must undo that as
    // well as switch it off.
    EXPECT_FALSE(blocker->GetParent());
    // The key is the phase's name behind a common prefix, so renaming a phase in the world would
    // make existing saves play it again.
    EXPECT_EQ(GetSave().GetInt("tutorial_phase_intro"), 1);
    EXPECT_FALSE(controller->IsEnabled());
    EXPECT_FALSE(TutorialController::IsActive());
    EXPECT_FALSE(Find("Arrow")->IsActiveSelf());
    EXPECT_FALSE(Find("TextBox")->IsActiveSelf());
    EXPECT_TRUE(SettingsPressable());
    EXPECT_TRUE(GetGame().GetInputEnabled());

    // The next phase waits for its money, and starts on the change that brings it.
    GetGame().ChangeSoftCurrency(50, "test", "test", Template::CurrencyAwardEffect::None);
    // The first 50 leave the phase waiting for its 100. The next 60 bring the gifts to 110, and
    // the phase is current before any frame has run.
    EXPECT_EQ(CurrentPhase(), "none");
    GetGame().ChangeSoftCurrency(60, "test", "test", Template::CurrencyAwardEffect::None);
    EXPECT_EQ(CurrentPhase(), "earn");
    // These frames come before the coin for a reason: the earning condition compares with the
    // balance at its first check, so a coin given earlier would be part of the starting point and
    // not count.
    Step(3);
    EXPECT_EQ(CurrentStep(), "well_done");
    GetGame().ChangeSoftCurrency(1, "test", "test", Template::CurrencyAwardEffect::None);
    Step();
    EXPECT_EQ(GetSave().GetInt("tutorial_phase_earn"), 1);
    EXPECT_FALSE(controller->IsEnabled());

    // With both phases saved as done, the new controller finds nothing to run. It must then stay
    // disabled, keep the text box hidden and leave the input on.
    Reload();
    controller = Find("Tutorial")->GetComponent<TutorialController>();
    controller->Setup(&GetGame());
    Step(3);
    EXPECT_EQ(CurrentPhase(), "none");
    EXPECT_FALSE(controller->IsEnabled());
    EXPECT_FALSE(Find("TextBox")->IsActiveSelf());
    EXPECT_TRUE(GetGame().GetInputEnabled());
}

// Only a finished phase is saved, not the step reached within it. The player had come to the
// second step, but the restart goes back to the greeting.
TEST_F(TutorialTest, ARestartResumesAtTheFirstStepOfTheUnfinishedPhase) {
    BootAndSetUp();
    TapEmptySpace();
    Step();
    ASSERT_EQ(CurrentStep(), "press_buy");

    Reload();
    controller = Find("Tutorial")->GetComponent<TutorialController>();
    controller->Setup(&GetGame());
    EXPECT_EQ(CurrentPhase(), "intro");
    EXPECT_EQ(CurrentStep(), "welcome");
}

TEST_F(TutorialTest, WithTheFirstPhaseSavedItStartsAtTheSecondAndLeavesTheSettingsButtonAlone) {
    Boot();
    // Written after Boot and before Setup, because Setup is where the controller chooses its
    // phase. The 200 coins exceed the 100 that the second phase asks for, so it can start at once.
    GetSave().SetInt("tutorial_phase_intro", 1);
    GetGame().ChangeSoftCurrency(200, "test", "test", Template::CurrencyAwardEffect::None);
    controller = Find("Tutorial")->GetComponent<TutorialController>();
    controller->Setup(&GetGame());
    EXPECT_EQ(CurrentPhase(), "earn");
    EXPECT_FALSE(controller->IsFirstPhase());

    GetSave().SetInt("tutorial_phase_earn", 1);
    Reload();
    // Switched off by hand so that a controller with nothing to run can be caught touching it: had
    // Setup released the button regardless, the flag would read true below.
    GetGame().GetMainMenuPanel()->GetPanelData()->settingsButton->pressEnabled.SetValue(false);
    Find("Tutorial")->GetComponent<TutorialController>()->Setup(&GetGame());
    EXPECT_FALSE(Find("Tutorial")->GetComponent<TutorialController>()->IsEnabled());
    EXPECT_FALSE(SettingsPressable());
}

// A key is looked up in lower case, so a missing text whose id has capitals is still known to be missing.
TEST_F(TutorialTest, AMissingTextHidesTheTextBoxInsteadOfShowingItsKey) {
    BootAndSetUp();
    const auto text = Find("Text");
    for (const std::string id : {"missing_step", "Missing_Step"}) {
        // Puts a known text back on every pass, so the second id also starts from a visible text
        // and not from the one that the first id had hidden.
        controller->SetText("welcome");
        ASSERT_TRUE(text->IsActiveSelf());
        controller->SetText(id);
        // Allows time for the text to go away before looking. The string itself still holds the
        // greeting, which shows that the missing key was never written into it.
        StepSeconds(0.6);
        EXPECT_FALSE(text->IsActiveSelf()) << id;
        EXPECT_EQ(Text(), "Welcome to Camp Alpha!") << id;
    }
}

TEST_F(TutorialTest, ATouchLongAfterAStepBeganHidesItsTextButTheStepGoesOn) {
    BootAndSetUp();
    const auto text = Find("Text");
    // The greeting ends on a tap at once; a step that waits for money ignores taps.
    controller->GetCurrentPhase()->GetCurrentState()->conditions = {
        // Replaces the conditions of the step that is already running. The sum of 1e9 set next is
        // out of reach here, so nothing but the test's own taps can change what is seen.
        Engine::Asset::Create<TutorialConditionEnoughMoney>()};
    controller->GetCurrentPhase()->GetCurrentState()->conditions[0].Cast<TutorialConditionEnoughMoney>()->moneyToReach =
        1e9;
    TapEmptySpace();
    StepSeconds(1);
    EXPECT_TRUE(text->IsActiveSelf());
    // The first tap came as the step began and left the text up. The second comes about 2.5
    // seconds into the step and hides it, while the step stays current because its money condition
    // still fails.
    StepSeconds(1.5);
    TapEmptySpace();
    StepSeconds(1);
    EXPECT_FALSE(text->IsActiveSelf());
    EXPECT_EQ(CurrentStep(), "welcome");
}

// The blocker's four pieces cover all but the hole, in the blocker's own units.
TEST_F(TutorialTest, TheBlockerCoversEverythingButTheHole) {
    Boot();
    const auto blocker = Find("Blocker")->GetComponent<UIBlocker>();
    // Here the blocker is used on its own, with no controller and no canvas to size it, so the
    // test gives it the area that the pieces must fill.
    Engine::RectTransform::Of(blocker->GetGameObject())->SetSizeDelta({1080, 1920});
    struct Case {
        Base::Rect hole;
        std::array<Base::Rect, 4> pieces;
    };
    // The second case makes the hole as large as the blocker: the pieces shrink to zero thickness
    // and never go negative. In the third the hole touches the left edge, so Left is 0 wide, Right
    // is 1080 - 300 = 780 wide and Above is 1920 - 600 = 1320 high.
    const Case cases[] = {
        {{100, 200, 50, 40}, {{{0, 0, 1080, 200}, {0, 240, 1080, 1680}, {0, 200, 100, 40}, {150, 200, 930, 40}}}},
        {{0, 0, 1080, 1920}, {{{0, 0, 1080, 0}, {0, 1920, 1080, 0}, {0, 0, 0, 1920}, {1080, 0, 0, 1920}}}},
        {{0, 500, 300, 100}, {{{0, 0, 1080, 500}, {0, 600, 1080, 1320}, {0, 500, 0, 100}, {300, 500, 780, 100}}}},
    };
    for (const Case& test : cases) {
        blocker->BlockScreenRect(test.hole);
        EXPECT_EQ(Area("Below"), test.pieces[0]);
        EXPECT_EQ(Area("Above"), test.pieces[1]);
        EXPECT_EQ(Area("Left"), test.pieces[2]);
        EXPECT_EQ(Area("Right"), test.pieces[3]);
    }
}

TEST_F(TutorialTest, BlockingTheWholeCanvasKeepsTheHandAndHidingDetaches) {
    BootAndSetUp();
    const auto blocker = Find("Blocker")->GetComponent<UIBlocker>();
    const auto hud = Find("Hud")->GetComponent<Engine::Canvas>();
    controller->ShowBlocker(hud, {10, 20, 30, 40}, {15, 25}, -45);
    // Without a hole, Below alone grows to the full 540 by 960. Left keeps its rectangle from the
    // call before, and so does the hand its place, so a caller that wants the hand elsewhere has
    // to pass a hole and a position.
    controller->ShowBlocker(hud);
    EXPECT_TRUE(blocker->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Area("Below"), (Base::Rect{0, 0, 540, 960}));
    EXPECT_EQ(Area("Left"), (Base::Rect{0, 20, 10, 40}));
    EXPECT_EQ(Engine::RectTransform::Of(*Find("Hand"))->GetAnchoredPosition(), Base::Vec2(15, 25));

    // A hole over a rectangle of the canvas, found through the screen.
    controller->ShowBlocker(&Find("Buy")->GetTransform());
    // The button's right edge is at 150, which leaves 540 - 150 = 390, the same piece as when the
    // tutorial itself points at the button.
    EXPECT_EQ(Area("Right"), (Base::Rect{150, 200, 390, 40}));

    controller->HideBlocker();
    EXPECT_FALSE(blocker->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(blocker->GetGameObject().GetParent());
}

// Creates each condition by itself and asks it directly, so what it answers does not depend on a
// phase or on the order of steps.
TEST_F(TutorialTest, ConditionsHoldAsTheirKindsSay) {
    Boot();
    controller = Find("Tutorial")->GetComponent<TutorialController>();
    controller->Setup(&GetGame());
    TutorialController& tutorial = *controller;

    // A wait counts from its first check, whenever that is, and keeps counting from there.
    const auto wait = Engine::Asset::Create<TutorialConditionWait>();
    EXPECT_FALSE(wait->GetIsVerified(tutorial));
    StepSeconds(0.9);
    EXPECT_FALSE(wait->GetIsVerified(tutorial));
    StepSeconds(0.2);
    EXPECT_TRUE(wait->GetIsVerified(tutorial));

    // Money earned since the first check, which two steps may share.
    const auto earned = Engine::Asset::Create<TutorialConditionMoneyEarned>();
    EXPECT_FALSE(earned->GetIsVerified(tutorial));
    // Asking again before any money arrives must not move the starting balance, and asking again
    // afterwards must not use the answer up. Otherwise one of two steps that share the condition
    // would never end.
    EXPECT_FALSE(earned->GetIsVerified(tutorial));
    GetGame().ChangeSoftCurrency(5, "test", "test", Template::CurrencyAwardEffect::None);
    EXPECT_TRUE(earned->GetIsVerified(tutorial));
    EXPECT_TRUE(earned->GetIsVerified(tutorial));

    const auto enough = Engine::Asset::Create<TutorialConditionEnoughMoney>();
    // A balance equal to the sum is enough; one more than the balance is not.
    enough->moneyToReach = GetGame().GetCurrency();
    EXPECT_TRUE(enough->GetIsVerified(tutorial));
    enough->moneyToReach += 1;
    EXPECT_FALSE(enough->GetIsVerified(tutorial));
    // No balance is ever set to one, but one that is not a finite number, past the guards, still affords nothing.
    const double earnedSoFar = GetGame().GetCurrency();
    // Set on the wallet directly, not through the game's own currency change. A plain comparison
    // would find infinity greater than any price, so both conditions must test for a finite number
    // as well.
    GetGame().GetWallet().SetCurrency(GetGame().GetWorld(), std::numeric_limits<double>::infinity());
    const auto afford = Engine::Asset::Create<TutorialConditionEnoughMoneyToAfford>();
    afford->enoughMoneyToAfford = Template::AreaId::Area_Recruit_01;
    EXPECT_FALSE(enough->GetIsVerified(tutorial));
    EXPECT_FALSE(afford->GetIsVerified(tutorial));
    // Puts a real balance back, so that the checks below do not run with an infinite one.
    GetGame().GetWallet().SetCurrency(GetGame().GetWorld(), earnedSoFar);

    // The base condition holds at once, while the others need an event, a tap or a menu opening or
    // closing, that has not happened in this test.
    EXPECT_TRUE(Engine::Asset::Create<TutorialCondition>()->GetIsVerified(tutorial));
    EXPECT_FALSE(Engine::Asset::Create<TutorialConditionTap>()->GetIsVerified(tutorial));
    EXPECT_FALSE(Engine::Asset::Create<TutorialConditionCloseMenu>()->GetIsVerified(tutorial));
    EXPECT_FALSE(Engine::Asset::Create<TutorialConditionWaitForMenuClose>()->GetIsVerified(tutorial));
    EXPECT_FALSE(Engine::Asset::Create<TutorialConditionWaitForMenuOpen>()->GetIsVerified(tutorial));
}

TEST_F(TutorialTest, AWaitEndsOnTheSameFrameHoweverLongTheGameHasRun) {
    Boot();
    controller = Find("Tutorial")->GetComponent<TutorialController>();
    controller->Setup(&GetGame());
    // Ten hours are 36000 seconds. Near there a 32-bit float moves in steps of 1/256 second, about
    // a quarter of a frame, and cannot hold 36000.3 exactly, so a wait that lost precision could
    // end a frame early or late.
    for (const double runTime : {10.0, 1000.0, 36000.0, 36000.3}) {
        SCOPED_TRACE(fmt::format("after {} s", runTime));
        // The run time is set before the new wait is checked for the first time, since that check
        // is where its count starts.
        SetRunTime(runTime);
        const auto wait = Engine::Asset::Create<TutorialConditionWait>();
        EXPECT_FALSE(wait->GetIsVerified(*controller));
        // A second is 60 frames, and the wait is over once more than that has passed.
        Step(59);
        EXPECT_FALSE(wait->GetIsVerified(*controller));
        Step();
        EXPECT_TRUE(wait->GetIsVerified(*controller));
    }
}

// A phase without steps, and one that waits for a menu, are passed over; the second's other conditions are checked
// all the same.
TEST_F(TutorialTest, PhasesThatCannotRunArePassedOverAndNeverSaved) {
    Boot();
    // A second controller on an object of its own, so the phases in the world do not mix with
    // these. The controller goes through its phases in the order they were added.
    const auto object = Engine::GameObject::Create("Other");
    const auto other = object->AddComponent<TutorialController>();
    const auto empty = object->AddComponent<TutorialPhase>();
    empty->name = "empty";
    const auto menu = object->AddComponent<TutorialPhase>();
    menu->name = "menu";
    const auto wait = Engine::Asset::Create<TutorialConditionWait>();
    menu->phaseConditions = {Engine::Asset::Create<TutorialConditionWaitForMenuOpen>(), wait};
    menu->states = {Engine::Asset::Create<TutorialState>()};
    const auto last = object->AddComponent<TutorialPhase>();
    last->name = "last";
    last->states = {Engine::Asset::Create<TutorialState>()};
    EXPECT_FALSE(other->IsEnabled());

    other->Setup(&GetGame());
    EXPECT_EQ(other->GetCurrentPhase(), last);
    // The condition fills in its time when first checked, so a value of zero or more proves that
    // it was asked although the menu condition listed before it had already failed.
    EXPECT_GE(wait->time, 0.0f);
    // The last phase's only step has no conditions, so it ends by itself within these frames.
    Step(2);
    EXPECT_EQ(GetSave().GetInt("tutorial_phase_last"), 1);
    // HasKey is asked because a phase that is passed over must leave no entry at all, not even a
    // zero.
    EXPECT_FALSE(GetSave().HasKey("tutorial_phase_empty"));
    EXPECT_FALSE(GetSave().HasKey("tutorial_phase_menu"));
    EXPECT_FALSE(other->IsEnabled());
}

TEST_F(TutorialTest, ResettingWipesTheSaveWithTheTutorialsProgress) {
    BootAndSetUp();
    const auto intro = controller->GetCurrentPhase();
    intro->SetComplete(true);
    GetGame().ChangeSoftCurrency(40, "test", "test", Template::CurrencyAwardEffect::None);
    // Makes sure that both entries exist first; without this, their absence after the wipe would
    // prove nothing.
    ASSERT_TRUE(intro->GetComplete());
    ASSERT_TRUE(GetSave().HasKey(GetGame().GetCurrencyKey(0)));

    Engine::Asset::Create<TutorialActionResetUpgrades>()->Execute(*controller);
    // The phase object is the same one as before, so its answer must follow the save and not a
    // copy kept from when it was completed.
    EXPECT_FALSE(intro->GetComplete());
    EXPECT_FALSE(GetSave().HasKey("tutorial_phase_intro"));
    EXPECT_FALSE(GetSave().HasKey(GetGame().GetCurrencyKey(0)));
}

TEST_F(TutorialTest, AFocusWithoutItsButtonOrCanvasDoesNothing) {
    BootAndSetUp();
    const auto focus = Engine::Asset::Create<TutorialActionFocusOnButton>();
    // The world starts the blocker inactive and the greeting does not show it, so an active
    // blocker here could only come from the action. First the button is missing, then the canvas.
    focus->canvas = Find("Hud")->GetComponent<Engine::Canvas>();
    focus->Execute(*controller);
    EXPECT_FALSE(Find("Blocker")->IsActiveSelf());
    focus->canvas = nullptr;
    focus->focusOn = Find("Buy")->GetComponent<Engine::Button>();
    focus->Execute(*controller);
    EXPECT_FALSE(Find("Blocker")->IsActiveSelf());

    // The action remembers its button, which may have gone since.
    focus->canvas = Find("Hud")->GetComponent<Engine::Canvas>();
    // The frame after this lets the destruction take effect. The action then holds a handle to a
    // button that is gone, and must treat it like one that was never set.
    Engine::Destroy(Find("Buy"));
    Step();
    focus->Execute(*controller);
    EXPECT_FALSE(Find("Blocker")->IsActiveSelf());
}

}  // namespace
}  // namespace Game::Tutorial
