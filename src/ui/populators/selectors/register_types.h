#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit::Ui {

/// Registers the selector populators and the pieces that serve them.
void RegisterSelectorPopulatorTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
