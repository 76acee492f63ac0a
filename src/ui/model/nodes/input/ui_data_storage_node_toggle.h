#pragma once

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

/// A tick box. A change that nobody has subscribed to goes to the event bus as a UiToggleNotification.
class UiDataStorageNodeToggle : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeToggle>& type);

    void OnTickedChanged(bool value);

    BooleanValue ticked;
    Base::Event<bool> tickedAction;
};

class UiDataStorageNodeToggleGroup : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeToggleGroup>& type);

    BooleanValue allowSwitchOff;
};

}  // namespace Quorbit::Ui
