/*
 * Declares the single call that registers the control populators.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit::Ui {

void RegisterControlPopulators(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
