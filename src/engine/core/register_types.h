/*
 * Declares the function that adds the core's classes to a registry.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Engine::Core {

void RegisterTypes(Base::TypeRegistry& types);

}  // namespace Engine::Core
