/*
 * Declares the call that adds the template's configuration types to a registry.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Template {

void RegisterConfigurationTypes(Base::TypeRegistry& types);

}  // namespace Template
