#pragma once

#include "engine/core/asset.h"
#include "framework/runtime/diagnostics/debug_log_type.h"
#include "framework/runtime/objects/object_wrapper.h"

namespace Quorbit {

/// The base of the framework's assets. Overrides of its hooks call the base version first.
class VantleScriptableObject : public Engine::Asset,
                               public VantleWrapper::ObjectWrapper,
                               public virtual IDisposable,
                               public IDebugLogType {
public:
    static void Describe(Base::TypeBuilder<VantleScriptableObject>& type);

    /// Ends its executors. The asset itself stays until it is destroyed.
    void Dispose() override { CloseWrapper(); }
    virtual std::string ToString() const;

protected:
    void OnEnable() override { OpenWrapper(); }
    void OnDisable() override { CloseWrapper(); }
};

}  // namespace Quorbit
