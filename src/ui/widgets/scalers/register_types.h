/*
 * Declares the function that registers the scaler components.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit::Ui {

void RegisterScalerWidgets(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
