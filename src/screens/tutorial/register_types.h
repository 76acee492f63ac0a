/*
 * Declares the tutorial's type registration, needing only a forward declaration of the registry.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Game::Tutorial {

void RegisterTutorialTypes(Base::TypeRegistry& types);

}  // namespace Game::Tutorial
