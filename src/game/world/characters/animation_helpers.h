#pragma once

#include <string>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/core/component.h"
#include "game/world/fwd.h"

namespace Game {

/// Lets a character's clips count, on its own counters or on those of its activity.
class CharacterAnimatorEvents : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<CharacterAnimatorEvents>& type);

protected:
    void Awake() override;

private:
    Counters* GetCharacterCounters() const;
    /// Null outside an activity.
    Counters* GetActivityCounters() const;

    Engine::Handle<Character> character;
};

/// Passes on the moment in a recruit's clip at which something happens, such as a shot.
class RecruitAnimatorEventsHandler : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<RecruitAnimatorEventsHandler>& type);

    void OnActivityAction() const { DoActivityAction.Raise(); }

    Base::Event<> DoActivityAction;
};

/// Plays its states one after another, for characters to follow.
class AnimationLeader : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<AnimationLeader>& type);

    Engine::Handle<Engine::Animator> GetAnimator() const;
    /// Plays the state of that name at once.
    void SetTrigger(const std::string& trigger) const;

    /// A frame after each change, when the new state is current.
    Base::Event<> newAnimToFollow;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<std::string> sequentialStates;

    Engine::Handle<Engine::Animator> thisAnimator;
    std::size_t triggerIndex = 0;
    bool nextFrameInvoke = false;
};

class KeepAnimatorControllerStateOnDisable : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<KeepAnimatorControllerStateOnDisable>& type);

protected:
    void Awake() override;

private:
    bool keepState = true;
};

/// Stops a character, or lets it walk again, as its animator enters a state.
class PauseNavmeshAgentStateBehaviour : public Engine::StateBehaviour {
public:
    static void Describe(Base::TypeBuilder<PauseNavmeshAgentStateBehaviour>& type);

    void OnStateEnter(Engine::Animator& animator) override;

private:
    bool pauseAgent = false;
};

/// Holds shapes that only serve the navigation mesh, and switches them off.
class NavmeshRoot : public Engine::Component {
protected:
    void Awake() override { GetGameObject().SetActive(false); }
};

class CharacterClasses : public Engine::Component {};

}  // namespace Game
