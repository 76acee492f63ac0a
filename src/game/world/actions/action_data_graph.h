#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "game/world/actions/runtime_action.h"

namespace Game::Actions {

/// An authored node. Each kind is registered as "ActionDataNode" and its name.
class ActionDataNode : public std::enable_shared_from_this<ActionDataNode> {
public:
    enum class Ports { None, Next, TrueAndFalse };

    static void Describe(Base::TypeBuilder<ActionDataNode>&) {}
    virtual ~ActionDataNode() = default;

    virtual std::unique_ptr<RuntimeAction> GetRuntimeAction(const ActionContext& context) const = 0;
    virtual Ports GetPorts() const { return Ports::Next; }

    std::string guid;
};

struct ActionDataConnection {
    std::string sourceGUID;
    std::string targetGUID;
    std::string outputPortName;

    bool operator==(const ActionDataConnection&) const = default;
};

/// What a character does, as nodes and the connections between them. In content it is a list:
///
///     "nodes": ["Entry", { "do": "JoinQueue", "False": "skip" }, "EngageInActivity", "EndGraph",
///               { "name": "skip", "do": "Wait", "seconds": 1 }]
///
/// Each port leads to the node that follows, unless it names another's name, or null to end the graph.
class ActionDataGraph : public Engine::Asset {
public:
    struct Script {
        std::vector<std::shared_ptr<ActionDataNode>> nodes;
        std::vector<ActionDataConnection> edges;
    };

    static void Describe(Base::TypeBuilder<ActionDataGraph>& type);

    Script& GetScript() { return script; }
    /// The first with that id, or null.
    std::shared_ptr<ActionDataNode> GetNodeByGUID(std::string_view guid) const;
    /// Throws KeyNotFoundError for a connection that leaves no node.
    std::shared_ptr<RuntimeGraph> GetRuntimeGraph(const ActionContext& context) const;

private:
    Script script;
};

}  // namespace Game::Actions
