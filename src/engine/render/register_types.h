/*
 * Declares the call that adds the rendering types to a registry.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Engine::Render {

void RegisterTypes(Base::TypeRegistry& types);

}  // namespace Engine::Render
