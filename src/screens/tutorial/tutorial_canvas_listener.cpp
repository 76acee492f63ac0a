/*
 * Shows a canvas at once but hides it in two steps: the animator's flag first, the toHide object
 * after a delay held in pendingHide.
 */
#include "screens/tutorial/tutorial_canvas_listener.h"

#include "engine/animation/animator.h"

namespace Game {
namespace {

/// The canvas is switched off once its hiding animation has played.
constexpr float HideAnimationTime = 0.5f;

}  // namespace

void TutorialCanvasListener::Describe(Base::TypeBuilder<TutorialCanvasListener>& type) {
    type.Extends<Engine::Component>().Field("toHide", &TutorialCanvasListener::toHide);
}

void TutorialCanvasListener::Awake() {
    animator = GetComponent<Engine::Animator>();
}

void TutorialCanvasListener::Show() {
    if (animator) animator->SetBool("Show", true);
    if (toHide) toHide->SetActive(true);
    // Otherwise a Show within half a second of a Hide would be undone when the delayed call runs.
    pendingHide.Cancel();
}

void TutorialCanvasListener::Hide() {
    if (animator) animator->SetBool("Show", false);
    pendingHide.Cancel();
    pendingHide = CallAfter(HideAnimationTime, [this] {
        if (toHide) toHide->SetActive(false);
    });
}

}  // namespace Game
