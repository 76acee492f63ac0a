/*
 * Declares a two-state button that keeps its state as a value and reports presses through three
 * events, which differ only in what they pass.
 */
#pragma once

#include "ui/model/nodes/input/ui_data_storage_node_interactable.h"

namespace Quorbit::Ui {

/// A button that flips between on and off.
class UiDataStorageNodeSwitch : public UiDataStorageNodeInteractable {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeSwitch>& type);

    virtual void OnPressed(PointerData data = nullptr);
    bool GetDefaultState() const { return defaultState; }

    // Drops the handlers of the three toggled events and leaves the state alone.
    void ClearPressedActionList();
    void ClearAllActions() { ClearPressedActionList(); }

    void OnInitialise(Engine::Handle<UiDataStorageNode> original) override;

    BooleanValue state;

    Base::Event<> toggledAction;
    Base::Event<Engine::Handle<UiDataStorageNodeSwitch>> toggledActionShared;
    Base::Event<PointerData> toggledActionWithData;

private:
    // Serves as the starting state and as the fallback for a press that finds no value in state.
    bool defaultState = false;
};

}  // namespace Quorbit::Ui
