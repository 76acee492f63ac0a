#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base {
class Json;
}

namespace Engine {

struct AnimatorParameter {
    enum class Type { Bool, Integer, Float, Trigger };

    std::string name;
    Type type = Type::Bool;
    double defaultValue = 0.0;
};

/// The parameters, states and transitions of an animator, which refer to each other by index. State 0 is the entry.
struct StateGraph {
    enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    struct Condition {
        std::size_t parameter = 0;
        Comparison comparison = Comparison::NotEqual;
        double operand = 0.0;

        bool Holds(double value) const;
    };

    struct Transition {
        std::size_t destination = 0;
        std::vector<Condition> conditions;
        /// The normalised time that the state being left must have reached.
        std::optional<float> exitTime;
        float fadeSeconds = 0.0f;
        bool usesTrigger = false;
    };

    struct State {
        std::string name;
        float speed = 1.0f;
        std::optional<std::size_t> speedParameter;
        std::vector<Transition> transitions;
        /// Those of the state's clip. A state without one, or with a still pose, lasts a second.
        float length = 1.0f;
        bool loops = false;
    };

    // These throw FormatError. Add the parameters first, then the states, then the transitions.

    /// `declaration` is a type with an optional default: "bool", "float = 1".
    void AddParameter(std::string name, std::string_view declaration);
    /// `speedParameter` may be empty.
    void AddState(std::string name, float speed, std::string_view speedParameter);
    void AddTransition(const Base::Json& json, float defaultFadeSeconds);

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;
};

}  // namespace Engine
