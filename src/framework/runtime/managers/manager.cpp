/*
 * Looks up the bus through the initialiser on each call, giving none without an initialiser, and
 * leaves it before the base class shuts down.
 */
#include "framework/runtime/managers/manager.h"

namespace Quorbit {

void Manager::Describe(Base::TypeBuilder<Manager>& type) {
    type.Extends<BaseManager>();
}

void Manager::OnShutdown() {
    LeaveBus();
    BaseManager::OnShutdown();
}

Engine::Handle<NotificationManager> Manager::GetBus() const {
    return GetInitialiser() ? GetInitialiser()->GetNotificationManager() : nullptr;
}

}  // namespace Quorbit
