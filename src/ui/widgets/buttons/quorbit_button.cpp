/*
 * Turns pointer events into a press with a start, timed repeats and one end, and switches the
 * named children to match the selection state. OnPointerDown opens the press and starts the Repeat
 * routine; pointer up, disabling or an application pause closes it through EndPress. The optional
 * routine handle doubles as the mark that a press is in progress.
 */
#include "ui/widgets/buttons/quorbit_button.h"

#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Quorbit::Ui {

void QuorbitButton::Describe(Base::TypeBuilder<QuorbitButton>& type) {
    type.Extends<Engine::Button>()
        .Field("repeatDelay", &QuorbitButton::repeatDelay)
        .Field("repeatDelayMininum", &QuorbitButton::repeatDelayMininum)
        .Field("repeatDelayMaximum", &QuorbitButton::repeatDelayMaximum)
        .Field("repeatRateDuration", &QuorbitButton::repeatRateDuration);
}

void QuorbitButton::Awake() {
    Button::Awake();
    // Inactive children are included because those of the states not shown at the moment are
    // switched off.
    for (const Engine::Handle<Engine::Transform>& transform :
         GetGameObject().GetComponentsInChildren<Engine::Transform>(Engine::Inactive::Include)) {
        const std::string& name = transform->GetGameObject().GetName();
        if (name.ends_with("_on")) onList.emplace_back(&transform->GetGameObject());
        if (name.ends_with("_off")) offList.emplace_back(&transform->GetGameObject());
        if (name.ends_with("_down")) downList.emplace_back(&transform->GetGameObject());
    }
    // Until the lists are filled, SetEnabled and SetPressed do nothing; Start then shows the right
    // children.
    awake = true;
}

void QuorbitButton::Start() {
    Button::Start();
    SetEnabled(GetInteractable());
}

void QuorbitButton::OnPointerDown(const Engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    if (eventData.button != Engine::InputButton::Left || IsPressInProgress()) return;
    valid = GetInteractable();
    // An empty handle marks the press as in progress before the listeners run. Otherwise a
    // listener that disables the button would find no press to end, and the routine would start
    // afterwards.
    repeatCoroutine.emplace();
    PressHasStarted.Raise(GetInteractable());
    // A listener that switched the button off has ended the press already.
    if (IsPressInProgress()) repeatCoroutine = StartRoutine(Repeat());
}

void QuorbitButton::OnPointerUp(const Engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    if (eventData.button == Engine::InputButton::Left) EndPress(valid && GetInteractable() && hasFocus);
}

void QuorbitButton::OnPointerEnter(const Engine::PointerEventData& eventData) {
    Button::OnPointerEnter(eventData);
    if (eventData.button == Engine::InputButton::Left) hasFocus = true;
}

void QuorbitButton::OnPointerExit(const Engine::PointerEventData& eventData) {
    Button::OnPointerExit(eventData);
    if (eventData.button == Engine::InputButton::Left) hasFocus = false;
}

void QuorbitButton::OnDisable() {
    Button::OnDisable();
    // Whoever listens to a press must hear that it is over, or it would wait for the end for ever.
    EndPress(false);
    // Focus must be gained anew by a pointer entering after the button is enabled again.
    hasFocus = false;
}

void QuorbitButton::OnApplicationPause(bool paused) {
    Button::OnApplicationPause(paused);
    if (paused) EndPress(valid && GetInteractable() && hasFocus);
}

void QuorbitButton::EndPress(bool counts) {
    if (!IsPressInProgress()) return;
    // The mark is cleared before the event is raised, so a listener that disables the button does
    // not cause a second end.
    std::exchange(repeatCoroutine, std::nullopt)->Stop();
    PressHasEnded.Raise(counts);
}

// With the default settings the first repeat comes after 0.5 s, the next after 0.25 s, then 0.2 s,
// as 0.5 s of the 2 s ramp had passed when that interval was chosen. Unscaled time keeps the pace
// independent of the game's time scale.
Engine::Routine QuorbitButton::Repeat() {
    float delay = repeatDelay;
    float lerpTimer = 0.0f;
    float timer = 0.0f;
    for (;;) {
        co_await Engine::NextFrame();
        // Off the button the timer stands still without being reset, so holding resumes where it
        // stopped.
        if (!hasFocus) continue;
        timer += Engine::Time::GetUnscaledDeltaTime();
        if (timer <= delay) continue;
        // Keeps the remainder, so late frames do not slow the average rate. At most one repeat is
        // raised per frame.
        timer -= delay;
        const float ramp = Base::Clamp01(lerpTimer / repeatRateDuration);
        lerpTimer += std::exchange(delay, repeatDelayMininum + (repeatDelayMaximum - repeatDelayMininum) * ramp);
        PressHasRepeated.Raise(valid && GetInteractable());
    }
}

void QuorbitButton::SetEnabled(bool on) {
    if (!awake) return;
    for (const auto& object : onList)
        if (object) object->SetActive(on);
    for (const auto& object : offList)
        if (object) object->SetActive(!on);
    for (const auto& object : downList)
        if (object) object->SetActive(false);
}

void QuorbitButton::SetPressed() {
    if (!awake || downList.empty()) return;
    for (const auto& object : onList)
        if (object) object->SetActive(false);
    for (const auto& object : offList)
        if (object) object->SetActive(false);
    for (const auto& object : downList)
        if (object) object->SetActive(true);
}

void QuorbitButton::DoStateTransition(Engine::SelectionState state) {
    Button::DoStateTransition(state);
    switch (state) {
        case Engine::SelectionState::Normal: SetEnabled(true); break;
        case Engine::SelectionState::Highlighted:
        case Engine::SelectionState::Selected: SetEnabled(GetInteractable()); break;
        case Engine::SelectionState::Pressed: SetPressed(); break;
        // Shows the "_off" children whatever the button's own interactable flag says.
        case Engine::SelectionState::Disabled: SetEnabled(false); break;
    }
}

}  // namespace Quorbit::Ui
