#pragma once

#include "engine/core/fwd.h"

namespace Quorbit::Ui {

void RegisterLayoutWidgets(Base::TypeRegistry& types);

}  // namespace Quorbit::Ui
