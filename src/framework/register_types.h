#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit {

/// Registers the classes of every folder in the framework layer.
void RegisterTypes(Base::TypeRegistry& types);

}  // namespace Quorbit
