/*
 * Finds the asset's bus once, in Setup, and keeps it for later calls. Reset and Dispose both leave
 * that bus, Dispose before the base class is disposed of.
 */
#include "framework/runtime/objects/base_notification_object.h"

#include "framework/runtime/notifications/notification_manager.h"

namespace Quorbit::VantleWrapper {

void BaseNotificationObject::Describe(Base::TypeBuilder<BaseNotificationObject>& type) {
    type.Extends<VantleScriptableObject>();
}

void BaseNotificationObject::Setup(Engine::Handle<IInitialiser> owner) {
    initialiser = owner;
    // The owner must not be null, and its NotificationManager must be available by now.
    notificationManager = owner->GetManager<NotificationManager>();
}

void BaseNotificationObject::Reset() {
    VantleScriptableObject::Reset();
    LeaveBus();
}

void BaseNotificationObject::Dispose() {
    LeaveBus();
    VantleScriptableObject::Dispose();
}

}  // namespace Quorbit::VantleWrapper
