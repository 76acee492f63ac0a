#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit::Ui {

/// The populators that place things on the screen and report where they are.
void RegisterTransformPopulatorTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
