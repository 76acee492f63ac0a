#pragma once

namespace Base {
class TypeRegistry;
}

namespace Game {

/// Registers the classes of the game's screens.
void RegisterScreenTypes(Base::TypeRegistry& types);

}  // namespace Game
