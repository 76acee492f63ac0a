/*
 * Declares the call that adds the event components to a registry.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Engine {

void RegisterEventTypes(Base::TypeRegistry& types);

}  // namespace Engine
