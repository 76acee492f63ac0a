/*
 * Wraps a listener's callback so that callbacks for different notification classes can be held
 * behind one interface. GetPriority decides a trigger's place in the order and Invoke delivers to
 * it. The typed classes cast the notification back to its own class before they hand it to the
 * std::function, and the predicate variant puts a test in front of that.
 */
#pragma once

#include <functional>

#include "base/errors.h"
#include "framework/runtime/notifications/notification.h"

namespace Quorbit::NotificationManagement {

/// What one listener has done for one kind of notification. Higher priorities go first.
class INotificationTrigger {
public:
    virtual ~INotificationTrigger() = default;

    virtual int GetPriority() const = 0;
    virtual void Invoke(const INotification& notification) = 0;
};

// The priority is fixed at construction, because a trigger is placed by it only once, on
// insertion. NotificationType is what Listen reads to find the type to register a trigger under.
template <class Notification>
class BaseNotificationTrigger : public INotificationTrigger {
public:
    using NotificationType = Notification;

    explicit BaseNotificationTrigger(int rank) : priority(rank) {}

    int GetPriority() const final { return priority; }

protected:
    // T is separate from Notification so that a predicate can ask for a base class. The check can
    // fail because Trigger also accepts an explicit type, which need not be the notification's
    // own.
    template <class T>
    static const T& Cast(const INotification& notification) {
        if (const T* cast = dynamic_cast<const T*>(&notification)) return *cast;
        throw Base::InvalidCastError("The notification is not of the kind that its listener expects");
    }

private:
    int priority;
};

template <class Notification>
class NotificationTriggerAction : public BaseNotificationTrigger<Notification> {
public:
    using Action = std::function<void(const Notification&)>;

    explicit NotificationTriggerAction(Action callback, int rank = 0)
        : BaseNotificationTrigger<Notification>(rank), action(std::move(callback)) {}

    // Cast belongs to a dependent base class, so the call needs both this-> and the template
    // keyword to compile.
    void Invoke(const INotification& notification) override { action(this->template Cast<Notification>(notification)); }

private:
    Action action;
};

/// Acts only on notifications that pass a test, which may be written for one of their base classes.
template <class Notification, class Tested = Notification>
class NotificationTriggerPredicate final : public NotificationTriggerAction<Notification> {
    using Unconditional = NotificationTriggerAction<Notification>;

public:
    using Predicate = std::function<bool(const Tested&)>;

    NotificationTriggerPredicate(typename Unconditional::Action callback, Predicate test, int rank = 0)
        : Unconditional(std::move(callback), rank), predicate(std::move(test)) {}

    void Invoke(const INotification& notification) override {
        // The test sees the notification as Tested, and the action then casts it again, to
        // Notification. One that fails the test is dropped without an error.
        if (predicate(this->template Cast<Tested>(notification))) Unconditional::Invoke(notification);
    }

private:
    Predicate predicate;
};

}  // namespace Quorbit::NotificationManagement
