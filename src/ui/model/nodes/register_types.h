/*
 * Declares the one call that fills a registry with node types.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit::Ui {

void RegisterNodeTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
