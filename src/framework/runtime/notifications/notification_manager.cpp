/*
 * Keeps two maps in step: from each notification type to its trigger map, and from each listener
 * to the types it hears. Add writes to both, and Remove clears both and drops entries that become
 * empty. Deliver reads the first map, while Contains and RemoveAll go by the second.
 */
#include "framework/runtime/notifications/notification_manager.h"

#include "framework/runtime/notifications/trigger_map.h"

namespace Quorbit::NotificationManagement {

void NotificationManager::Describe(Base::TypeBuilder<NotificationManager>& type) {
    type.Extends<BaseManager>().Mark(CategoryAttribute(logCategory));
}

void NotificationManager::Add(std::type_index notificationType, Listener listener,
                              std::shared_ptr<INotificationTrigger> trigger) {
    if (!trigger) throw Base::ArgumentError("Specified trigger cannot be null");
    std::shared_ptr<TriggerMap>& triggers = triggerMapsByNotificationType[notificationType];
    if (!triggers) triggers = std::make_shared<TriggerMap>();
    // Throws on a duplicate before the second map is touched. No empty trigger map is left behind
    // by that, since a duplicate means that the map already held this listener.
    triggers->Add(listener, std::move(trigger));
    listenerMapByListener[listener].insert(notificationType);
}

bool NotificationManager::Contains(std::type_index notificationType, Listener listener) const {
    const auto types = listenerMapByListener.find(listener);
    return types != listenerMapByListener.end() && types->second.contains(notificationType);
}

void NotificationManager::Remove(std::type_index notificationType, Listener listener) {
    // Removing what is not registered is silently ignored. Past this check both at() lookups below
    // rely on the two maps agreeing.
    if (!Contains(notificationType, listener)) return;

    ListenerMap& types = listenerMapByListener.at(listener);
    types.erase(notificationType);
    // Ends the life of the set that the reference above names, so nothing below may use it.
    if (types.empty()) listenerMapByListener.erase(listener);

    TriggerMap& triggers = *triggerMapsByNotificationType.at(notificationType);
    triggers.Remove(listener);
    if (triggers.GetNumListeners() == 0) triggerMapsByNotificationType.erase(notificationType);
}

void NotificationManager::RemoveAll(Listener listener) {
    const auto found = listenerMapByListener.find(listener);
    if (found == listenerMapByListener.end()) return;
    // Walks a copy, since Remove erases from the set itself and, with the last type, destroys it.
    for (const std::type_index notificationType : ListenerMap(found->second)) Remove(notificationType, listener);
}

void NotificationManager::Deliver(std::type_index notificationType, const INotification& notification) {
    const auto found = triggerMapsByNotificationType.find(notificationType);
    if (found == triggerMapsByNotificationType.end()) return;
    // Held, since the last listener may leave during the delivery.
    const std::shared_ptr<TriggerMap> triggers = found->second;
    // If the last listener leaves during this call and another joins, the newcomer goes into a
    // fresh TriggerMap and does not hear this notification.
    triggers->Trigger(notification);
}

void NotificationManager::ValidateMaps(std::type_index notificationType, Listener listener,
                                       bool expectListenerMap) const {
    if (Contains(notificationType, listener) != expectListenerMap) {
        throw Base::InvalidOperationError("Map validation failed");
    }
}

void NotificationManager::ValidateListenerRemoval(Listener listener) const {
    if (listenerMapByListener.contains(listener)) {
        throw Base::InvalidOperationError("Listener {} is still present in listener-map", GetListenerText(listener));
    }
}

}  // namespace Quorbit::NotificationManagement
