/*
 * Declares the function that adds the runtime's classes to a registry.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit {

void RegisterRuntimeTypes(Base::TypeRegistry& types);

}  // namespace Quorbit
