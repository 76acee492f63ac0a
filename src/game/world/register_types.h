#pragma once

#include "engine/core/fwd.h"

namespace Game {

void RegisterWorldTypes(Base::TypeRegistry& types);

}  // namespace Game
