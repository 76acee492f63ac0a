#pragma once

#include "engine/core/fwd.h"

namespace Engine {

void RegisterCanvasTypes(Base::TypeRegistry& types);

}  // namespace Engine
