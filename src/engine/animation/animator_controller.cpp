/*
 * Reads animator controllers from content and turns them into programs: a state graph and, at
 * matching indices, what each state plays. Loading assembles a plain controller once and drops the
 * result, so that mistakes surface with the file. GetProgram assembles again on first use, once
 * clips can be measured, and keeps the result. An override starts from its base's finished program
 * and swaps clips by state name.
 */
#include "engine/animation/animator_controller.h"

void Base::Codec<Engine::AnimatorState>::Read(Engine::AnimatorState& state, const Json& json, ReadContext& context) {
    // A string, or an object with "tracks", is a clip alone; the other members of the state are
    // left as they were.
    if (json.IsString() || json.Find("tracks")) {
        state.clip = ReadValue<Handle<Engine::AnimationClip>>(json, context);
    } else {
        context.ReadObject({&state, &TypeOf<Engine::AnimatorState>()}, json);
    }
}

void Base::Codec<Engine::AnimatorState>::Copy(Engine::AnimatorState& to, const Engine::AnimatorState& from,
                                              CopyContext& context) {
    // The assignment copies the behaviour pointers, so both states share the same behaviour
    // objects. Only the clip goes through the copy context.
    to = from;
    to.clip = CopyValue(from.clip, context);
}

namespace Engine {

void AnimatorState::Describe(Base::TypeBuilder<AnimatorState>& type) {
    type.Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("behaviours", &AnimatorState::behaviours);
}

void AnimatorController::Describe(Base::TypeBuilder<AnimatorController>& type) {
    type.Extends<Asset>()
        .Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states, Base::Required)
        .Field("transitions", &AnimatorController::transitions)
        .Field("fade", &AnimatorController::fade);
}

void AnimatorController::OnAfterDeserialise() {
    // Only to find mistakes while the file is loading.
    Assemble();
}

AnimatorController::Program AnimatorController::Assemble() const {
    if (states.size() == 0) throw Base::FormatError("states: there must be at least one");
    Program assembled{.graph = {}, .states = states.GetValues()};
    StateGraph& graph = assembled.graph;
    for (const auto& entry : parameters)
        Base::ReadAt(entry.first, [&] { graph.AddParameter(entry.first, entry.second); });
    // States enter the graph in the map's order, since GetProgram uses one index for both
    // `graph.states` and `states`.
    for (const auto& entry : states)
        Base::ReadAt(entry.first,
                     [&] { graph.AddState(entry.first, entry.second.speed, entry.second.speedParameter); });
    for (std::size_t index = 0; index < transitions.size(); ++index)
        Base::ReadAt(fmt::format("transitions[{}]", index), [&] { graph.AddTransition(transitions[index], fade); });
    return assembled;
}

const std::shared_ptr<const AnimatorController::Program>& AnimatorController::GetProgram() const {
    if (program) return program;
    Program assembled = Assemble();
    for (std::size_t index = 0; index < assembled.states.size(); ++index) {
        const AnimationClip* clip = assembled.states[index].clip.Get();
        StateGraph::State& state = assembled.graph.states[index];
        // A missing clip or one without length counts as one second, so a state's length is never
        // zero.
        state.length = clip && clip->GetLength() > 0.0f ? clip->GetLength() : 1.0f;
        state.loops = clip && clip->IsLooping();
    }
    program = std::make_shared<Program>(std::move(assembled));
    return program;
}

void AnimatorOverrideController::Describe(Base::TypeBuilder<AnimatorOverrideController>& type) {
    type.Extends<Asset>()
        .Field("base", &AnimatorOverrideController::base, Base::Required)
        .Field("clips", &AnimatorOverrideController::clips);
}

void AnimatorOverrideController::OnAfterDeserialise() {
    // This check comes first because an override does not read "states": HasState on it would find
    // nothing.
    if (base.As<AnimatorOverrideController>()) throw Base::FormatError("base: it is an override itself");
    for (const auto& entry : clips) {
        if (!base->HasState(entry.first)) throw Base::FormatError("clips: unknown state \"{}\"", entry.first);
    }
}

AnimatorController::Program AnimatorOverrideController::Assemble() const {
    // The copy still carries the lengths of the base's clips. GetProgram measures them all again
    // after this returns, so swapping the clip is enough here.
    Program assembled = *base->GetProgram();
    for (const auto& [stateName, clip] : clips)
        assembled.states[assembled.graph.FindState(stateName).value()].clip = clip;
    return assembled;
}

}  // namespace Engine
