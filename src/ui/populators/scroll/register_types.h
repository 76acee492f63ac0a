#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit::Ui {

/// The scroll-view, page-snap and page-priority populators.
void RegisterScrollPopulatorTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
