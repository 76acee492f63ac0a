#include "framework/runtime/notifications/notification.h"

#include "base/type_registry.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"

namespace Quorbit::NotificationManagement {

std::string BaseNotification::ToString() const {
    const Base::TypeInfo* type = Base::GetTypes().Find(typeid(*this));
    return fmt::format("[{}]", type ? HierarchyHelper::GetSimpleName(*type) : "BaseNotification");
}

}  // namespace Quorbit::NotificationManagement
