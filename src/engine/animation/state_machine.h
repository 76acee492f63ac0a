#pragma once

#include <memory>
#include <span>

#include "engine/animation/state_graph.h"

namespace Engine {

/// One run of a StateGraph: the parameters' values, the current state, and the states that are still fading out.
class StateMachine {
public:
    /// Fades that interrupt each other pile up to this many states; then the oldest is dropped.
    static constexpr std::size_t MaxPlaybacks = 4;

    struct Playback {
        std::size_t state = 0;
        /// Normalised; grows past 1. Double, so that a loop stays smooth for days.
        double time = 0.0;
        /// The time before the last advance.
        double previousTime = 0.0;
        float fadeSeconds = 0.0f;
        float elapsedSeconds = 0.0f;

        /// How much of it shows over the playbacks before it.
        float GetWeight() const { return elapsedSeconds < fadeSeconds ? elapsedSeconds / fadeSeconds : 1.0f; }
    };

    explicit StateMachine(std::shared_ptr<const StateGraph> graph);

    const StateGraph& GetGraph() const { return *graph; }
    /// Carries on in a copy of the graph that differs only in the lengths and looping of its states.
    void Retime(std::shared_ptr<const StateGraph> retimed) { graph = std::move(retimed); }
    /// Back to the entry state and the default values.
    void Reset();

    /// An unknown name or another type sets nothing, and reads as 0.
    void Set(std::string_view name, AnimatorParameter::Type type, double value);
    double Get(std::string_view name, AnimatorParameter::Type type) const;

    /// A state is current from the moment it starts to fade in.
    const Playback& GetCurrent() const { return playbacks.back(); }
    /// Oldest first.
    std::span<const Playback> GetPlaybacks() const { return playbacks; }

    void Play(std::size_t state, double normalizedTime, float fadeSeconds = 0.0f);
    /// Takes the first transition that is due, any-state ones first, and uses up its triggers.
    bool TakeTransition();
    /// Returns whether the pose may have changed.
    bool Advance(float seconds);

private:
    bool IsDue(const StateGraph::Transition& transition) const;
    bool HasReached(float exitTime) const;
    void Take(const StateGraph::Transition& transition);

    std::shared_ptr<const StateGraph> graph;
    std::vector<double> values;
    std::vector<Playback> playbacks;
};

}  // namespace Engine
