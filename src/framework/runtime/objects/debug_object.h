#pragma once

#include "engine/core/component.h"

namespace Game {

/// Marks an object that is only there for whoever edits the scene: it removes itself as soon as it wakes.
class DebugObject final : public Engine::Component {
protected:
    void Awake() override { Engine::DestroyImmediate(&GetGameObject()); }
};

}  // namespace Game
