/*
 * Enters the main menu's types into a type registry that the caller supplies, pairing a C++ type
 * with a text name in each link of one chained expression. It keeps no state of its own.
 */
#include "screens/main_menu/register_types.h"

#include "base/type_registry.h"
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/earn_effect.h"
#include "screens/main_menu/idle_template_generic_menu.h"

namespace Template {

void RegisterMainMenuTypes(Base::TypeRegistry& types) {
    // Each string spells its type's name without the namespace. The string is separate from the
    // template argument, so renaming a class leaves the registered name as it was until the string
    // is changed too.
    types.Add<UiDataPanelIdleMainMenu>("UiDataPanelIdleMainMenu")
        .Add<UiDataPanelIdleMainMenuSpin>("UiDataPanelIdleMainMenuSpin")
        .Add<UiDataPanelIdleMainMenuSale>("UiDataPanelIdleMainMenuSale")
        .Add<UiDataStorageNodeSelectorIdleMenuState>("UiDataStorageNodeSelectorIdleMenuState")
        .Add<UiDataStorageNodeSelectorIdleMenu>("UiDataStorageNodeSelectorIdleMenu")
        .Add<UiDataStorageNodeSelectorIdleOfflineState>("UiDataStorageNodeSelectorIdleOfflineState")
        .Add<UiDataStorageNodeSelectorIdleSettings>("UiDataStorageNodeSelectorIdleSettings")
        .Add<UiDataStorageNodeSelectorIdleSocialMediaSettings>("UiDataStorageNodeSelectorIdleSocialMediaSettings")
        .Add<UiDataStorageNodeSelectorIdleSpinType>("UiDataStorageNodeSelectorIdleSpinType")
        .Add<UiDataStorageNodeSelectorIdleUnlock>("UiDataStorageNodeSelectorIdleUnlock")
        .Add<UiDataStorageNodeSelectorSupport>("UiDataStorageNodeSelectorSupport")
        .Add<UiDataStorageNodeIdleVersionText>("UiDataStorageNodeIdleVersionText")
        .Add<EarnEffect>("EarnEffect")
        .Add<IdleTemplateGenericMenu>("IdleTemplateGenericMenu");
}

}  // namespace Template
