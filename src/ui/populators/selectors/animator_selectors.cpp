/*
 * Drives animator booleans from the node's state string in two ways. The first selector treats the
 * string as a set of names, sets the booleans of those that came or went, then waits: clip events
 * reach its Trigger, directly or through SelectorAnimator, and strike names off the waiting set
 * until the end is reported. The second matches the whole string to one record and sets that
 * record's booleans, with no wait.
 */
#include "ui/populators/selectors/animator_selectors.h"

namespace Quorbit::Ui {

void SelectorAnimator::Describe(Base::TypeBuilder<SelectorAnimator>& type) {
    type.Extends<Engine::Component>()
        .Field("animator", &SelectorAnimator::animator)
        .Field("owner", &SelectorAnimator::owner)
        .Method("Trigger", &SelectorAnimator::Trigger);
}

void SelectorAnimator::Trigger(const Engine::AnimationEvent& animationEvent) {
    if (owner) owner->Trigger(animationEvent);
}

void UiSelectorPopulatorAnimator::State::Describe(Base::TypeBuilder<State>& type) {
    type.Field("state", &State::state).Field("selectorAnimator", &State::selectorAnimator);
}

void UiSelectorPopulatorAnimator::Describe(Base::TypeBuilder<UiSelectorPopulatorAnimator>& type) {
    type.Extends<UiSelectorPopulator>()
        .Field("defaultAnimator", &UiSelectorPopulatorAnimator::defaultAnimator)
        .Field("stateList", &UiSelectorPopulatorAnimator::stateList)
        .Method("Trigger", &UiSelectorPopulatorAnimator::Trigger);
}

bool UiSelectorPopulatorAnimator::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    // Refresh looks up the names of the old set with `at`, which throws for a missing key, so
    // every name in previousStateSet must be in the map. That is why both are emptied in set-up.
    stateMap.clear();
    for (std::size_t index = 0; index < stateList.size(); ++index) {
        State& record = stateList[index];
        if (record.state.empty()) continue;
        record.owner = this;
        if (record.selectorAnimator) record.selectorAnimator->owner = this;
        // Of two records with the same state, the later one is used.
        stateMap.insert_or_assign(record.state, index);
    }
    previousStateSet.Clear();
    return true;
}

Engine::Handle<Engine::Animator> UiSelectorPopulatorAnimator::GetAnimatorOf(const State& record) const {
    if (record.selectorAnimator && record.selectorAnimator->GetAnimator())
        return record.selectorAnimator->GetAnimator();
    return defaultAnimator;
}

std::string UiSelectorPopulatorAnimator::Join(const NameSet& names) {
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty()) joined += ',';
        joined += name;
    }
    return joined;
}

void UiSelectorPopulatorAnimator::Refresh() {
    const std::string& current = GetCurrentStateString();
    // Being optional, previousState differs from any string at first, so the first Refresh goes on
    // even when the state is empty.
    if (previousState == current) return;

    NameSet entered;
    ForEachStatePart(current, [&](std::string_view part) {
        if (const auto found = stateMap.find(std::string(part)); found != stateMap.end()) entered.Add(found->first);
    });
    // If all three have records, going from a and b to b and c gives entering c and leaving a; b
    // is in both sets and its boolean is not touched.
    NameSet entering;
    NameSet leaving;
    for (const std::string& name : entered) {
        if (!previousStateSet.Contains(name)) entering.Add(name);
    }
    for (const std::string& name : previousStateSet) {
        if (!entered.Contains(name)) leaving.Add(name);
    }
    const auto setBool = [this](const std::string& name, bool value) {
        if (const auto animator = GetAnimatorOf(stateList[stateMap.at(name)])) animator->SetBool(name, value);
    };
    for (const std::string& name : leaving) setBool(name, false);
    for (const std::string& name : entering) setBool(name, true);

    // A change that arrives during a wait replaces the waiting set, so names still owed from the
    // one before count only if they are in the new set.
    waitingStateSet = entering;
    for (const std::string& name : leaving) waitingStateSet.Add(name);
    previousState = current;
    previousStateSet = std::move(entered);
    // Trigger empties waitingStateSet name by name, so this copy keeps the full list for the
    // closing report.
    previousWaitingStateSet = waitingStateSet;
    OnStateChangeStarted(Join(waitingStateSet));
}

void UiSelectorPopulatorAnimator::Trigger(const Engine::AnimationEvent& animationEvent) {
    const std::string& name = animationEvent.stringParameter;
    // An event whose name is not awaited, or was already struck off, is ignored, so a repeated
    // event cannot end the change twice.
    if (!stateMap.contains(name) || !waitingStateSet.Remove(name)) return;
    if (waitingStateSet.empty()) OnStateChangeEnded(Join(previousWaitingStateSet));
}

void UiSelectorPopulatorBoolAnimator::AnimationTrigger::Describe(Base::TypeBuilder<AnimationTrigger>& type) {
    type.Field("parameter", &AnimationTrigger::parameter).Field("parameterState", &AnimationTrigger::parameterState);
}

void UiSelectorPopulatorBoolAnimator::State::Describe(Base::TypeBuilder<State>& type) {
    type.Field("state", &State::state).Field("animatorTriggers", &State::animatorTriggers);
}

void UiSelectorPopulatorBoolAnimator::Describe(Base::TypeBuilder<UiSelectorPopulatorBoolAnimator>& type) {
    type.Extends<UiSelectorPopulator>()
        .Field("stateList", &UiSelectorPopulatorBoolAnimator::stateList)
        .Field("animator", &UiSelectorPopulatorBoolAnimator::animator);
}

void UiSelectorPopulatorBoolAnimator::Refresh() {
    const std::string& current = GetCurrentStateString();
    if (currentState && stateList[*currentState].state == current) return;
    currentState.reset();
    for (std::size_t index = 0; index < stateList.size(); ++index) {
        if (stateList[index].state == current) {
            currentState = index;
            break;
        }
    }
    // A state without a record leaves the animator's booleans as they were, but currentState is
    // now empty, so coming back to the earlier state applies its triggers again.
    if (!currentState) return;
    const State& record = stateList[*currentState];
    OnStateStarted(record.state);
    if (!animator) return;
    for (const AnimationTrigger& trigger : record.animatorTriggers)
        animator->SetBool(trigger.parameter, trigger.parameterState);
}

}  // namespace Quorbit::Ui
