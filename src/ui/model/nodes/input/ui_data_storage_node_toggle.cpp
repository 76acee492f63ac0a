/*
 * Stores a tick and passes it either to subscribers or to the manager, while the group only
 * describes its one field.
 */
#include "ui/model/nodes/input/ui_data_storage_node_toggle.h"

#include "ui/model/ui_manager.h"
#include "ui/model/ui_notifications.h"

namespace Quorbit::Ui {

void UiDataStorageNodeToggle::Describe(Base::TypeBuilder<UiDataStorageNodeToggle>& type) {
    type.Extends<UiDataStorageNode>().Field("ticked", &UiDataStorageNodeToggle::ticked);
}

void UiDataStorageNodeToggle::OnTickedChanged(bool value) {
    // Stored before either route is taken, so receivers read the new value.
    ticked.SetValue(value);
    // A single subscriber is enough to keep the change from the manager.
    if (tickedAction.HasHandlers()) {
        tickedAction.Raise(value);
    } else {
        GetManager()->Trigger(UiToggleNotification(this, value));
    }
}

void UiDataStorageNodeToggleGroup::Describe(Base::TypeBuilder<UiDataStorageNodeToggleGroup>& type) {
    type.Extends<UiDataStorageNode>().Field("allowSwitchOff", &UiDataStorageNodeToggleGroup::allowSwitchOff);
}

}  // namespace Quorbit::Ui
