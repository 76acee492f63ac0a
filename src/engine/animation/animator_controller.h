#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"
#include "engine/animation/state_graph.h"

namespace Engine {

/// A state as content gives it: in full, or as just its clip.
struct AnimatorState {
    static void Describe(Base::TypeBuilder<AnimatorState>& type);

    Handle<AnimationClip> clip;
    float speed = 1.0f;
    std::string speedParameter;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

/// The states, parameters and transitions that an Animator runs.
class AnimatorController : public Asset {
public:
    /// A graph together with what each of its states plays.
    struct Program {
        StateGraph graph;
        std::vector<AnimatorState> states;
    };

    static void Describe(Base::TypeBuilder<AnimatorController>& type);

    /// Put together on first use, when every clip is sure to have been read.
    const std::shared_ptr<const Program>& GetProgram() const;
    /// The controller whose graph this one runs.
    virtual Handle<const AnimatorController> GetOriginal() const { return this; }
    bool HasState(const std::string& stateName) const { return states.Contains(stateName); }

protected:
    void OnAfterDeserialise() override;
    virtual Program Assemble() const;

private:
    Base::OrderedMap<std::string, std::string> parameters;
    Base::OrderedMap<std::string, AnimatorState> states;
    std::vector<Base::Json> transitions;
    float fade = 0.0f;

    mutable std::shared_ptr<const Program> program;
};

/// Another controller, with other clips in some of its states.
class AnimatorOverrideController final : public AnimatorController {
public:
    static void Describe(Base::TypeBuilder<AnimatorOverrideController>& type);

    Handle<const AnimatorController> GetOriginal() const override { return base; }

protected:
    void OnAfterDeserialise() override;
    Program Assemble() const override;

private:
    Handle<AnimatorController> base;
    /// By the name of the state.
    Base::OrderedMap<std::string, Handle<AnimationClip>> clips;
};

}  // namespace Engine

template <>
struct Base::Codec<Engine::AnimatorState> : Base::ValueCodec<Engine::AnimatorState> {
    static void Read(Engine::AnimatorState& state, const Json& json, ReadContext& context);
    static void Copy(Engine::AnimatorState& to, const Engine::AnimatorState& from, CopyContext& context);
};
