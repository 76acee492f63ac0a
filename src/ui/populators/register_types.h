#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit::Ui {

/// Registers every populator.
void RegisterPopulatorTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
