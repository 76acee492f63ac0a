#pragma once

#include "engine/core/fwd.h"

namespace Engine {

class Animator;

/// Code attached to a state of a controller. One object serves every animator that runs the controller.
class StateBehaviour {
public:
    static void Describe(Base::TypeBuilder<StateBehaviour>&) {}
    virtual ~StateBehaviour() = default;

    /// Called in the animator's first step in the state.
    virtual void OnStateEnter(Animator& animator) = 0;
};

}  // namespace Engine
