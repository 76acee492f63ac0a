/*
 * Declares the function that registers the text widgets with a registry.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit::Ui {

void RegisterTextWidgets(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
