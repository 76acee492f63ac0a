#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit::Ui {

/// Registers the classes of every folder in the ui layer.
void RegisterTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
