#pragma once

#include <string>
#include <vector>

namespace Platform {

enum class NotificationStyle { None, Silent, Default, Popup };
enum class NotificationPrivacy { Secret, Private, Public };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationStyle style = NotificationStyle::Popup;
    bool showsBadge = false;
    bool showLights = false;
    bool vibrates = false;
    bool highPriority = false;
    NotificationPrivacy privacy = NotificationPrivacy::Public;
    std::vector<int> vibrationPattern;
};

struct LocalNotification {
    int id = 0;
    /// On the local wall clock, in seconds since 1970.
    double deliveryTime = 0.0;
    std::string title;
    std::string body;
    std::string group;
    std::string smallIcon;
    std::string largeIcon;
    /// Whether it is scheduled anew when the player returns before it is due, instead of being dropped.
    bool reschedule = false;
};

/// Notices that the device shows while the game is not running.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void Initialise(const std::vector<NotificationChannel>& channels) = 0;
    virtual bool IsInitialised() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    /// Replaces a waiting notification of the same id.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    /// Takes away those that are waiting and those that have been delivered.
    virtual void DismissAllNotifications() = 0;
};

}  // namespace Platform
