#pragma once

#include <vector>

#include "screens/main_menu/main_menu_panel.h"

namespace Template {

/// What one open dialog holds: the subscriptions that end with it. Closing drops them all; a press or raise that is
/// under way still reaches them.
struct MainMenuPanel::Dialog {
    void Add(Base::Connection connection) { connections.push_back(std::move(connection)); }
    void Close() {
        closed = true;
        // Dropped from a local, so that a handler that closes its own dialog sees the vector whole.
        std::vector<Base::Connection> dropped = std::move(connections);
        connections.clear();
    }
    bool IsClosed() const { return closed; }

    std::vector<Base::Connection> connections;
    bool closed = false;
};

}  // namespace Template
