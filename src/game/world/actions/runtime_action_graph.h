#pragma once

#include <memory>
#include <string>

#include "game/world/actions/runtime_action.h"

namespace Game::Actions {

enum class CounterType { Global, Building, Activity, Character };
DESCRIBE_ENUM(CounterType, Global, Building, Activity, Character)

enum class CounterOperation { Increment, Decrement, Set };
DESCRIBE_ENUM(CounterOperation, Increment, Decrement, Set)

enum class CounterCheck { Equals, GreaterThan, GreaterOrEqualThan, LessThan, LessOrEqualThan };
DESCRIBE_ENUM(CounterCheck, Equals, GreaterThan, GreaterOrEqualThan, LessThan, LessOrEqualThan)

/// Runs one graph at a time for a character. At most one node ends in a step.
class RuntimeActionGraph {
public:
    using CounterType = Actions::CounterType;
    using CounterOperation = Actions::CounterOperation;
    using CounterCheck = Actions::CounterCheck;

    explicit RuntimeActionGraph(Engine::Handle<Character> owner) : character(owner) {}

    /// Drops the running node without ending it; a node may call this on its own runner. A graph that cannot be built
    /// is logged and changes nothing, and a missing one throws.
    void LoadGraph(Engine::Handle<ActionDataGraph> source, Engine::Handle<Building> building,
                   Engine::Handle<Activity> activity);
    void Update();
    void Clear();

    bool IsEmpty() const { return currentAction == nullptr; }
    /// Null when it is empty.
    RuntimeAction* GetCurrentAction() const { return currentAction; }
    /// That of the last graph that was loaded.
    const std::string& GetName() const { return name; }

    /// Shared by all characters, and never saved.
    static Counters& GetGlobalCounters();
    // A counter that was never set is 0.
    static void IncrementCounter(const std::string& id, int value, Counters& counters);
    static void DecrementCounter(const std::string& id, int value, Counters& counters);
    static void SetCounter(const std::string& id, int value, Counters& counters);
    static bool CheckCounter(const std::string& id, CounterCheck check, int comparisonValue, const Counters& counters);

private:
    /// What a graph was loaded from and for.
    struct Load {
        Engine::Handle<ActionDataGraph> source;
        Engine::Handle<Building> building;
        Engine::Handle<Activity> activity;
        bool operator==(const Load&) const = default;
    };

    Engine::Handle<Character> character;
    std::string name;
    std::shared_ptr<RuntimeGraph> graph;
    Load loaded;
    RuntimeAction* currentAction = nullptr;
    /// The last graph that ran to its end, kept for its next load: characters reload the same graph often, at times
    /// every frame while they wait for room.
    std::shared_ptr<RuntimeGraph> finished;
    Load finishedLoad;
};

}  // namespace Game::Actions
