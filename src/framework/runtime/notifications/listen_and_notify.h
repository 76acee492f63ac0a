#pragma once

#include <concepts>
#include <memory>
#include <typeindex>

#include "framework/runtime/notifications/notification_trigger.h"

namespace Quorbit::NotificationManagement {

/// The event bus's operations, for the bus itself and for everything that knows the way to it:
///
///     Listen(this, &Shop::OnSceneLoaded);
///     Listen<NotificationStoreChange>(this, [this](const auto&) { Refresh(); });
///     Trigger(NotificationStoreChange());
///
/// A listener has one registration for each kind of notification; a second throws ArgumentError.
class IListenAndNotify : public virtual INotificationListener {
public:
    template <class Notification>
    void Listen(Listener listener, std::function<void(const Notification&)> action) {
        Listen(listener, std::make_shared<NotificationTriggerAction<Notification>>(std::move(action)));
    }

    template <class Owner, class Class, class Notification>
    void Listen(Owner* listener, void (Class::*method)(const Notification&)) {
        Listen<Notification>(listener, [listener, method](const Notification& heard) { (listener->*method)(heard); });
    }

    template <class Notification, class Tested = Notification>
    void Listen(Listener listener, std::function<void(const Notification&)> action,
                std::type_identity_t<std::function<bool(const Tested&)>> predicate) {
        using Guarded = NotificationTriggerPredicate<Notification, Tested>;
        Listen(listener, std::make_shared<Guarded>(std::move(action), std::move(predicate)));
    }

    template <std::derived_from<INotificationTrigger> TriggerKind>
    void Listen(Listener listener, std::shared_ptr<TriggerKind> trigger) {
        ListenTo(typeid(typename TriggerKind::NotificationType), listener, std::move(trigger));
    }

    template <class Notification>
    bool IsListening(Listener listener) const {
        return IsListeningTo(typeid(Notification), listener);
    }

    template <class Notification>
    void StopListener(Listener listener) {
        StopListeningTo(typeid(Notification), listener);
    }

    /// Ends all of the listener's registrations.
    void StopListener(Listener listener);

    /// Delivers at once. A listener's exception ends the delivery and passes on.
    void Trigger(const INotification& notification) { Trigger(typeid(notification), notification); }
    void Trigger(std::type_index type, const INotification& notification);

protected:
    /// While this is none, the operations above throw NullReferenceError.
    virtual Base::Handle<NotificationManager> GetBus() const = 0;
    /// For tear-down, when the bus may have gone first: ends this object's own registrations.
    void LeaveBus();

private:
    void ListenTo(std::type_index type, Listener listener, std::shared_ptr<INotificationTrigger> trigger);
    bool IsListeningTo(std::type_index type, Listener listener) const;
    void StopListeningTo(std::type_index type, Listener listener);
};

}  // namespace Quorbit::NotificationManagement
