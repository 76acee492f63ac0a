/*
 * Drives the state machine alone, without clips or objects. Machine builds a fixed graph and adds
 * the transitions a test supplies as JSON; Step then takes at most one due transition and advances
 * the current state. Parameters keep their defaults until a test sets them, and the tests read
 * back the state name and its time.
 */
#include "engine/animation/state_machine.h"

#include <gtest/gtest.h>

#include "base/json.h"

namespace Engine {
namespace {

using Type = AnimatorParameter::Type;

/// States A, B, C and Loop, each a second long.
StateMachine Machine(const std::string& transitions) {
    StateGraph graph;
    graph.AddParameter("on", "bool");
    graph.AddParameter("count", "int = 2");
    graph.AddParameter("level", "float = 0.1");
    graph.AddParameter("go", "trigger");
    // The order matters, because tests pass these positions to Play: 2 is C and 3 is Loop. C is
    // the only one with a speed of 2 and a speed parameter.
    graph.AddState("A", 1, "");
    graph.AddState("B", 1, "");
    graph.AddState("C", 2, "level");
    graph.AddState("Loop", 1, "");
    const Base::Json list = Base::Json::Parse("[" + transitions + "]");
    for (const Base::Json& transition : list.AsArray()) graph.AddTransition(transition, 0);
    graph.states.back().loops = true;
    return StateMachine(std::make_shared<StateGraph>(graph));
}

std::string Step(StateMachine& machine, float seconds = 0.25f) {
    // The transition is taken before time moves, so one that becomes due during this advance waits
    // for the next Step.
    machine.TakeTransition();
    machine.Advance(seconds);
    return machine.GetGraph().states[machine.GetCurrent().state].name;
}

TEST(StateMachine, ConditionsCompareParameters) {
    // Every case runs on the defaults: on is false, count is 2, level is 0.1 and go is not set. As
    // a double, 0.1f is slightly more than 0.1, so "level > 0.1" is false only if both sides are
    // compared as floats.
    const std::pair<std::string, bool> cases[] = {
        {"on", false},          {"!on", true},          {"on == false", true},       {"go", false},
        {"count == 2", true},   {"count != 2", false},  {"count<=2", true},          {"count < 2", false},
        {"level >= 0.1", true}, {"level > 0.1", false}, {"!on && count > -1", true}, {"!on && go", false}};
    for (const auto& [text, holds] : cases) {
        StateMachine machine = Machine(R"({"from": "A", "to": "B", "when": ")" + text + "\"}");
        EXPECT_EQ(machine.TakeTransition(), holds) << text;
    }
}

// With no condition, A is left when its second is over. The trigger set at the start is not spent
// on that transition and still takes B to C. C may also go to itself, so the last line would be
// true if the trigger had not been used up.
TEST(StateMachine, ATriggerWaitsUntilOneTransitionUsesItUp) {
    StateMachine machine = Machine(R"({"from": "A", "to": "B"}, {"from": ["B", "C"], "to": "C", "when": "go"})");
    machine.Set("go", Type::Trigger, 1);
    EXPECT_EQ(Step(machine, 1), "A");
    EXPECT_EQ(Step(machine), "B");
    EXPECT_EQ(Step(machine), "C");
    EXPECT_FALSE(machine.TakeTransition());
}

// Both "on" transitions hold in A, and the one from any state wins although it is listed second.
// While "on" stays true B is not restarted, so its time reaches 0.5; the trigger does restart it,
// leaving just the 0.25 of that step.
TEST(StateMachine, AnyStateComesFirstAndRestartsItsStateOnlyForATrigger) {
    StateMachine machine = Machine(R"({"from": "A", "to": "C", "when": "on"},
        {"from": "*", "to": "B", "when": "on"}, {"from": "*", "to": "B", "when": "go"})");
    machine.Set("on", Type::Bool, 1);
    EXPECT_EQ(Step(machine), "B");
    Step(machine);
    EXPECT_EQ(machine.GetCurrent().time, 0.5);
    machine.Set("go", Type::Trigger, 1);
    Step(machine);
    EXPECT_EQ(machine.GetCurrent().time, 0.25);
}

// The exit point at 1 passes while "on" is still false. Setting it at 1.5 is not enough: the loop
// has to reach its next exit point, at 2, before the following Step can leave.
TEST(StateMachine, ALoopIsLeftOnlyAsItPassesItsExitTime) {
    StateMachine machine = Machine(R"({"from": "Loop", "to": "A", "when": "on", "exit": 1})");
    machine.Play(3, 0.0);
    Step(machine, 1.25f);
    Step(machine);
    machine.Set("on", Type::Bool, 1);
    EXPECT_EQ(Step(machine), "Loop");
    EXPECT_EQ(Step(machine), "Loop");
    EXPECT_EQ(machine.GetCurrent().time, 2.0);
    EXPECT_EQ(Step(machine), "A");
}

TEST(StateMachine, SpeedIsTheStatesTimesItsParameter) {
    StateMachine machine = Machine("");
    machine.Play(2, 0.0);
    machine.Set("level", Type::Float, 3);
    Step(machine);
    // 0.25 seconds times the state's speed of 2 times the level of 3.
    EXPECT_EQ(machine.GetCurrent().time, 1.5);
}

}  // namespace
}  // namespace Engine
