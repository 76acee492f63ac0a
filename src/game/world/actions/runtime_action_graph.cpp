/*
 * Steps a character through one graph of nodes, a stage per Update: begin a node, update it until
 * it is complete, then end it and move along its edge. LoadGraph swaps in a graph and starts at
 * its entry node. A restartable graph that has run through is parked in finished, and LoadGraph
 * takes it back when source, building and activity are the same again. The counter functions keep
 * no state and work on the Counters they are handed.
 */
#include "game/world/actions/runtime_action_graph.h"

#include "base/enum_names.h"
#include "base/errors.h"
#include "engine/core/machine/logger.h"
#include "engine/core/services.h"
#include "game/world/actions/action_data_graph.h"
#include "game/world/activities/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/characters/character.h"

namespace Game::Actions {
namespace {

struct GlobalCounters {
    Counters counters;
};

}  // namespace

void RuntimeActionGraph::LoadGraph(Engine::Handle<ActionDataGraph> source, Engine::Handle<Building> building,
                                   Engine::Handle<Activity> activity) {
    if (!source) {
        std::string message = "There is no action graph at building ";
        message += building ? Base::NameOf(building->GetAreaId()) : std::string("none");
        if (activity) message += "The Activity that doesnt have a graph is " + activity->GetParentName();
        throw Base::NullReferenceError(message);
    }
    const Load load{source, building, activity};
    std::shared_ptr<RuntimeGraph> built;
    try {
        if (finished && finishedLoad == load) {
            // Moving empties finished, so a parked graph serves one load at a time. A load for
            // anything else leaves it parked.
            built = std::move(finished);
        } else {
            built = source->GetRuntimeGraph({building, activity, character});
        }
    } catch (const std::exception& error) {
        // The character carries on with what it was doing.
        Engine::LogWarning(fmt::format("The action graph '{}' could not be built: {}", source->GetName(), error.what()),
                           character ? &*character : nullptr);
        return;
    }
    // A node of the old graph may be the one calling, so the old graph stays alive until the step returns.
    graph = std::move(built);
    loaded = load;
    currentAction = graph->entry;
    name = source->GetName();
}

void RuntimeActionGraph::Update() {
    if (!currentAction) return;
    // A node's own calls can replace or clear the graph through this runner. This second reference
    // keeps the node's memory valid until the step returns.
    const std::shared_ptr<RuntimeGraph> running = graph;
    if (!currentAction->IsExecuting()) {
        currentAction->Begin();
        if (!currentAction) return;
    }
    // A node that completes within Begin is ended in this same step; one that completes within
    // Update is ended by the next call.
    if (!currentAction->IsComplete()) {
        currentAction->Update();
        return;
    }
    currentAction->End();
    if (!currentAction) return;
    currentAction = currentAction->GetNext();
    if (currentAction) return;
    // Every node that began has ended, so a restartable graph is as good as new.
    if (graph && graph == running && graph->restartable) {
        // The comparison with running keeps a graph that was swapped in during this step from
        // being parked as one that has run through.
        finished = std::move(graph);
        finishedLoad = loaded;
    }
    graph.reset();
}

void RuntimeActionGraph::Clear() {
    // Reset is not virtual, so this clears the progress and the executing flag without running the
    // node's End.
    if (currentAction) currentAction->Reset();
    currentAction = nullptr;
    graph.reset();
}

Counters& RuntimeActionGraph::GetGlobalCounters() {
    return Engine::Shared<GlobalCounters>().counters;
}

void RuntimeActionGraph::IncrementCounter(const std::string& id, int value, Counters& counters) {
    const int* current = counters.Find(id);
    // Unsigned arithmetic makes an overflow wrap instead of being undefined: 2147483647 plus 1
    // becomes -2147483648.
    counters.Set(id, static_cast<int>(static_cast<unsigned>(current ? *current : 0) + static_cast<unsigned>(value)));
}

void RuntimeActionGraph::DecrementCounter(const std::string& id, int value, Counters& counters) {
    const int* current = counters.Find(id);
    counters.Set(id, static_cast<int>(static_cast<unsigned>(current ? *current : 0) - static_cast<unsigned>(value)));
}

void RuntimeActionGraph::SetCounter(const std::string& id, int value, Counters& counters) {
    counters.Set(id, value);
}

bool RuntimeActionGraph::CheckCounter(const std::string& id, CounterCheck check, int comparisonValue,
                                      const Counters& counters) {
    const int* found = counters.Find(id);
    const int current = found ? *found : 0;
    switch (check) {
        case CounterCheck::Equals: return current == comparisonValue;
        case CounterCheck::GreaterThan: return current > comparisonValue;
        case CounterCheck::GreaterOrEqualThan: return current >= comparisonValue;
        case CounterCheck::LessThan: return current < comparisonValue;
        case CounterCheck::LessOrEqualThan: return current <= comparisonValue;
    }
    // Reached only when check holds a value that is none of the enumerators.
    return false;
}

}  // namespace Game::Actions
