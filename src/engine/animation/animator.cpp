/*
 * Plays a controller's state graph on an object: parameters go into the state machine, and each
 * step takes a transition, runs the enter behaviours, advances time, shows the pose and raises
 * events, in that order. The machine is made on first need by FindMachine, so other methods call
 * that before touching the machine or the program. Two flags carry work between calls: whether the
 * current state has been entered, and whether the pose must be shown again.
 */
#include "engine/animation/animator.h"

#include <array>

#include "engine/core/errors.h"

namespace Engine {
namespace {

using Type = AnimatorParameter::Type;

}  // namespace

void Animator::Describe(Base::TypeBuilder<Animator>& type) {
    type.Extends<Component>()
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .Method("SetTrigger", &Animator::SetTrigger);
}

StateMachine* Animator::FindMachine() const {
    if (!controller) return nullptr;
    if (!machine) {
        program = controller->GetProgram();
        // Points at the graph but shares ownership of the whole program, so the graph stays valid
        // for as long as the machine holds it.
        machine.emplace(std::shared_ptr<const StateGraph>(program, &program->graph));
    }
    return &*machine;
}

void Animator::SetController(Handle<AnimatorController> value) {
    if (value == controller) return;
    // Controllers with the same original share a graph, so playback can carry on across the swap.
    // Only the pose goes stale: the state is not entered again and no jump is noted.
    const bool sameGraph = machine && controller && value && controller->GetOriginal() == value->GetOriginal();
    controller = value;
    if (sameGraph) {
        program = controller->GetProgram();
        machine->Retime({program, &program->graph});
        poseIsStale = true;
    } else {
        machine.reset();
        NoteStateChange();
    }
}

std::span<const AnimatorParameter> Animator::GetParameters() const {
    if (!FindMachine()) return {};
    return program->graph.parameters;
}

double Animator::GetParameter(std::string_view name, Type parameterType) const {
    // Parameters of every type travel as doubles. Without a controller they read as zero, and
    // setting one does nothing.
    return FindMachine() ? machine->Get(name, parameterType) : 0.0;
}

void Animator::SetParameter(std::string_view name, Type parameterType, double value) {
    if (FindMachine()) machine->Set(name, parameterType, value);
}

bool Animator::GetBool(std::string_view name) const {
    return GetParameter(name, Type::Bool) != 0.0;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetParameter(name, Type::Bool, value ? 1.0 : 0.0);
}

int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(GetParameter(name, Type::Integer));
}

void Animator::SetInteger(std::string_view name, int value) {
    SetParameter(name, Type::Integer, value);
}

float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(GetParameter(name, Type::Float));
}

void Animator::SetFloat(std::string_view name, float value) {
    SetParameter(name, Type::Float, value);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return GetParameter(name, Type::Trigger) != 0.0;
}

void Animator::SetTrigger(std::string_view name) {
    // On an inactive object a trigger is dropped, unless the state is kept, so that it cannot fire
    // later when the object is enabled.
    if (keepStateOnDisable || GetGameObject().IsActiveInHierarchy()) SetParameter(name, Type::Trigger, 1.0);
}

void Animator::ResetTrigger(std::string_view name) {
    SetParameter(name, Type::Trigger, 0.0);
}

Animator::StateInfo Animator::GetCurrentState(int layer) const {
    if (layer != 0 || !FindMachine()) return {};
    const StateMachine::Playback& current = machine->GetCurrent();
    return {program->graph.states[current.state].name, static_cast<float>(current.time)};
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!FindMachine()) return;
    if (const std::optional<std::size_t> state = program->graph.FindState(stateName)) {
        machine->Play(*state, normalizedTime);
        NoteStateChange();
    }
}

void Animator::OnDisable() {
    AnimatedComponent::OnDisable();
    if (keepStateOnDisable) return;
    if (machine) machine->Reset();
    // The next step after enabling enters the state again, poses the object and includes events at
    // the starting point.
    NoteStateChange();
}

void Animator::NoteStateChange() {
    hasEnteredState = false;
    poseIsStale = true;
    NoteJump();
}

// Behaviours, the pose and events all run game code, which may change the state or the controller in between.
void Animator::Advance(float seconds) {
    // Transitions come before the advance, so that a state which has reached its end can be seen there for a frame.
    if (FindMachine() && machine->TakeTransition()) NoteStateChange();
    // The flag is set before the behaviours run. If one of them calls Play, the flag is cleared
    // again, the check below ends this step, and the new state is entered in the next one.
    if (FindMachine() && !std::exchange(hasEnteredState, true)) RunEnterBehaviours();
    if (!FindMachine() || !hasEnteredState) return;

    // Combined with the old value, so that a pose already marked stale is shown even if the
    // advance reports nothing.
    poseIsStale |= machine->Advance(seconds * speed);
    const StateMachine::Playback current = machine->GetCurrent();
    // The clip and the playback are copied because posing may replace the controller, and with it
    // the machine and program they came from.
    const Handle<AnimationClip> clip = program->states[current.state].clip;
    // Cleared before posing, so that a change made meanwhile marks the pose stale for the next
    // step.
    if (std::exchange(poseIsStale, false)) ShowPose();
    if (clip && hasEnteredState) RaiseEvents(*clip, current.previousTime, current.time);
}

void Animator::RunEnterBehaviours() {
    // A behaviour may swap the controller, so this copy keeps alive the list being walked. The
    // state is looked up once, so its remaining behaviours still run after one of them changes it.
    const std::shared_ptr<const AnimatorController::Program> running = program;
    for (const std::shared_ptr<StateBehaviour>& behaviour : running->states[machine->GetCurrent().state].behaviours) {
        if (behaviour) Guard(this, [&] { behaviour->OnStateEnter(*this); });
    }
}

void Animator::ShowPose() {
    std::array<Poser::Layer, StateMachine::MaxPlaybacks> layers;
    std::size_t count = 0;
    for (const StateMachine::Playback& playback : machine->GetPlaybacks()) {
        const Handle<AnimationClip>& clip = program->states[playback.state].clip;
        // A state without a clip still takes a layer with its weight, at second 0.
        layers[count++] = {clip, clip ? clip->SecondsAt(playback.time) : 0.0f, playback.GetWeight()};
    }
    GetPoser().Show(GetGameObject(), std::span(layers).first(count));
}

}  // namespace Engine
