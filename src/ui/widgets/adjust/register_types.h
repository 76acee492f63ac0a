/*
 * Declares the function that registers the adjust widgets.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit::Ui {

void RegisterAdjustWidgets(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
