#pragma once

#include <string>

#include "engine/core/fwd.h"

namespace Game {

/// The world-space canvas of that name, made on first use.
Engine::Handle<Engine::GameObject> AcquireSharedCanvas(const std::string& name);

}  // namespace Game
