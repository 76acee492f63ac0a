/*
 * Declares one function that takes a TypeRegistry by reference for balance types.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Template {

void RegisterBalanceTypes(Base::TypeRegistry& types);

}  // namespace Template
