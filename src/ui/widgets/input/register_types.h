/*
 * Declares the one call that registers the input widgets.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit::Ui {

void RegisterInputWidgets(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
