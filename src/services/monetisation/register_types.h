#pragma once

#include "engine/core/fwd.h"

namespace Quorbit {

/// The controls that scenes may carry for purchases, the stores and the publisher's hooks. The template's rewarded
/// power-ups and piggy bank are registered by the template.
void RegisterMonetisationTypes(Base::TypeRegistry& types);

}  // namespace Quorbit
