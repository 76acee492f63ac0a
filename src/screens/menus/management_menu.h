#pragma once

#include "screens/menus/game_menu.h"

namespace Game {

/// The menu that lists every area, to unlock and upgrade.
class ManagementMenu : public GameMenu {};

}  // namespace Game
