#pragma once

#include "engine/core/fwd.h"

namespace Template {

/// The heads-up display: its panel data, the selectors over the template's enumerations and the earn effect.
void RegisterMainMenuTypes(Base::TypeRegistry& types);

}  // namespace Template
