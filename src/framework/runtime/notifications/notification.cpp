/*
 * Gives a notification a debug text by its dynamic class: types found in the registry go through
 * TypeHelper, the rest get a fixed label.
 */
#include "framework/runtime/notifications/notification.h"

#include "base/type_registry.h"
#include "framework/utilities/types/type_helper.h"

namespace Quorbit::NotificationManagement {

std::string BaseNotification::ToString() const {
    const Base::TypeInfo* type = Base::GetTypes().Find(typeid(*this));
    return type ? Helper::TypeHelper::GetDebugString(Helper::TypeHelper::GetInstance(*this)) : "[BaseNotification]";
}

}  // namespace Quorbit::NotificationManagement
