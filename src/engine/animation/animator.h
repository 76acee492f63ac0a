#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/animation/animated_component.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_machine.h"

namespace Engine {

/// Runs a controller's state machine on its object. An unknown parameter or state, a wrong type, an inactive object
/// and a missing controller are all harmless.
class Animator final : public AnimatedComponent {
public:
    struct StateInfo {
        /// Valid until the controller changes.
        std::string_view name;
        /// Grows past 1, whether the clip loops or not.
        float normalizedTime = 0.0f;
    };

    static void Describe(Base::TypeBuilder<Animator>& type);

    Handle<AnimatorController> GetController() const { return controller; }
    /// Among a controller and its overrides the state and the parameters carry on; any other starts afresh.
    void SetController(Handle<AnimatorController> value);
    float GetSpeed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Otherwise, being disabled puts it back to the entry state and the default parameter values.
    bool GetKeepStateOnDisable() const { return keepStateOnDisable; }
    void SetKeepStateOnDisable(bool value) { keepStateOnDisable = value; }

    std::span<const AnimatorParameter> GetParameters() const;
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool IsTriggerSet(std::string_view name) const;
    /// It stays set until a transition uses it. On an inactive object it is dropped, unless the state is kept.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// A state is current from the moment it starts to fade in. There is one layer: any other is empty.
    StateInfo GetCurrentState(int layer = 0) const;
    /// Jumps to the state without a fade, also when it is the current one.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);

    /// The first object of that name at or below this one.
    Handle<GameObject> GetBone(std::string_view name) const { return GetGameObject().FindBelow(name); }

    void Advance(float seconds) override;

protected:
    void OnDisable() override;

private:
    /// Null without a controller. Made on first use, since parameters may be set before the animator wakes.
    StateMachine* FindMachine() const;
    double GetParameter(std::string_view name, AnimatorParameter::Type parameterType) const;
    void SetParameter(std::string_view name, AnimatorParameter::Type parameterType, double value);
    void NoteStateChange();
    void RunEnterBehaviours();
    void ShowPose();

    Handle<AnimatorController> controller;
    float speed = 1.0f;
    bool keepStateOnDisable = false;

    mutable std::shared_ptr<const AnimatorController::Program> program;
    mutable std::optional<StateMachine> machine;
    bool hasEnteredState = false;
    bool poseIsStale = true;
};

}  // namespace Engine
