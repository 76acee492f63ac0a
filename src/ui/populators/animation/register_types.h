#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit::Ui {

/// The animate and animator populators.
void RegisterAnimationPopulatorTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
