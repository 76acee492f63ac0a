#pragma once

namespace Base {
class TypeRegistry;
}

namespace Engine {

/// Registers the classes of every folder in the engine layer.
void RegisterTypes(Base::TypeRegistry& types);

}  // namespace Engine
