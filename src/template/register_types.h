#pragma once

namespace Base {
class TypeRegistry;
}

namespace Template {

/// The initialisers, the splash, the experiment managers and the UI manager.
void RegisterTemplateTypes(Base::TypeRegistry& types);

}  // namespace Template
