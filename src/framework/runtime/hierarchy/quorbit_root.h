#pragma once

#include <optional>

#include "framework/runtime/diagnostics/unhandled_exception_handler.h"
#include "framework/runtime/objects/vantle_behaviour.h"

namespace Quorbit::Hierarchy {

/// The one object that outlives every scene and carries the framework's own components. HierarchyHelper makes it.
class QuorbitRoot final : public VantleBehaviour {
public:
    /// None until it is first needed.
    static Engine::Handle<QuorbitRoot> GetLiveInstance();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<UnhandledExceptionHandler> exceptionHandler;
};

}  // namespace Quorbit::Hierarchy
