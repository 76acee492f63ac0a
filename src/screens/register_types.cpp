#include "screens/register_types.h"

#include "base/type_registry.h"
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/data/template_panel_data.h"
#include "screens/main_menu/earn_effect.h"

namespace Template {

void RegisterScreensTypes(Base::TypeRegistry& types) {
    // The heads-up display
    types.Add<UiDataPanelIdleMainMenu>("UiDataPanelIdleMainMenu")
        .Add<UiDataPanelIdleMainMenuSpin>("UiDataPanelIdleMainMenuSpin")
        .Add<UiDataPanelIdleMainMenuMenu>("UiDataPanelIdleMainMenu.Menu")
        .Add<UiDataPanelIdleIap>("UiDataPanelIdleIap")
        .Add<UiDataPanelBusy>("UiDataPanelBusy")
        .Add<UiDataPanelOverlay>("UiDataPanelOverlay")
        .Add<UiDataStorageNodeSelectorIdleMenuState>("UiDataStorageNodeSelectorIdleMenuState")
        .Add<UiDataStorageNodeSelectorIdleMenu>("UiDataStorageNodeSelectorIdleMenu")
        .Add<UiDataStorageNodeSelectorIdleOfflineState>("UiDataStorageNodeSelectorIdleOfflineState")
        .Add<UiDataStorageNodeSelectorIdleSettings>("UiDataStorageNodeSelectorIdleSettings")
        .Add<UiDataStorageNodeSelectorIdleSocialMediaSettings>("UiDataStorageNodeSelectorIdleSocialMediaSettings")
        .Add<UiDataStorageNodeSelectorIdleSpinType>("UiDataStorageNodeSelectorIdleSpinType")
        .Add<UiDataStorageNodeSelectorIdleUnlock>("UiDataStorageNodeSelectorIdleUnlock")
        .Add<UiDataStorageNodeSelectorIdleIapPanelMode>("UiDataStorageNodeSelectorIdleIapPanelMode")
        .Add<UiDataStorageNodeSelectorIdleIapPanelSection>("UiDataStorageNodeSelectorIdleIapPanelSection")
        .Add<UiDataStorageNodeSelectorSupport>("UiDataStorageNodeSelectorSupport")
        .Add<UiDataStorageNodeIdleVersionText>("UiDataStorageNodeIdleVersionText")
        .Add<EarnEffect>("EarnEffect");
}

}  // namespace Template
