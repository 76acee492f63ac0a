/*
 * Gives the status logging manager an in-memory handler on its first activation, and refuses
 * access to it before then.
 */
#include "framework/runtime/diagnostics/status_logging_manager.h"

namespace Quorbit::StatusManagement {

void DummyStatusLogging::SetKeyValue(const std::string& key, std::optional<std::string> value) {
    if (value) {
        valuesByKey.Set(key, std::move(*value));
    } else {
        valuesByKey.Remove(key);
    }
}

IStatusLogging& StatusLoggingManager::GetHandler() const {
    if (!handler) throw Base::NullReferenceError("Status logging has not been activated");
    return *handler;
}

void StatusLoggingManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // Later activations keep the same handler, and with it the values collected so far.
    if (firstActivation) handler = std::make_unique<DummyStatusLogging>();
}

}  // namespace Quorbit::StatusManagement
