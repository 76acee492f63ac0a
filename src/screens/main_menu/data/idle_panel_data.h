#pragma once

#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector_enumeration.h"
#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"
#include "ui/model/nodes/ui_data_storage_node_panel.h"

// The nodes of the idle game's heads-up display. These are the ones that the game manager writes itself.
namespace Template {

class UiDataPanelIdleMainMenu : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelIdleMainMenu>& type);

    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberCountText> currencyText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberCountText> hardCurrencyText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> settingsButton;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeSelectorToggle> uAButtonsActiveSelector;
};

}  // namespace Template
