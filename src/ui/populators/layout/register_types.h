#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit::Ui {

/// The populators of layout elements, groups and fitters.
void RegisterLayoutPopulatorTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
