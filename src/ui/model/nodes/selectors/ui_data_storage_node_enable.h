#pragma once

#include "ui/model/nodes/selectors/ui_data_storage_node_selector_enumeration.h"

namespace Quorbit::Ui {

enum class EnableState { Default, Enabled, Disabled };
DESCRIBE_ENUM(EnableState, Default, Enabled, Disabled)

/// Switches an object on and off. Its state follows what the game writes to `enabledSelf`.
class UiDataStorageNodeEnable : public UiDataStorageNodeSelectorEnumeration<EnableState> {
public:
    using State = EnableState;

    static void Describe(Base::TypeBuilder<UiDataStorageNodeEnable>& type);

    void OnInitialise(Engine::Handle<UiDataStorageNode> original) override;
    void OnShutdown() override;

    BooleanValue enabledSelf;

private:
    void OnSet(bool value) { SetCurrentState(value ? State::Enabled : State::Disabled); }
    void OnChanged(bool, bool value) { OnSet(value); }
    void OnUnset() { SetCurrentState(State::Default); }
};

}  // namespace Quorbit::Ui
