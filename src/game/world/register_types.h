#pragma once

#include "engine/core/fwd.h"

namespace Game {

void RegisterWorldTypes(Base::TypeRegistry& types);
/// The game's initialiser, which the first scene names, and its game manager. The template's types are registered
/// between them (see app/game_types.h).
void RegisterInitialiserTypes(Base::TypeRegistry& types);
void RegisterGameManagerTypes(Base::TypeRegistry& types);

}  // namespace Game
