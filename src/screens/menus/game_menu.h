#pragma once

#include <string>

#include "engine/core/component.h"
#include "framework/data/balance/idle_enums.h"

namespace Quorbit::Ui {
class QuorbitButton;
}

namespace Game {

/// The base of the game's own menus.
class GameMenu : public Engine::Component {};

/// A row that buys one item of a menu.
class UpgradeCell : public Engine::Component {
public:
    /// An area name or an upgrade id.
    std::string id;
    Template::IdleUpgrade idleUpgrade = {};
    Engine::Handle<Quorbit::Ui::QuorbitButton> buyButton;
};

}  // namespace Game
