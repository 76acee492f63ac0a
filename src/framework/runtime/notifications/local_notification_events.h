/*
 * Two notifications that each carry a title over the bus; as separate classes they are heard
 * separately, so listening for one does not bring the other.
 */
#pragma once

#include "framework/runtime/notifications/notification.h"

namespace Quorbit::LocalNotifications {

struct NotificationLocalNotificationOpened : BaseNotification {
    explicit NotificationLocalNotificationOpened(std::string text) : title(std::move(text)) {}
    std::string title;
};

struct NotificationLocalNotificationScheduled : BaseNotification {
    explicit NotificationLocalNotificationScheduled(std::string text) : title(std::move(text)) {}
    std::string title;
};

}  // namespace Quorbit::LocalNotifications
