#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/world/fwd.h"

namespace Game::Actions {

/// Who runs a graph, and where.
struct ActionContext {
    Engine::Handle<Building> building;
    /// May be none.
    Engine::Handle<Activity> activity;
    Engine::Handle<Character> character;
};

/// One node of a graph that a character is running. It lives for one load of that graph.
class RuntimeAction : public Base::Tracked {
public:
    static constexpr std::string_view defaultOutput = "Next";
    static constexpr std::string_view truePort = "True";
    static constexpr std::string_view falsePort = "False";

    explicit RuntimeAction(const ActionContext& actionContext) : context(actionContext) {}

    /// Replaces any earlier connection from that port. A null target ends the graph.
    void AddConnection(const std::string& portName, RuntimeAction* target);

    bool IsExecuting() const { return executing; }
    float GetProgress() const { return progress; }
    bool IsComplete() const { return progress >= 1; }

    virtual void Begin();
    virtual void Update() {}
    virtual void End() { Reset(); }
    void Reset();
    /// Whether, once it has ended, it may begin again in a later load of its graph as if it had just been made. A
    /// kind that keeps anything past End, or makes something when it is made, says no.
    virtual bool IsRestartable() const { return true; }
    /// Asked after End. Null when the node has no connections; KeyNotFoundError when it lacks the one it needs.
    RuntimeAction* GetNext();

    /// That of the authored node, by which connections find it.
    std::string guid;

protected:
    /// Not asked of a node without connections.
    virtual std::string_view ChoosePort() { return defaultOutput; }
    static std::string_view PortFor(bool outcome) { return outcome ? truePort : falsePort; }
    void Complete() { progress = 1; }

    const ActionContext context;
    float progress = 0;

private:
    /// The graph owns the nodes, so these may form circles.
    std::vector<std::pair<std::string, RuntimeAction*>> edges;
    bool executing = false;
};

/// The nodes of one load of a graph. One that has run to its end may serve the next load of the same graph for the
/// same character, building and activity, if all its nodes are restartable.
struct RuntimeGraph {
    std::vector<std::unique_ptr<RuntimeAction>> nodes;
    /// Null when the graph has no entry node.
    RuntimeAction* entry = nullptr;
    bool restartable = false;
};

}  // namespace Game::Actions
