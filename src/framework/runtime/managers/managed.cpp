/*
 * Binds a managed object to one manager at a time and finds the initialiser and event bus through
 * it.
 */
#include "framework/runtime/managers/managed.h"

#include "framework/runtime/managers/base_manager.h"

namespace Quorbit {

Engine::Handle<Initialiser> IManaged::GetInitialiser() const {
    return owningManager->GetInitialiser();
}

void IManaged::Join(BaseManager& owner) {
    if (owningManager) throw Base::InvalidOperationError("Object has already been registered with a manager");
    owningManager = &owner;
}

void IManaged::Leave() {
    LeaveBus();
    // Cleared only after LeaveBus, because GetBus answers none without an owner.
    owningManager = nullptr;
}

Engine::Handle<NotificationManager> IManaged::GetBus() const {
    if (!owningManager || !GetInitialiser()) return nullptr;
    return GetInitialiser()->GetNotificationManager();
}

}  // namespace Quorbit
