#include "game/register_types.h"

namespace Game {

void RegisterTypes([[maybe_unused]] Base::TypeRegistry& types) {}

}  // namespace Game
