/*
 * Drives the tutorial from the first due phase to its last step. Setup hands the controller to the
 * phases and steps and looks for a phase to start; after that LateUpdate polls the current step,
 * runs its actions once its conditions hold and starts the next one. When the steps run out, the
 * phase is saved as complete, the controller disables itself and input is given back. A change of
 * currency then makes it look for another phase. The controller's enabled state is mirrored in a
 * flag shared by the whole run.
 */
#include "screens/tutorial/tutorial_controller.h"

#include "base/number_format.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/input.h"
#include "engine/core/time.h"
#include "engine/text/rich_text.h"
#include "framework/data/localisation/localisation_helper.h"
#include "framework/data/save/save_game_manager.h"
#include "screens/tutorial/tutorial_actions.h"
#include "screens/tutorial/tutorial_canvas_listener.h"
#include "screens/tutorial/tutorial_conditions.h"
#include "screens/tutorial/ui_blocker.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game::Tutorial {
namespace {

/// Whether a tutorial was running at the last check, for every controller of the run.
struct TutorialActivity {
    // While one controller runs a tutorial, this flag also keeps the others from starting a phase
    // on a currency change.
    bool active = false;
};

/// Checks them all, without stopping at the first that fails.
bool AllVerified(const std::vector<Engine::Handle<TutorialCondition>>& conditions, TutorialController& controller) {
    // An empty list holds, so a step without conditions ends on the first update after it starts.
    bool verified = true;
    for (const Engine::Handle<TutorialCondition>& condition : conditions) {
        if (!condition->GetIsVerified(controller)) verified = false;
    }
    return verified;
}

/// A touch hides the tutorial's canvas only once a step has shown for this long, so that it is read first.
constexpr double LeastStepShowTime = 2.0;

}  // namespace

// The presenter

void TutorialCharacter::Describe(Base::TypeBuilder<TutorialCharacter>& type) {
    type.Extends<Engine::Component>().Field("controller", &TutorialCharacter::controller);
}

void TutorialCharacter::SetTrigger(Trigger trigger) {
    if (controller) controller->SetTrigger(Base::NameOf(trigger));
}

// Steps

void TutorialState::Describe(Base::TypeBuilder<TutorialState>& type) {
    using Self = TutorialState;
    type.Extends<Engine::Asset>()
        .Field("id", &Self::id)
        .Field("inputEnabled", &Self::inputEnabled)
        .Field("characterTrigger", &Self::characterTrigger)
        .Field("conditions", &Self::conditions)
        .Field("actions", &Self::actions);
}

// Has to come before the other calls, which use the controller without testing it.
void TutorialState::Setup(Engine::Handle<TutorialController> controller) {
    tutorialController = controller;
}

void TutorialState::Start() {
    tutorialController->GetGameManager()->SetInputEnabled(inputEnabled);
    tutorialController->SetText(id);
    tutorialController->SetCharacterTrigger(characterTrigger);
}

bool TutorialState::GetIsComplete() {
    return AllVerified(conditions, *tutorialController);
}

void TutorialState::ExecuteActions() {
    for (const Engine::Handle<TutorialAction>& action : actions) action->Execute(*tutorialController);
}

// Phases

void TutorialPhase::Describe(Base::TypeBuilder<TutorialPhase>& type) {
    using Self = TutorialPhase;
    type.Extends<Engine::Component>()
        .Field("name", &Self::name)
        .Field("phaseConditions", &Self::phaseConditions)
        .Field("states", &Self::states);
}

void TutorialPhase::Setup(Engine::Handle<TutorialController> controller) {
    tutorialController = controller;
    for (const Engine::Handle<TutorialState>& state : states) state->Setup(controller);
    // One before the first step, because GetNextState increments before it looks.
    stateIndex = -1;
}

// Only completion is saved, not the step index, so a phase that is interrupted halfway begins
// again at its first step in the next run.
bool TutorialPhase::GetComplete() const {
    return tutorialController->GetSaveGameManager().GetInt(GetSaveKey()) == 1;
}

void TutorialPhase::SetComplete(bool value) {
    Quorbit::SaveGameManager& save = tutorialController->GetSaveGameManager();
    save.SetInt(GetSaveKey(), value ? 1 : 0);
    save.Save();
}

bool TutorialPhase::ConditionsMet() {
    return AllVerified(phaseConditions, *tutorialController);
}

bool TutorialPhase::GetNextState() {
    // Cleared first, so that running past the last step leaves no current step. UpdatePhase
    // reports exactly that.
    currentState = nullptr;
    for (++stateIndex; stateIndex < static_cast<int>(states.size()); ++stateIndex) {
        const Engine::Handle<TutorialState> state = states[static_cast<std::size_t>(stateIndex)];
        if (state->GetCanStart()) {
            currentState = state;
            state->Start();
            // UpdateTutorialState measures from here how long the step has been showing.
            tutorialController->SetStateTime(Engine::Time::GetTime());
            return true;
        }
        // A step that cannot start is passed over, but its input setting is still applied.
        tutorialController->GetGameManager()->SetInputEnabled(state->inputEnabled);
    }
    return false;
}

bool TutorialPhase::UpdatePhase() {
    if (currentState && currentState->GetIsComplete()) {
        // Kept in a local handle, so that Stop reaches the step whose actions ran even if one of
        // them changes currentState.
        const Engine::Handle<TutorialState> finished = currentState;
        finished->ExecuteActions();
        finished->Stop();
        GetNextState();
        // With three steps the index goes from 2 to 3 after the last one, and 3 equals the size.
        // This is saved before the controller hears that no step is left.
        if (stateIndex >= static_cast<int>(states.size())) SetComplete(true);
    }
    return static_cast<bool>(currentState);
}

// The controller

void TutorialController::Describe(Base::TypeBuilder<TutorialController>& type) {
    using Self = TutorialController;
    type.Extends<Engine::Component>()
        .Field("tutorialCharacter", &Self::tutorialCharacter)
        .Field("tutorialText", &Self::tutorialText)
        .Field("uiBlocker", &Self::uiBlocker)
        .Field("arrow", &Self::arrow)
        .Field("tutorialNode", &Self::tutorialNode)
        .Field("canvasListener", &Self::canvasListener);
}

bool TutorialController::IsActive() {
    return Engine::Shared<TutorialActivity>().active;
}

void TutorialController::SetActive(bool value) {
    Engine::Shared<TutorialActivity>().active = value;
}

void TutorialController::Awake() {
    if (tutorialNode) tutorialNode->SetActive(false);
    // LateUpdate uses the game manager, which is null until Setup.
    SetEnabled(false);
}

void TutorialController::OnDestroy() {
    // Without this the manager would keep a handler of a destroyed controller. The manager is null
    // if Setup never ran.
    if (gameManager) gameManager->CurrencyHasChanged.Remove(this, &TutorialController::OnCurrencyHasChanged);
}

void TutorialController::Setup(Engine::Handle<Template::IdleTemplateGameManager> manager) {
    gameManager = manager;
    gameManager->CurrencyHasChanged.Add(this, &TutorialController::OnCurrencyHasChanged);
    tutorialPhases = GetComponents<TutorialPhase>();
    // Every phase needs its controller before GetNextPhase asks whether it is complete.
    for (const Engine::Handle<TutorialPhase>& phase : tutorialPhases) phase->Setup(this);
    GetNextPhase();
}

Quorbit::SaveGameManager& TutorialController::GetSaveGameManager() const {
    return *gameManager->GetSaveGameManager();
}

bool TutorialController::IsFirstPhase() const {
    return IsEnabled() && !tutorialPhases.empty() && currentPhase && currentPhase == tutorialPhases.front();
}

void TutorialController::GetNextPhase() {
    // A finished phase stays in currentPhase until this point, so it is the saved state that tells
    // whether a new one may start.
    if (currentPhase && !currentPhase->GetComplete()) return;
    currentPhase = nullptr;
    for (const Engine::Handle<TutorialPhase>& phase : tutorialPhases) {
        // GetNextState comes last because it already starts a step. The search ends at the first
        // phase that starts, so conditions of later phases are not checked and record no baseline
        // yet. A phase without steps is passed over and is not saved as complete.
        if (!phase->GetComplete() && phase->ConditionsMet() && phase->GetNextState()) {
            currentPhase = phase;
            break;
        }
    }
    SetEnabled(static_cast<bool>(currentPhase));
    // CheckUI has to run before SetActive, since it compares the new enabled state with the flag
    // from the last check.
    CheckUI();
    SetActive(IsEnabled());
}

void TutorialController::LateUpdate() {
    UpdateTutorialState();
}

void TutorialController::UpdateTutorialState() {
    // Runs before UpdatePhase, so the touch hides the old step's text and not the text that a new
    // step shows in the same update. For a step started at 10.0, a touch at 12.0 is still too
    // early and one at 12.1 hides the canvas. The delay does not hold back a tap condition, which
    // may end the step sooner.
    if (tutorialNode && tutorialNode->IsActiveInHierarchy() && Engine::Service<Engine::Input>().GetTouchCount() > 0 &&
        Engine::Time::GetTime() - stateTime > LeastStepShowTime && canvasListener) {
        canvasListener->Hide();
    }
    SetEnabled(currentPhase && currentPhase->UpdatePhase());
    if (!IsEnabled()) {
        // The last step may have left the world's input disabled, so it is switched on whatever
        // that step asked for.
        gameManager->SetInputEnabled(true);
        if (arrow) arrow->SetActive(false);
        if (tutorialNode) tutorialNode->SetActive(false);
    }
    CheckUI();
    SetActive(IsEnabled());
}

void TutorialController::CheckUI() {
    // Acts only when the state changes: enabled with the flag still false locks the button, and
    // once both are true nothing more is called.
    if (IsEnabled() != IsActive()) gameManager->SetSettingsButtonEnabled(!IsEnabled());
}

void TutorialController::SetText(const std::string& textId) {
    const std::string text = gameManager->Localise(textId, "ftue");
    // A missing text comes back as its key, or as a marked key, and the key is lower case.
    if (text.ends_with(Quorbit::LocalisationHelper::FormatLocalisationKey("ftue", textId))) {
        if (canvasListener) canvasListener->Hide();
        return;
    }
    const int world = gameManager->GetWorld();
    const std::string worldName = gameManager->Localise(gameManager->GetWorld(world).id, "worlds");
    // The name of the current world is the one argument that the text can place.
    if (tutorialText) tutorialText->SetText(Base::FormatIndexed(text, worldName));
    if (tutorialNode) tutorialNode->SetActive(true);
    if (canvasListener) canvasListener->Show();
}

void TutorialController::SetCharacterTrigger(TutorialCharacter::Trigger trigger) {
    if (tutorialCharacter) tutorialCharacter->SetTrigger(trigger);
}

void TutorialController::ShowWorld3DArrow(Engine::Handle<Engine::Transform> location) {
    if (!arrow) return;
    // The position is read once, so the arrow does not follow a location that moves afterwards.
    if (location) arrow->GetTransform().SetPosition(location->GetPosition());
    arrow->SetActive(static_cast<bool>(location));
}

void TutorialController::OnCurrencyHasChanged(double, double) {
    // The amounts do not matter; the phases' own conditions read the balance again.
    if (!IsActive()) GetNextPhase();
}

// Pass-throughs to the blocker

void TutorialController::ShowBlocker(Engine::Handle<Engine::Transform> transform) {
    // A transform that is not a RectTransform is ignored, and the blocker stays as it was.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform.Get())) uiBlocker->Show(*rect);
}

void TutorialController::ShowBlocker(Engine::Handle<Engine::Canvas> canvas) {
    uiBlocker->Show(*canvas);
}

void TutorialController::ShowBlocker(Engine::Handle<Engine::Canvas> parent, const Base::Rect& rect,
                                     Base::Vec2 handPosition, float handRotation) {
    uiBlocker->Show(*parent, rect, handPosition, handRotation);
}

void TutorialController::HideBlocker() {
    uiBlocker->Hide();
}

}  // namespace Game::Tutorial
