/*
 * Declares the one call that registers the camera components by name.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Engine {

void RegisterCameraRigTypes(Base::TypeRegistry& types);

}  // namespace Engine
