/*
 * Declares the entry point that registers the UI model's types.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit::Ui {

void RegisterModelTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
