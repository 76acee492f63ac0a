#pragma once

#include "engine/core/machine/screen.h"
#include "engine/core/services.h"

namespace Quorbit::Ui {

/// Whether the screen is wider than it is tall; a square one is portrait.
inline bool IsLandscape() {
    return Engine::Service<Engine::Screen>().IsLandscape();
}

}  // namespace Quorbit::Ui
