#pragma once

namespace Base {
class TypeRegistry;
}

namespace Game {

/// The idle game's store and its panel data.
void RegisterStoreTypes(Base::TypeRegistry& types);

}  // namespace Game
