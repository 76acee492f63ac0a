/*
 * Declares the registration of navigation types, needing only a forward-declared registry.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Engine {

void RegisterNavigationTypes(Base::TypeRegistry& types);

}  // namespace Engine
