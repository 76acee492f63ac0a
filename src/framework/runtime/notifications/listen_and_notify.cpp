/*
 * Forwards the bus operations to whatever bus GetBus supplies, so a class that mixes them in only
 * has to say where its bus is. Registering and removing insist on a listener whose lifetime is
 * set, while the query passes any listener through.
 */
#include "framework/runtime/notifications/listen_and_notify.h"

#include "framework/runtime/notifications/notification_manager.h"

namespace Quorbit::NotificationManagement {
namespace {

/// A listener that has been destroyed is still an identity, and may be taken off the bus.
Listener Require(Listener listener) {
    if (!listener.GetLifetime().IsSet()) throw Base::ArgumentError("Specified notificationListener cannot be null");
    return listener;
}

}  // namespace

void IListenAndNotify::ListenTo(std::type_index type, Listener listener,
                                std::shared_ptr<INotificationTrigger> trigger) {
    GetBus()->Add(type, Require(listener), std::move(trigger));
}

bool IListenAndNotify::IsListeningTo(std::type_index type, Listener listener) const {
    return GetBus()->Contains(type, listener);
}

void IListenAndNotify::StopListeningTo(std::type_index type, Listener listener) {
    GetBus()->Remove(type, Require(listener));
}

void IListenAndNotify::StopListener(Listener listener) {
    GetBus()->RemoveAll(Require(listener));
}

void IListenAndNotify::Trigger(std::type_index type, const INotification& notification) {
    GetBus()->Deliver(type, notification);
}

void IListenAndNotify::LeaveBus() {
    // Removing a listener with no registrations does nothing, so this may run twice, as when an
    // asset is reset and then disposed of.
    if (const auto bus = GetBus()) bus->RemoveAll(this);
}

}  // namespace Quorbit::NotificationManagement
