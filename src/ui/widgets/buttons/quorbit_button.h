#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/controls/button.h"

namespace Quorbit::Ui {

/// A button that repeats while it is held, and shows the children named for its state: those ending in "_on" while
/// it can be used, "_off" while it cannot, "_down" while it is pressed.
///
/// A press reports its start with whether the button could be used, each repeat and its end with whether it still
/// counts: it could be used when it started and now, and, at the end, the finger was lifted over it. Only the button's
/// own interactable flag counts here, not the canvas groups above it.
class QuorbitButton : public Engine::Button {
public:
    static void Describe(Base::TypeBuilder<QuorbitButton>& type);

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnPointerEnter(const Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::PointerEventData& eventData) override;

    /// Shows the "_on" children when `on`, else the "_off" ones, and hides the "_down" ones.
    void SetEnabled(bool on);
    /// Shows only the "_down" children, unless there are none.
    void SetPressed();
    void SetSelected() { SetEnabled(GetInteractable()); }
    void SetHighlighted() { SetEnabled(GetInteractable()); }

    bool IsPressInProgress() const { return repeatCoroutine.has_value(); }

    Base::Event<bool> PressHasStarted;
    Base::Event<bool> PressHasRepeated;
    Base::Event<bool> PressHasEnded;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void DoStateTransition(Engine::SelectionState state) override;

private:
    Engine::Routine Repeat();
    void EndPress(bool counts);

    bool awake = false;
    std::vector<Engine::Handle<Engine::GameObject>> onList;
    std::vector<Engine::Handle<Engine::GameObject>> offList;
    std::vector<Engine::Handle<Engine::GameObject>> downList;
    /// Set from the start of a press to its end, even once the routine has ended with the object.
    std::optional<Engine::RoutineHandle> repeatCoroutine;
    bool valid = false;
    bool hasFocus = false;
    /// Seconds held before the first repeat.
    float repeatDelay = 0.5f;
    /// The interval after the first repeat, which shortens over `repeatRateDuration` seconds of holding to
    /// `repeatDelayMaximum`.
    float repeatDelayMininum = 0.25f;
    float repeatDelayMaximum = 0.05f;
    float repeatRateDuration = 2.0f;
};

}  // namespace Quorbit::Ui
