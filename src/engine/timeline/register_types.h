/*
 * Declares the call that makes the timeline's types known to a registry.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Engine {

void RegisterTimelineTypes(Base::TypeRegistry& types);

}  // namespace Engine
