#pragma once

#include <memory>
#include <unordered_map>

#include "framework/runtime/collections/deferred_list.h"
#include "framework/runtime/notifications/notification_trigger.h"

namespace Quorbit::NotificationManagement {

/// A listener as messages name it.
std::string GetListenerText(Listener listener);

/// The listeners of one kind of notification, in delivery order.
class TriggerMap {
public:
    void Add(Listener listener, std::shared_ptr<INotificationTrigger> trigger);
    void Remove(Listener listener);
    int GetNumListeners() const { return static_cast<int>(triggersByListener.size()); }
    void Trigger(const INotification& notification);

    /// Throws ArgumentOutOfRangeError when nobody registered the trigger.
    Listener GetListener(const INotificationTrigger& trigger) const;
    void ValidateListener(Listener listener, bool expectListener) const;
    std::string ToString() const;

private:
    struct Registration {
        Listener listener;
        std::shared_ptr<INotificationTrigger> trigger;
    };
    using Entry = std::shared_ptr<const Registration>;

    static int FindInsertionIndex(const std::vector<Entry>& sorted, const Entry& added);

    std::unordered_map<Listener, Entry> triggersByListener;
    Collections::Generic::DeferredList<Entry> sortedTriggers;
};

}  // namespace Quorbit::NotificationManagement
