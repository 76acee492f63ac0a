/*
 * Declares the one call that registers the image widgets.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit::Ui {

void RegisterImageWidgets(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
