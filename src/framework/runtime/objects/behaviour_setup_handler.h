#pragma once

#include <string_view>

#include "engine/core/fwd.h"

namespace Quorbit::VantleWrapper {

/// Embedded in a component to check that its set-up and shut-down alternate. Misuse throws InvalidOperationError.
class BehaviourSetupHandler {
public:
    /// For the whole run; on at first.
    static void SetEnableValidation(bool value);

    void RegisterSetup(const Base::TypeInfo& ownerType);
    void UnregisterSetup();
    /// Insists that it has been set up.
    void Validate(std::string_view objectName) const;

private:
    /// Set between set-up and shut-down.
    const Base::TypeInfo* type = nullptr;
};

}  // namespace Quorbit::VantleWrapper
