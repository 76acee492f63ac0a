/*
 * Declares the function that adds the list populators to a registry.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit::Ui {

void RegisterListPopulators(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
