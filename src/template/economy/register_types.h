/*
 * Declares the call that adds the economy's types to a registry.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Template {

void RegisterEconomyTypes(Base::TypeRegistry& types);

}  // namespace Template
