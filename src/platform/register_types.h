#pragma once

namespace Base {
class TypeRegistry;
}

namespace Platform {

/// Registers the classes of every folder in the platform layer.
void RegisterTypes(Base::TypeRegistry& types);

}  // namespace Platform
