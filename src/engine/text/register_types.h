/*
 * Declares the call that adds the text types to a registry.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Engine {

void RegisterTextTypes(Base::TypeRegistry& types);

}  // namespace Engine
