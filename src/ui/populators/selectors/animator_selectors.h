#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/ordered_set.h"
#include "engine/animation/animation_event.h"
#include "engine/animation/animator.h"
#include "ui/populators/selectors/ui_selector_populator.h"

namespace Quorbit::Ui {

class UiSelectorPopulatorAnimator;

/// Sits on an animated object and hands the clip events of its animations to the selector that drives them.
class SelectorAnimator : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<SelectorAnimator>& type);

    Engine::Handle<Engine::Animator> GetAnimator() const { return animator; }
    void Initialise(Engine::Handle<UiSelectorPopulatorAnimator> newOwner) { owner = newOwner; }
    /// What the clips' events call.
    void Trigger(const Engine::AnimationEvent& animationEvent);

private:
    friend class UiSelectorPopulatorAnimator;

    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<UiSelectorPopulatorAnimator> owner;
};

/// Drives an animator boolean named after each state, for several states at once, and reports the change ended once
/// every state that entered or left has raised a clip event naming it. There is no time-out.
class UiSelectorPopulatorAnimator : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Base::TypeBuilder<State>& type);

        /// Also the name of the animator's boolean.
        std::string state;
        /// Its animator, when it has one; else the selector's.
        Engine::Handle<SelectorAnimator> selectorAnimator;
        Engine::Handle<UiSelectorPopulatorAnimator> owner;
    };

    static void Describe(Base::TypeBuilder<UiSelectorPopulatorAnimator>& type);

    void Refresh() override;
    void Dereference(const ObjectSet&, const ComponentSet&) override { ThrowDereferenceNotImplemented(); }
    /// A state's animation has finished entering or leaving: the event's text names it.
    void Trigger(const Engine::AnimationEvent& animationEvent);

    std::vector<State> stateList;

protected:
    bool Setup() override;

private:
    using NameSet = Base::OrderedSet<std::string>;

    Engine::Handle<Engine::Animator> GetAnimatorOf(const State& record) const;
    static std::string Join(const NameSet& names);

    Engine::Handle<Engine::Animator> defaultAnimator;
    std::optional<std::string> previousState;
    std::unordered_map<std::string, std::size_t> stateMap;
    NameSet previousStateSet;
    NameSet waitingStateSet;
    NameSet previousWaitingStateSet;
};

/// Sets a list of animator booleans for each state, once each time the state changes.
class UiSelectorPopulatorBoolAnimator : public UiSelectorPopulator {
public:
    struct AnimationTrigger {
        static void Describe(Base::TypeBuilder<AnimationTrigger>& type);

        std::string parameter;
        bool parameterState = false;
    };

    struct State {
        static void Describe(Base::TypeBuilder<State>& type);

        std::string state;
        std::vector<AnimationTrigger> animatorTriggers;
    };

    static void Describe(Base::TypeBuilder<UiSelectorPopulatorBoolAnimator>& type);

    void Refresh() override;
    void Dereference(const ObjectSet&, const ComponentSet&) override { ThrowDereferenceNotImplemented(); }

    std::vector<State> stateList;

private:
    Engine::Handle<Engine::Animator> animator;
    std::optional<std::size_t> currentState;
};

}  // namespace Quorbit::Ui
