#pragma once

#include "engine/core/component.h"

namespace Quorbit {

/// Marks an object that was instantiated as a virtual child.
class SceneNestedObject final : public Engine::Component {};

}  // namespace Quorbit
