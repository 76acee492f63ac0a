/*
 * Declares the one function that enters the animation types in a registry.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Engine {

void RegisterAnimationTypes(Base::TypeRegistry& types);

}  // namespace Engine
