/*
 * Declares the function that adds the button widgets to a type registry.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit::Ui {

void RegisterButtonWidgets(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
