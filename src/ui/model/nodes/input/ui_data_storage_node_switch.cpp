/*
 * Flips a stored boolean on each press, then raises three events, so their handlers already read
 * the new state.
 */
#include "ui/model/nodes/input/ui_data_storage_node_switch.h"

namespace Quorbit::Ui {

void UiDataStorageNodeSwitch::Describe(Base::TypeBuilder<UiDataStorageNodeSwitch>& type) {
    using Self = UiDataStorageNodeSwitch;
    type.Extends<UiDataStorageNodeInteractable>()
        .Field("state", &Self::state)
        .Field("defaultState", &Self::defaultState);
}

void UiDataStorageNodeSwitch::OnInitialise(Engine::Handle<UiDataStorageNode> original) {
    UiDataStorageNodeInteractable::OnInitialise(original);
    // Runs with or without an original, so a state held before is replaced by the default.
    state.SetValue(defaultState);
}

void UiDataStorageNodeSwitch::OnPressed(PointerData data) {
    // Without a value, the default is what gets flipped: a default of false gives true.
    state.SetValue(!state.GetValueOr(defaultState));
    toggledAction.Raise();
    toggledActionShared.Raise(this);
    toggledActionWithData.Raise(data);
}

void UiDataStorageNodeSwitch::ClearPressedActionList() {
    toggledAction.Clear();
    toggledActionShared.Clear();
    toggledActionWithData.Clear();
}

}  // namespace Quorbit::Ui
