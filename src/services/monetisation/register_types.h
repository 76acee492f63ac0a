#pragma once

#include "engine/core/fwd.h"

namespace Quorbit {

/// The controls that scenes may carry for purchases, the stores, the piggy bank and the publisher's hooks. The
/// template's rewarded power-ups are registered by the template.
void RegisterMonetisationTypes(Base::TypeRegistry& types);

}  // namespace Quorbit
