#pragma once

#include "framework/runtime/managers/manager.h"

namespace Quorbit {

/// A component that a manager owns. Shutting it down destroys the component, but not its object.
template <class TManager>
class ManagedBehaviour : public VantleBehaviour, public IManagedOf<TManager> {
public:
    void OnShutdown() override {
        IManagedOf<TManager>::OnShutdown();
        Engine::Destroy(this);
    }

    void Dispose() override { this->OnShutdown(); }
};

}  // namespace Quorbit
