#pragma once

#include "engine/core/fwd.h"

namespace Quorbit {

/// The controls that scenes may carry for adverts and purchases, and the rewarded power-ups.
void RegisterMonetisationTypes(Base::TypeRegistry& types);

}  // namespace Quorbit
