#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit::Ui {

/// The object-template populators, their controller's settings and the scripts of their instances.
void RegisterPrefabPopulatorTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
