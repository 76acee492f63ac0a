/*
 * Declares the call that registers the particle component types.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Engine {

void RegisterParticleTypes(Base::TypeRegistry& types);

}  // namespace Engine
