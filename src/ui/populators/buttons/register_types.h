/*
 * Declares the call that adds the button populators to a registry.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit::Ui {

void RegisterButtonPopulators(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
