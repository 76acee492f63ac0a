/*
 * Turns a list in content into a script of nodes and edges, and a script into a graph that can
 * run. The codec makes the nodes first and then joins them by guid through their ports.
 * GetRuntimeGraph repeats those two steps with runtime actions, building a new graph for each call
 * and leaving the asset unchanged.
 */
#include "game/world/actions/action_data_graph.h"

#include <optional>

#include "base/json.h"
#include "base/type_registry.h"
#include "game/world/actions/flow_nodes.h"

namespace Base {

/// A graph's nodes, in the order that they run unless a port names another.
template <>
struct Codec<Game::Actions::ActionDataGraph::Script> : ValueCodec<Game::Actions::ActionDataGraph::Script> {
    using Node = Game::Actions::ActionDataNode;

    static void Read(Game::Actions::ActionDataGraph::Script& script, const Json& json, ReadContext& context) {
        script = {};
        const Json::Array& items = json.AsArray();
        for (std::size_t index = 0; index < items.size(); ++index) {
            ReadAt(fmt::format("[{}]", index), [&] { script.nodes.push_back(ReadNode(items[index], index, context)); });
        }
        // A second pass, because a node's default target is the guid of the one after it, which
        // must exist by then.
        for (std::size_t index = 0; index < items.size(); ++index) {
            const Json* item = items[index].IsString() ? nullptr : &items[index];
            const std::optional<std::string> following =
                index + 1 < items.size() ? std::optional(script.nodes[index + 1]->guid) : std::nullopt;
            Connect(script, *script.nodes[index], item, following);
        }
    }

private:
    // The order matters: PortsOf cuts this list into "Next" alone, or "True" and "False".
    static constexpr std::string_view ports[] = {"Next", "True", "False"};

    static std::span<const std::string_view> PortsOf(const Node& node) {
        switch (node.GetPorts()) {
            case Node::Ports::None: return {};
            case Node::Ports::Next: return std::span(ports).first(1);
            case Node::Ports::TrueAndFalse: return std::span(ports).subspan(1);
        }
        return {};
    }

    // A plain string is short for an object with only "do", so "Entry" makes an
    // ActionDataNodeEntry with its default settings.
    static std::shared_ptr<Node> ReadNode(const Json& item, std::size_t index, ReadContext& context) {
        const Json* kind = item.IsString() ? &item : item.Find("do");
        if (!kind) throw FormatError("field 'do' is required");
        const TypeInfo* type = GetTypes().Find("ActionDataNode" + kind->AsString());
        // The type must derive from Node, or the cast below would not hold.
        if (!type || !type->IsA(TypeOf<Node>())) throw FormatError("unknown action '{}'", kind->AsString());
        const std::shared_ptr<void> storage = type->CreateShared();
        const Instance made{storage.get(), type};
        if (!item.IsString()) context.ReadFields(made, item, {"do", "name", "Next", "True", "False"});
        // Shares ownership with the storage but points at its Node part, which need not lie at the
        // same address. The storage still destroys the object as the type it was made as.
        std::shared_ptr<Node> node(storage, made.As<Node>());
        const Json* name = item.IsString() ? nullptr : item.Find("name");
        // An unnamed node is called after its place, so the fourth is "#3".
        node->guid = name ? name->AsString() : fmt::format("#{}", index);
        return node;
    }

    /// A port that names nothing leads to the following node. Once any port leads somewhere, those that lead
    /// nowhere end the graph.
    static void Connect(Game::Actions::ActionDataGraph::Script& script, const Node& node, const Json* item,
                        const std::optional<std::string>& following) {
        const auto portsOfNode = PortsOf(node);
        std::vector<std::optional<std::string>> targets;
        for (const std::string_view port : portsOfNode) {
            const Json* named = item ? item->Find(port) : nullptr;
            if (!named) {
                // For the last node this is empty, since nothing follows it.
                targets.push_back(following);
            } else {
                // Null becomes an empty string, which still counts as a value below. That keeps a
                // path ended on purpose apart from a port with nowhere to go.
                targets.emplace_back(named->IsNull() ? std::string() : named->AsString());
            }
        }
        // A last node that names no port gets no edges at all. If it names "True" alone, it gets
        // two, and the one for "False" has an empty target.
        if (std::ranges::none_of(targets, [](const auto& target) { return target.has_value(); })) return;
        for (std::size_t port = 0; port < portsOfNode.size(); ++port) {
            script.edges.push_back({node.guid, targets[port].value_or(""), std::string(portsOfNode[port])});
        }
    }
};

}  // namespace Base

namespace Game::Actions {

void ActionDataGraph::Describe(Base::TypeBuilder<ActionDataGraph>& type) {
    // The content field "nodes" stands for the whole script, as the codec derives the edges from
    // the same list.
    type.Extends<Engine::Asset>().Field("nodes", &ActionDataGraph::script);
}

// Searches in list order, so the earlier of two nodes with the same name is found.
std::shared_ptr<ActionDataNode> ActionDataGraph::GetNodeByGUID(std::string_view guid) const {
    const auto found =
        std::ranges::find(script.nodes, guid, [](const auto& node) { return std::string_view(node->guid); });
    return found == script.nodes.end() ? nullptr : *found;
}

std::shared_ptr<RuntimeGraph> ActionDataGraph::GetRuntimeGraph(const ActionContext& context) const {
    auto graph = std::make_shared<RuntimeGraph>();
    graph->nodes.reserve(script.nodes.size());
    for (const auto& node : script.nodes) {
        graph->nodes.push_back(node->GetRuntimeAction(context));
        // The runtime action takes over the guid, since the edges are looked up among the runtime
        // nodes below.
        graph->nodes.back()->guid = node->guid;
    }
    const auto find = [&](std::string_view guid) -> RuntimeAction* {
        const auto found =
            std::ranges::find(graph->nodes, guid, [](const auto& node) { return std::string_view(node->guid); });
        return found == graph->nodes.end() ? nullptr : found->get();
    };
    // Runs only after every node is made, because an edge may lead forwards or back.
    for (const ActionDataConnection& edge : script.edges) {
        RuntimeAction* source = find(edge.sourceGUID);
        if (!source) throw Base::KeyNotFoundError("A connection leaves '{}', which is no node", edge.sourceGUID);
        // A target that matches no node goes in as null, as the empty string of an ended path
        // normally does. Only a missing source throws.
        source->AddConnection(edge.outputPortName, find(edge.targetGUID));
    }
    // One action that can't restart rules it out for the whole graph. A graph without nodes counts
    // as restartable.
    graph->restartable = std::ranges::all_of(graph->nodes, [](const auto& node) { return node->IsRestartable(); });
    for (const auto& node : graph->nodes) {
        // The first entry in list order wins, and later ones are not looked at.
        if (dynamic_cast<RuntimeActionEntry*>(node.get())) {
            graph->entry = node.get();
            break;
        }
    }
    return graph;
}

}  // namespace Game::Actions
