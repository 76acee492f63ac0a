// The first-time tutorial. The game does not start it: no scene carries a controller, and nothing calls its Setup.
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "template/fwd.h"

namespace Engine {
class Animator;
class Canvas;
class RectTransform;
class RichText;
}  // namespace Engine

namespace Quorbit {
class SaveGameManager;
}

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {
class TutorialCanvasListener;
}

namespace Game::Tutorial {

class TutorialAction;
class TutorialCondition;
class TutorialController;
class UIBlocker;

/// The presenter who introduces each step.
class TutorialCharacter : public Engine::Component {
public:
    enum class Trigger { Idle, Salute, Upset };

    static void Describe(Base::TypeBuilder<TutorialCharacter>& type);

    /// Sets the animator trigger of that name.
    void SetTrigger(Trigger trigger);

    Engine::Handle<Engine::Animator> controller;
};

DESCRIBE_ENUM(TutorialCharacter::Trigger, Idle, Salute, Upset)

/// One step of a phase: a text, a pose of the presenter and whether the world takes touches while it shows. It ends
/// once all its conditions hold, and then runs its actions.
class TutorialState : public Engine::Asset {
public:
    static void Describe(Base::TypeBuilder<TutorialState>& type);

    virtual void Setup(Engine::Handle<TutorialController> controller);
    virtual bool GetCanStart() { return true; }
    virtual void Start();
    virtual void Stop() {}

    /// Checks every condition, also after one that fails, because some record a value on their first check.
    bool GetIsComplete();
    void ExecuteActions();

    Engine::Handle<TutorialController> GetTutorialController() const { return tutorialController; }

    std::string id;
    bool inputEnabled = false;
    TutorialCharacter::Trigger characterTrigger = TutorialCharacter::Trigger::Idle;
    std::vector<Engine::Handle<TutorialCondition>> conditions;
    std::vector<Engine::Handle<TutorialAction>> actions;

private:
    Engine::Handle<TutorialController> tutorialController;
};

/// A run of steps, shown once. It sits on the controller's object, and is saved as complete after its last step.
class TutorialPhase : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<TutorialPhase>& type);

    void Setup(Engine::Handle<TutorialController> controller);

    bool GetComplete() const;
    /// Writes the save at once.
    void SetComplete(bool value);
    /// True without conditions. Every condition is checked, also after one that fails.
    bool ConditionsMet();
    /// Starts the next step that can start; false past the last one.
    bool GetNextState();
    /// Moves on once the current step is complete. False when no step is left.
    bool UpdatePhase();

    std::string GetSaveKey() const { return "tutorial_phase_" + name; }
    int GetStateIndex() const { return stateIndex; }
    Engine::Handle<TutorialState> GetCurrentState() const { return currentState; }

    std::string name;
    std::vector<Engine::Handle<TutorialCondition>> phaseConditions;
    std::vector<Engine::Handle<TutorialState>> states;

private:
    Engine::Handle<TutorialController> tutorialController;
    int stateIndex = -1;
    Engine::Handle<TutorialState> currentState;
};

/// Runs the phases on its own object, in order, for whoever sets it up with the game manager. It stays disabled until
/// then, and whenever no phase runs.
class TutorialController : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<TutorialController>& type);

    void Setup(Engine::Handle<Template::IdleTemplateGameManager> manager);

    /// Does nothing while a phase is unfinished; otherwise starts the first phase that is due.
    void GetNextPhase();
    void UpdateTutorialState();
    /// Locks the settings button while a tutorial runs.
    void CheckUI();
    /// Hides the text box when the sheet has no text for the id.
    void SetText(const std::string& textId);
    void SetCharacterTrigger(TutorialCharacter::Trigger trigger);
    /// None hides the arrow.
    void ShowWorld3DArrow(Engine::Handle<Engine::Transform> location);

    void ShowBlocker(Engine::Handle<Engine::Transform> transform);
    void ShowBlocker(Engine::Handle<Engine::Canvas> canvas);
    void ShowBlocker(Engine::Handle<Engine::Canvas> parent, const Base::Rect& rect, Base::Vec2 handPosition,
                     float handRotation);
    void HideBlocker();

    bool IsFirstPhase() const;
    Quorbit::SaveGameManager& GetSaveGameManager() const;
    Engine::Handle<Template::IdleTemplateGameManager> GetGameManager() const { return gameManager; }
    Engine::Handle<TutorialPhase> GetCurrentPhase() const { return currentPhase; }
    double GetStateTime() const { return stateTime; }
    void SetStateTime(double value) { stateTime = value; }
    Engine::Handle<UIBlocker> GetUiBlocker() const { return uiBlocker; }
    /// Whether a tutorial ran at the last check. One for the whole run, shared by every controller.
    static bool IsActive();

    Engine::Handle<TutorialCharacter> tutorialCharacter;
    Engine::Handle<Engine::RichText> tutorialText;
    Engine::Handle<UIBlocker> uiBlocker;
    Engine::Handle<Engine::GameObject> arrow;
    Engine::Handle<Engine::GameObject> tutorialNode;
    Engine::Handle<TutorialCanvasListener> canvasListener;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static void SetActive(bool value);
    void OnCurrencyHasChanged(double previous, double current);

    Engine::Handle<Template::IdleTemplateGameManager> gameManager;
    Engine::Handle<TutorialPhase> currentPhase;
    double stateTime = 0;
    std::vector<Engine::Handle<TutorialPhase>> tutorialPhases;
};

}  // namespace Game::Tutorial
