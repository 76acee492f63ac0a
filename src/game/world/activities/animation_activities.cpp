/*
 * Adds animation to the course of an Activity. The overrides run the base step first and then set
 * animator flags or equipment, which their EndActivity takes back. A separate listener forwards a
 * named trigger to its animator.
 */
#include "game/world/activities/animation_activities.h"

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "game/world/characters/character.h"

namespace Game {

void AnimationActivity::StartActivityTimer() {
    Activity::StartActivityTimer();
    if (const auto animator = GetComponentInParent<Engine::Animator>(Engine::Inactive::Include)) {
        animator->SetBool("on", true);
    }
}

void AnimationActivity::EndActivity(const std::string& upgradeId, bool processProduct) {
    Activity::EndActivity(upgradeId, processProduct);
    // Also runs when the base repeats the activity instead of closing it, so "on" stays off until
    // the timer is started again.
    if (const auto animator = GetComponentInParent<Engine::Animator>(Engine::Inactive::Include)) {
        animator->SetBool("on", false);
    }
}

void AnimationTriggerActivity::Describe(Base::TypeBuilder<AnimationTriggerActivity>& type) {
    type.Extends<Activity>()
        .Field("animationTrigger", &AnimationTriggerActivity::animationTrigger)
        .Field("equipment", &AnimationTriggerActivity::equipment);
}

void AnimationTriggerActivity::StartActivity() {
    Activity::StartActivity();
    const Characters participants = GetParticipants();
    // The base has just called out to characters and listeners, so nobody may be left, and front
    // on an empty vector is undefined.
    if (participants.empty()) return;
    // Only the first stands exactly on the spot; the others keep to theirs.
    Character& first = *participants.front();
    first.SetTrigger(animationTrigger);
    first.ResetTrigger("Idle");
    first.ResetAgentPosition(GetTransform().GetPosition(), GetTransform().GetRotation());
    for (const auto& character : participants) {
        kit.AddKit(*character, equipment);
        // This bool shares its name with the trigger and stays set until EndActivity clears it.
        // Equipment is handed out even when the name is empty.
        if (!animationTrigger.empty()) character->SetBool(animationTrigger, true);
    }
}

void AnimationTriggerActivity::EndActivity(const std::string& upgradeId, bool processProduct) {
    Activity::EndActivity(upgradeId, processProduct);
    kit.Clear();
    if (animationTrigger.empty()) return;
    // Works after the base call because the base keeps its participants listed until the cool-down
    // is over. Those who vanished are left out of the snapshot.
    for (const auto& character : GetParticipants()) character->SetBool(animationTrigger, false);
}

void AnimatorActivityEventListener::Describe(Base::TypeBuilder<AnimatorActivityEventListener>& type) {
    type.Extends<Engine::Component>()
        .Field("characterController", &AnimatorActivityEventListener::characterController)
        .Method("OnSetTrigger", &AnimatorActivityEventListener::OnSetTrigger);
}

void AnimatorActivityEventListener::OnSetTrigger(const std::string& trigger) const {
    // Without an assigned animator the event is ignored.
    if (characterController) characterController->SetTrigger(trigger);
}

}  // namespace Game
