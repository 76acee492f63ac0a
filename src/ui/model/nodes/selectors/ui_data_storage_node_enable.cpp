/*
 * Ties the node's state to its boolean: true gives Enabled, false Disabled, and no value Default.
 * The handlers are attached at initialisation and detached at shutdown.
 */
#include "ui/model/nodes/selectors/ui_data_storage_node_enable.h"

namespace Quorbit::Ui {

void UiDataStorageNodeEnable::Describe(Base::TypeBuilder<UiDataStorageNodeEnable>& type) {
    type.Extends<UiDataStorageNodeSelectorEnumeration>().Field("enabledSelf", &UiDataStorageNodeEnable::enabledSelf);
}

void UiDataStorageNodeEnable::OnInitialise(Engine::Handle<UiDataStorageNode> original) {
    UiDataStorageNodeSelectorEnumeration::OnInitialise(original);
    enabledSelf.onSet.Add(this, &UiDataStorageNodeEnable::OnSet);
    enabledSelf.onChanged.Add(this, &UiDataStorageNodeEnable::OnChanged);
    enabledSelf.onUnset.Add(this, &UiDataStorageNodeEnable::OnUnset);
}

// Detaches each handler that OnInitialise attached, before the base shuts down, so a late write to
// enabledSelf can't reach a node being closed.
void UiDataStorageNodeEnable::OnShutdown() {
    enabledSelf.onSet.RemoveAll(this);
    enabledSelf.onChanged.RemoveAll(this);
    enabledSelf.onUnset.RemoveAll(this);
    UiDataStorageNodeSelectorEnumeration::OnShutdown();
}

}  // namespace Quorbit::Ui
