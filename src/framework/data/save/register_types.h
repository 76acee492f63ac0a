/*
 * Declares the step that registers the save classes by name.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Template {

void RegisterSaveTypes(Base::TypeRegistry& types);

}  // namespace Template
