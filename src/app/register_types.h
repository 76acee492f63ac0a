#pragma once

namespace Base {
class TypeRegistry;
}

namespace App {

/// Registers the classes of every layer.
void RegisterTypes(Base::TypeRegistry& types);

}  // namespace App
