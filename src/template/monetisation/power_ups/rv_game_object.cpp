/*
 * Runs the cycle of a world object that appears, waits and leaves, steered by the animator's "go"
 * bool. Appear sets the bool and marks the object busy. Disappear only clears it, so the object
 * stays active and busy until the leave animation's event reaches OnDisappearAnimationEvent. Setup
 * comes first, because it finds the animator the other steps use.
 */
#include "template/monetisation/power_ups/rv_game_object.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game {

void RVGameObject::Describe(Base::TypeBuilder<RVGameObject>& type) {
    type.Extends<VantleBehaviour>()
        .Field("activateVFX", &RVGameObject::activateVFX)
        .Field("offerAfterArrived", &RVGameObject::offerAfterArrived)
        .Field("type", &RVGameObject::type)
        .Method("OnAppearAnimationEvent", &RVGameObject::OnAppearAnimationEvent)
        .Method("OnDisappearAnimationEvent", &RVGameObject::OnDisappearAnimationEvent);
}

void RVGameObject::Setup(Engine::Handle<Template::IdleTemplateGameManager> gm) {
    gameManager = gm;
    // Inactive children are searched too, so an animator on a switched-off child is still found.
    animator = GetComponentInChildren<Engine::Animator>(Engine::Inactive::Include);
    SetEnabled(false);
    GetGameObject().SetActive(false);
}

void RVGameObject::Appear() {
    if (busy) return;
    GetGameObject().SetActive(true);
    if (animator) animator->SetBool("go", true);
    busy = true;
}

void RVGameObject::OnAppear() {
    OnIntroAnimDone.Raise(this);
}

void RVGameObject::Disappear() {
    if (animator) animator->SetBool("go", false);
}

void RVGameObject::OnDisappearAnimationEvent() {
    busy = false;
    GetGameObject().SetActive(false);
    // The default OnDisappear resets the object before OnOutroAnimDone is raised, so a listener
    // finds amount at 0 and may call Appear again at once.
    OnDisappear();
    OnOutroAnimDone.Raise(this);
}

void RVGameObject::OnDisappear() {
    Reset();
}

void RVGameObject::Reset() {
    SetEnabled(false);
    busy = false;
    amount = 0;
    GetGameObject().SetActive(false);
    if (activateVFX) activateVFX->SetActive(false);
    if (animator) {
        animator->SetBool("go", false);
        animator->SetTrigger("reset");
    }
}

void RVGameObject::Activate() {
    if (activateVFX) activateVFX->SetActive(true);
}

}  // namespace Game
