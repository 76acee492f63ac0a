#pragma once

#include "engine/core/fwd.h"

namespace Template {

/// The heads-up display, the store and the game's other screens.
void RegisterScreensTypes(Base::TypeRegistry& types);

}  // namespace Template
