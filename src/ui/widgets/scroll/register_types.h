/*
 * Declares the function that registers the scrolling components.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit::Ui {

void RegisterScrollWidgets(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
