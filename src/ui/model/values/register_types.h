/*
 * Declares the registration of the shared value nodes against a forward-declared registry.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit::Ui {

void RegisterValueTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
