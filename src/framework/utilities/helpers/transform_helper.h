#pragma once

#include <string>

#include "engine/core/fwd.h"

namespace Quorbit::Helper::TransformHelper {

/// "Scene:Root/Child"
std::string GetPathOfNames(const Engine::Transform& transform);

}  // namespace Quorbit::Helper::TransformHelper
