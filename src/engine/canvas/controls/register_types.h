#pragma once

#include "engine/core/fwd.h"

namespace Engine {

void RegisterControlTypes(Base::TypeRegistry& types);

}  // namespace Engine
