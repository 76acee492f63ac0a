#pragma once

#include "engine/core/component.h"
#include "framework/runtime/diagnostics/debug_log_type.h"
#include "framework/runtime/objects/object_wrapper.h"

namespace Quorbit {

/// The base of the framework's scene components. Overrides of its hooks call the base version first.
class VantleBehaviour : public Engine::Component, public VantleWrapper::ObjectWrapper, public IDebugLogType {
public:
    static void Describe(Base::TypeBuilder<VantleBehaviour>& type);

    bool IsQuittingApplication() const { return isQuittingApplication; }
    /// Does nothing once the application is quitting.
    void UnregisterForUpdate(UpdateType updateType) override;

protected:
    void Awake() override { OpenWrapper(); }
    void OnDestroy() override { CloseWrapper(); }
    void OnApplicationQuit() override { isQuittingApplication = true; }

private:
    bool isQuittingApplication = false;
};

}  // namespace Quorbit
