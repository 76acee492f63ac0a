#pragma once

#include "framework/runtime/managers/manager.h"
#include "framework/runtime/objects/vantle_scriptable_object.h"

namespace Quorbit {

/// An asset that a manager owns.
template <class TManager>
class ManagedScriptableObject : public VantleScriptableObject, public IManagedOf<TManager> {
public:
    void Dispose() override {
        this->OnShutdown();
        VantleScriptableObject::Dispose();
    }
};

}  // namespace Quorbit
