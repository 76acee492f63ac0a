/*
 * Builds a state graph from text and JSON, turning names into indices as they are read, so that
 * conditions and transitions refer to parameters and states by position. Parameters must be in
 * place before the states and conditions that name them, and states before the transitions that
 * join them, because an unknown name throws at once. Condition text is cut at "&&", each piece is
 * split at its comparison sign, and the operand is parsed by the parameter's type. Every value
 * ends up as a double, so one kind of comparison serves bools, numbers and triggers alike.
 */
#include "engine/animation/state_graph.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/text.h"
#include "engine/animation/json_reading.h"

namespace Engine {
namespace {

using namespace JsonReading;
using Base::FormatError;
using Base::Json;
using Comparison = StateGraph::Comparison;
using Type = AnimatorParameter::Type;

// As a source in "from", this name puts the transition in the any-state list instead of looking up
// a state.
constexpr std::string_view AnyState = "*";

constexpr std::array<std::pair<std::string_view, Type>, 4> TypeNames{
    {{"bool", Type::Bool}, {"int", Type::Integer}, {"float", Type::Float}, {"trigger", Type::Trigger}}};

/// The longer signs come first, so that "<=" is not taken for "<".
constexpr std::array<std::pair<std::string_view, Comparison>, 6> Signs{{{"==", Comparison::Equal},
                                                                        {"!=", Comparison::NotEqual},
                                                                        {"<=", Comparison::LessOrEqual},
                                                                        {">=", Comparison::GreaterOrEqual},
                                                                        {"<", Comparison::Less},
                                                                        {">", Comparison::Greater}}};

// Searches in order for an exact match, so of two items with the same name only the first can be
// reached by name.
template <class Items>
std::optional<std::size_t> IndexOfName(const Items& items, std::string_view name) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].name == name) return index;
    }
    return std::nullopt;
}

// The text is read as Number and only then widened. A float operand "0.1" thus equals a value that
// was itself the float 0.1 before it became a double; parsed as a double it would not.
template <class Number>
double ParseNumber(std::string_view text, std::string_view expected) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit and still reports success, so the
    // end is checked as well; otherwise "2x" would pass as 2.
    if (error != std::errc() || end != text.data() + text.size()) throw FormatError("\"{}\" is not {}", text, expected);
    return number;
}

double ParseValue(std::string_view text, Type type) {
    if (type == Type::Integer) return ParseNumber<int>(text, "an integer");
    if (type == Type::Float) return ParseNumber<float>(text, "a number");
    // Reached both by a default in a declaration, "trigger = 1", and by a comparison with a
    // trigger in a condition.
    if (type == Type::Trigger) throw FormatError("a trigger has no value");
    if (text != "true" && text != "false") throw FormatError("\"{}\" is not true or false", text);
    return text == "true" ? 1.0 : 0.0;
}

std::size_t RequireParameter(const StateGraph& graph, std::string_view name) {
    const std::optional<std::size_t> index = graph.FindParameter(name);
    if (!index) throw FormatError("unknown parameter \"{}\"", name);
    return *index;
}

std::size_t RequireState(const StateGraph& graph, std::string_view name) {
    const std::optional<std::size_t> index = graph.FindState(name);
    if (!index) throw FormatError("unknown state \"{}\"", name);
    return *index;
}

/// "Walk", "!Walk", or "emoji == 2".
StateGraph::Condition ParseCondition(const StateGraph& graph, std::string_view text) {
    // The table's order decides, not the position in the text. "emoji == 2" splits at "==" into
    // the parameter "emoji" and the operand 2. Since "!=" is tried here, a "!" that is looked at
    // after the loop can only be a negation.
    for (const auto& [sign, comparison] : Signs) {
        const std::size_t at = text.find(sign);
        if (at == std::string_view::npos) continue;
        const std::size_t parameter = RequireParameter(graph, Base::Trim(text.substr(0, at)));
        return {parameter, comparison,
                ParseValue(Base::Trim(text.substr(at + sign.size())), graph.parameters[parameter].type)};
    }
    const bool negated = text.starts_with('!');
    const std::size_t parameter = RequireParameter(graph, Base::Trim(text.substr(negated ? 1 : 0)));
    const Type type = graph.parameters[parameter].type;
    if (type == Type::Integer || type == Type::Float) throw FormatError("\"{}\" needs a comparison", text);
    if (type == Type::Trigger && negated) throw FormatError("\"{}\": a trigger cannot be negated", text);
    // A bare name holds while its value is not 0, and a negated one while it is 0. "!Walk" becomes
    // Walk Equal 0.0, which is true for false.
    return {parameter, negated ? Comparison::Equal : Comparison::NotEqual, 0.0};
}

void ReadConditions(const StateGraph& graph, std::string_view text, StateGraph::Transition& transition) {
    constexpr std::string_view And = "&&";
    for (;;) {
        // Without a further "&&", end is npos and substr takes all that is left. "a && !b" gives
        // "a", then "!b". An empty text or a trailing "&&" leaves an empty piece, which is looked
        // up as a parameter name like any other.
        const std::size_t end = text.find(And);
        const StateGraph::Condition condition = ParseCondition(graph, Base::Trim(text.substr(0, end)));
        transition.conditions.push_back(condition);
        // One trigger among the conditions is enough. The state machine reads this flag to let an
        // any-state transition restart the state that is already current.
        transition.usesTrigger |= graph.parameters[condition.parameter].type == Type::Trigger;
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + And.size());
    }
}

}  // namespace

// Compares exactly, with no tolerance for rounding. A NaN value satisfies NotEqual and nothing
// else.
bool StateGraph::Condition::Holds(double value) const {
    switch (comparison) {
        case Comparison::Equal: return value == operand;
        case Comparison::NotEqual: return value != operand;
        case Comparison::Less: return value < operand;
        case Comparison::LessOrEqual: return value <= operand;
        case Comparison::Greater: return value > operand;
        case Comparison::GreaterOrEqual: return value >= operand;
    }
    return false;
}

void StateGraph::AddParameter(std::string name, std::string_view declaration) {
    const std::size_t equals = declaration.find('=');
    const std::string typeName = Base::Trim(declaration.substr(0, equals));
    const auto* entry = std::ranges::find(TypeNames, typeName, [](const auto& pair) { return pair.first; });
    if (entry == TypeNames.end()) throw FormatError("\"{}\" is not bool, int, float or trigger", typeName);
    const bool hasDefault = equals != std::string_view::npos;
    // "float = 1" yields the type "float" and the value 1.0. Without "=", the start value is 0:
    // false for a bool, not set for a trigger.
    const double value = hasDefault ? ParseValue(Base::Trim(declaration.substr(equals + 1)), entry->second) : 0.0;
    parameters.push_back({std::move(name), entry->second, value});
}

void StateGraph::AddState(std::string name, float speed, std::string_view speedParameter) {
    // Only the fixed speed is checked. A speed parameter can still make the product negative at
    // run time, in which case StateMachine::Advance leaves the state's time where it is.
    if (speed < 0.0f) throw FormatError("the speed is negative");
    State state;
    state.name = std::move(name);
    state.speed = speed;
    if (!speedParameter.empty()) {
        state.speedParameter = RequireParameter(*this, speedParameter);
        if (parameters[*state.speedParameter].type != Type::Float)
            throw FormatError("the speed parameter \"{}\" is not a float", speedParameter);
    }
    states.push_back(std::move(state));
}

void StateGraph::AddTransition(const Json& json, float defaultFadeSeconds) {
    CheckKeys(json, {"from", "to", "when", "exit", "fade"});
    Transition transition;
    transition.destination = RequireState(*this, Require(json, "to").AsString());
    transition.fadeSeconds = defaultFadeSeconds;
    if (const Json* text = json.Find("when")) ReadConditions(*this, text->AsString(), transition);
    if (const Json* time = json.Find("exit")) transition.exitTime = ReadNonNegative(*time);
    if (const Json* seconds = json.Find("fade")) transition.fadeSeconds = ReadNonNegative(*seconds);
    // With neither a condition nor an exit time the transition would be due at once, so it waits
    // until the state has played through, at normalised time 1.
    if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1.0f;

    const Json& from = Require(json, "from");
    // A single name is wrapped in an array so that both forms share the loop. ["Idle", "Walk"]
    // gives each of the two states its own copy, added behind its earlier transitions; this order
    // matters, since the state machine takes the first one that is due.
    for (const Json& source : from.IsArray() ? from.AsArray() : Json::Array{from}) {
        const std::string& name = source.AsString();
        (name == AnyState ? anyStateTransitions : states[RequireState(*this, name)].transitions).push_back(transition);
    }
}

std::optional<std::size_t> StateGraph::FindParameter(std::string_view name) const {
    return IndexOfName(parameters, name);
}

std::optional<std::size_t> StateGraph::FindState(std::string_view name) const {
    return IndexOfName(states, name);
}

}  // namespace Engine
