/*
 * Declares the entry point that registers the widget types.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit::Ui {

void RegisterWidgetTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
