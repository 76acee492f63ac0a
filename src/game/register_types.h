#pragma once

namespace Base {
class TypeRegistry;
}

namespace Game {

/// Registers the classes of every folder in the game layer.
void RegisterTypes(Base::TypeRegistry& types);

}  // namespace Game
