/*
 * Declares the one call that registers the utility types by name.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit {

void RegisterUtilityTypes(Base::TypeRegistry& types);

}  // namespace Quorbit
