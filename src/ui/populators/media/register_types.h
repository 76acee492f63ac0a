#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit::Ui {

/// The progress, mesh and video populators.
void RegisterMediaPopulatorTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
