#pragma once

#include <unordered_map>
#include <unordered_set>

#include "framework/runtime/managers/base_manager.h"
#include "framework/runtime/notifications/listen_and_notify.h"

namespace Quorbit::NotificationManagement {

class TriggerMap;

/// The event bus; see IListenAndNotify for its operations. Listeners may come and go during a delivery: one that stops
/// is not called again, and one that starts waits for the next.
class NotificationManager : public BaseManager, public IListenAndNotify {
public:
    static constexpr std::string_view logCategory = "Quorbit.NotificationManagement.NotificationManager";

    static void Describe(Base::TypeBuilder<NotificationManager>& type);

    // Consistency checks, which throw InvalidOperationError.
    void ValidateMaps(std::type_index notificationType, Listener listener, bool expectListenerMap) const;
    void ValidateListenerRemoval(Listener listener) const;

private:
    friend class IListenAndNotify;

    using ListenerMap = std::unordered_set<std::type_index>;

    Base::Handle<NotificationManager> GetBus() const final { return const_cast<NotificationManager*>(this); }

    void Add(std::type_index notificationType, Listener listener, std::shared_ptr<INotificationTrigger> trigger);
    bool Contains(std::type_index notificationType, Listener listener) const;
    void Remove(std::type_index notificationType, Listener listener);
    void RemoveAll(Listener listener);
    void Deliver(std::type_index notificationType, const INotification& notification);

    std::unordered_map<std::type_index, std::shared_ptr<TriggerMap>> triggerMapsByNotificationType;
    std::unordered_map<Listener, ListenerMap> listenerMapByListener;
};

}  // namespace Quorbit::NotificationManagement
