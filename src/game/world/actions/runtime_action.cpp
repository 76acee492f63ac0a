/*
 * Holds a node's running state and its named outgoing edges. Begin and Reset switch the state, and
 * GetNext turns the port the node chooses into the node that follows.
 */
#include "game/world/actions/runtime_action.h"

#include <algorithm>

#include "base/errors.h"

namespace Game::Actions {

void RuntimeAction::AddConnection(const std::string& portName, RuntimeAction* target) {
    const auto found = std::ranges::find(edges, portName, &std::pair<std::string, RuntimeAction*>::first);
    if (found != edges.end()) {
        found->second = target;
    } else {
        edges.emplace_back(portName, target);
    }
}

void RuntimeAction::Begin() {
    executing = true;
    progress = 0;
}

void RuntimeAction::Reset() {
    executing = false;
    progress = 0;
}

RuntimeAction* RuntimeAction::GetNext() {
    if (edges.empty()) return nullptr;
    const std::string_view port = ChoosePort();
    const auto found = std::ranges::find(edges, port, &std::pair<std::string, RuntimeAction*>::first);
    // An edge stored with a null target is found and ends the graph quietly; only a port without
    // any entry throws.
    if (found == edges.end()) throw Base::KeyNotFoundError("The node '{}' has no connection from '{}'", guid, port);
    return found->second;
}

}  // namespace Game::Actions
