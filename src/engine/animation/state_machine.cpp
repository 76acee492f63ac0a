/*
 * Runs a state graph with a value for each parameter and a list of playbacks, whose last entry is
 * the current state and whose earlier entries are still being faded over. TakeTransition picks a
 * due transition and starts its destination through Play; Advance moves time on for all playbacks
 * and drops those that are fully covered. Exit times are judged on the span covered by the last
 * Advance, so the two are meant to alternate. Both leave at least one playback in the list, which
 * GetCurrent relies on.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <cmath>

namespace Engine {

StateMachine::StateMachine(std::shared_ptr<const StateGraph> stateGraph) : graph(std::move(stateGraph)) {
    playbacks.reserve(MaxPlaybacks);
    Reset();
}

void StateMachine::Reset() {
    values.clear();
    for (const AnimatorParameter& parameter : graph->parameters) values.push_back(parameter.defaultValue);
    // Without a fade, Play also clears the old playbacks. State 0 is not checked for, so the graph
    // needs at least one state.
    Play(0, 0.0);
}

void StateMachine::Set(std::string_view name, AnimatorParameter::Type type, double value) {
    const std::optional<std::size_t> index = graph->FindParameter(name);
    if (index && graph->parameters[*index].type == type) values[*index] = value;
}

double StateMachine::Get(std::string_view name, AnimatorParameter::Type type) const {
    const std::optional<std::size_t> index = graph->FindParameter(name);
    return index && graph->parameters[*index].type == type ? values[*index] : 0.0;
}

void StateMachine::Play(std::size_t state, double normalizedTime, float fadeSeconds) {
    if (fadeSeconds <= 0.0f) playbacks.clear();
    if (playbacks.size() == MaxPlaybacks) playbacks.erase(playbacks.begin());
    // Negative and non-finite times start at 0, while times past 1 are kept. As previousTime
    // starts out equal to time, no exit time counts as crossed before the next Advance.
    const double time = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0) : 0.0;
    playbacks.push_back({.state = state, .time = time, .previousTime = time, .fadeSeconds = fadeSeconds});
}

bool StateMachine::TakeTransition() {
    const std::size_t current = GetCurrent().state;
    for (const StateGraph::Transition& transition : graph->anyStateTransitions) {
        // A condition that stays true would otherwise restart its state in every frame.
        if (transition.destination == current && !transition.usesTrigger) continue;
        if (!IsDue(transition)) continue;
        Take(transition);
        return true;
    }
    for (const StateGraph::Transition& transition : graph->states[current].transitions) {
        if (!IsDue(transition)) continue;
        Take(transition);
        return true;
    }
    return false;
}

bool StateMachine::IsDue(const StateGraph::Transition& transition) const {
    for (const StateGraph::Condition& condition : transition.conditions) {
        if (!condition.Holds(values[condition.parameter])) return false;
    }
    return !transition.exitTime || HasReached(*transition.exitTime);
}

bool StateMachine::HasReached(float exitTime) const {
    const Playback& current = GetCurrent();
    if (current.time < exitTime) return false;
    const bool comesEveryLap = graph->states[current.state].loops && exitTime <= 1.0f;
    // In a looping state this is true only for the step that crosses the exit time. With exit
    // 0.75, going from 1.7 to 1.8 compares floor(1.05) = 1 with floor(0.95) = 0 and is due; from
    // 1.8 to 1.9 both are 1 and it is not. An exit time above 1, or a state that does not loop,
    // stays reached once passed.
    return !comesEveryLap || std::floor(current.time - exitTime) > std::floor(current.previousTime - exitTime);
}

void StateMachine::Take(const StateGraph::Transition& transition) {
    // Only the triggers of the transition taken are cleared; others that are set stay set for a
    // later transition.
    for (const StateGraph::Condition& condition : transition.conditions) {
        if (graph->parameters[condition.parameter].type == AnimatorParameter::Type::Trigger)
            values[condition.parameter] = 0.0;
    }
    Play(transition.destination, 0.0, transition.fadeSeconds);
}

bool StateMachine::Advance(float seconds) {
    // More than one playback means a fade is running, which changes the pose even if every state
    // stands still.
    bool moved = playbacks.size() > 1;
    std::size_t firstShowing = 0;
    for (std::size_t index = 0; index < playbacks.size(); ++index) {
        Playback& playback = playbacks[index];
        const StateGraph::State& state = graph->states[playback.state];
        const double speed = state.speed * (state.speedParameter ? values[*state.speedParameter] : 1.0);
        // Time is counted in lengths of the state: 0.5 seconds at speed 2 in a state of length 4
        // adds 0.25.
        const double step = seconds * speed / state.length;

        // Set even when the step below is refused, so that one crossing of an exit time is not
        // counted twice.
        playback.previousTime = playback.time;
        if (step > 0.0 && std::isfinite(step)) {
            // A state that does not loop holds its end pose past 1, but its time keeps growing so
            // that exit times above 1 can be reached.
            moved |= state.loops || playback.time < 1.0;
            playback.time += step;
        }
        // The fade runs on the seconds passed in, not on the state's speed, so a state with speed
        // 0 still fades in.
        if (seconds > 0.0f) playback.elapsedSeconds += seconds;
        if (playback.GetWeight() >= 1.0f) firstShowing = index;
    }
    // A playback at full weight hides all before it. Weights of 1, 0.4, 1 and 0.2 give
    // firstShowing 2, and the first two are dropped.
    playbacks.erase(playbacks.begin(), playbacks.begin() + static_cast<std::ptrdiff_t>(firstShowing));
    return moved;
}

}  // namespace Engine
