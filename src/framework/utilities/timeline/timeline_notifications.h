#pragma once

#include <string>

#include "framework/runtime/notifications/notification.h"

namespace Game {

/// Posted on the event bus by a timeline's clip; the id is the name of the timeline's director object.
class NotificationTimelineStart : public Quorbit::NotificationManagement::BaseNotification {
public:
    explicit NotificationTimelineStart(std::string id) : timelineId(std::move(id)) {}

    std::string timelineId;
};

class NotificationTimelineEnd : public Quorbit::NotificationManagement::BaseNotification {
public:
    explicit NotificationTimelineEnd(std::string id) : timelineId(std::move(id)) {}

    std::string timelineId;
};

}  // namespace Game
