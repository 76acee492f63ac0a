/*
 * Ties animation to character logic in both directions. Clip events reach counters or listeners
 * through the method names registered in the Describe functions, while other components drive an
 * animator through a repeating list of states, set whether it keeps its state when disabled, or
 * stop and release a navigation agent as a state begins. The components share no state with one
 * another.
 */
#include "game/world/characters/animation_helpers.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/world/actions/runtime_action_graph.h"
#include "game/world/activities/activity.h"
#include "game/world/characters/character.h"

namespace Game {
namespace {

using Graph = Actions::RuntimeActionGraph;

/// Counter changes from clips, which name the counter and nothing else.
template <void (*Change)(const std::string&, int, Counters&), Counters* (CharacterAnimatorEvents::*Find)() const>
auto ChangeBy(int amount) {
    // The counters are looked up when the clip event fires, not when the method is registered, so
    // an activity event changes the activity of that moment and is dropped when there is none. For
    // SetCounter the amount is the new value, which is why the resets pass 0.
    return [amount](CharacterAnimatorEvents& events, const std::string& id) {
        if (Counters* counters = (events.*Find)()) Change(id, amount, *counters);
    };
}

}  // namespace

void CharacterAnimatorEvents::Describe(Base::TypeBuilder<CharacterAnimatorEvents>& type) {
    type.Extends<Engine::Component>()
        .Field("character", &CharacterAnimatorEvents::character)
        .Method("IncrementCharacterCounter",
                ChangeBy<&Graph::IncrementCounter, &CharacterAnimatorEvents::GetCharacterCounters>(1))
        .Method("DecrementCharacterCounter",
                ChangeBy<&Graph::DecrementCounter, &CharacterAnimatorEvents::GetCharacterCounters>(1))
        .Method("ResetCharacterCounter",
                ChangeBy<&Graph::SetCounter, &CharacterAnimatorEvents::GetCharacterCounters>(0))
        .Method("IncrementActivityCounter",
                ChangeBy<&Graph::IncrementCounter, &CharacterAnimatorEvents::GetActivityCounters>(1))
        .Method("DecrementActivityCounter",
                ChangeBy<&Graph::DecrementCounter, &CharacterAnimatorEvents::GetActivityCounters>(1))
        .Method("ResetActivityCounter", ChangeBy<&Graph::SetCounter, &CharacterAnimatorEvents::GetActivityCounters>(0));
}

void CharacterAnimatorEvents::Awake() {
    if (character) return;
    // Children are searched before parents, and inactive objects count too. If neither search
    // finds a character, both counter getters return null and clip events change nothing.
    character = GetComponentInChildren<Character>(Engine::Inactive::Include);
    if (!character) character = GetComponentInParent<Character>(Engine::Inactive::Include);
}

Counters* CharacterAnimatorEvents::GetCharacterCounters() const {
    return character ? &character->GetLocalCounters() : nullptr;
}

Counters* CharacterAnimatorEvents::GetActivityCounters() const {
    if (!character) return nullptr;
    const auto activity = character->GetCurrentActivity();
    return activity ? &activity->GetLocalCounters() : nullptr;
}

void RecruitAnimatorEventsHandler::Describe(Base::TypeBuilder<RecruitAnimatorEventsHandler>& type) {
    type.Extends<Engine::Component>().Method("OnActivityAction", &RecruitAnimatorEventsHandler::OnActivityAction);
}

void AnimationLeader::Describe(Base::TypeBuilder<AnimationLeader>& type) {
    type.Extends<Engine::Component>().Field("sequentialStates", &AnimationLeader::sequentialStates);
}

Engine::Handle<Engine::Animator> AnimationLeader::GetAnimator() const {
    // Before Start has stored the animator, this searches for it on each call, so SetTrigger can
    // also work that early.
    return thisAnimator ? thisAnimator : GetComponentInChildren<Engine::Animator>(Engine::Inactive::Include);
}

void AnimationLeader::SetTrigger(const std::string& trigger) const {
    if (const auto animator = GetAnimator()) animator->Play(trigger);
}

void AnimationLeader::Start() {
    thisAnimator = GetComponentInChildren<Engine::Animator>(Engine::Inactive::Include);
    if (thisAnimator && triggerIndex < sequentialStates.size()) thisAnimator->Play(sequentialStates[triggerIndex]);
}

void AnimationLeader::Update() {
    if (!thisAnimator || sequentialStates.empty()) return;
    const Engine::Animator::StateInfo state = thisAnimator->GetCurrentState(0);
    // Tested before the end-of-state check below, so that the event prepared by one Update is
    // raised in the next, and not in the call that asked for the new state.
    if (nextFrameInvoke) {
        nextFrameInvoke = false;
        newAnimToFollow.Raise();
    }
    if (state.normalizedTime >= 1) {
        // The remainder wraps the list: with three states, index 2 is followed by (2 + 1) % 3 = 0.
        // A single state follows itself and plays again.
        triggerIndex = (triggerIndex + 1) % sequentialStates.size();
        thisAnimator->Play(sequentialStates[triggerIndex]);
        nextFrameInvoke = true;
    }
}

void KeepAnimatorControllerStateOnDisable::Describe(Base::TypeBuilder<KeepAnimatorControllerStateOnDisable>& type) {
    type.Extends<Engine::Component>().Field("keepState", &KeepAnimatorControllerStateOnDisable::keepState);
}

void KeepAnimatorControllerStateOnDisable::Awake() {
    if (const auto animator = GetComponentInChildren<Engine::Animator>(Engine::Inactive::Include)) {
        animator->SetKeepStateOnDisable(keepState);
    }
}

void PauseNavmeshAgentStateBehaviour::Describe(Base::TypeBuilder<PauseNavmeshAgentStateBehaviour>& type) {
    type.Extends<Engine::StateBehaviour>().Field("pauseAgent", &PauseNavmeshAgentStateBehaviour::pauseAgent);
}

void PauseNavmeshAgentStateBehaviour::OnStateEnter(Engine::Animator& animator) {
    if (!animator.GetComponent<Character>()) return;
    // Nothing here undoes the stop on leaving the state; the agent stays stopped until a state
    // with pauseAgent false is entered or other code releases it.
    if (const auto agent = animator.GetComponent<Engine::NavMeshAgent>()) agent->SetStopped(pauseAgent);
}

}  // namespace Game
