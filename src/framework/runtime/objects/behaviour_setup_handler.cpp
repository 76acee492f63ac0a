/*
 * Uses one pointer as the set-up state: RegisterSetup fills it and refuses if it is filled,
 * UnregisterSetup clears it and refuses if it is clear, so set-up may follow shut-down again.
 */
#include "framework/runtime/objects/behaviour_setup_handler.h"

#include "base/errors.h"
#include "base/type_info.h"
#include "engine/core/services.h"

namespace Quorbit::VantleWrapper {
namespace {

struct SetupValidation {
    bool enabled = true;
};

}  // namespace

// Affects Validate alone; a repeated set-up or an unmatched shut-down throws either way.
void BehaviourSetupHandler::SetEnableValidation(bool value) {
    Engine::Shared<SetupValidation>().enabled = value;
}

void BehaviourSetupHandler::RegisterSetup(const Base::TypeInfo& ownerType) {
    if (type) throw Base::InvalidOperationError("Cannot call Setup() more than once for {}.", ownerType.GetName());
    // Keeps the address, so the type info must live until the shut-down.
    type = &ownerType;
}

void BehaviourSetupHandler::UnregisterSetup() {
    if (!type) throw Base::InvalidOperationError("Cannot call Shutdown() while not initialised");
    type = nullptr;
}

void BehaviourSetupHandler::Validate(std::string_view objectName) const {
    if (type || !Engine::Shared<SetupValidation>().enabled) return;
    // The gap is where the class would stand; without a set-up none is known.
    throw Base::InvalidOperationError("Setup() hasn't been called for  with name {}.", objectName);
}

}  // namespace Quorbit::VantleWrapper
