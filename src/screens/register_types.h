/*
 * Declares the one call that registers the screens' types with a registry.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Game {

void RegisterScreenTypes(Base::TypeRegistry& types);

}  // namespace Game
