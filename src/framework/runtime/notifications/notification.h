#pragma once

#include <string>

#include "framework/runtime/fwd.h"

namespace Quorbit::NotificationManagement {

/// Anything that the event bus carries. It reaches only those who listen for exactly its class.
class INotification {
public:
    virtual ~INotification() = default;
};

class BaseNotification : public INotification {
public:
    std::string ToString() const;
};

/// An identity on the event bus. It must also be a Base::Tracked; the bus stops calling it once it is destroyed.
class INotificationListener {
public:
    virtual ~INotificationListener() = default;
};

using Listener = Base::Handle<INotificationListener>;

}  // namespace Quorbit::NotificationManagement
