/*
 * Adds four of the store panel's data types from namespace Template to the type registry in one
 * chain of calls, each under its class name without the namespace.
 */
#include "screens/store/register_types.h"

#include "base/type_registry.h"
#include "screens/store/iap_panel_data.h"

namespace Game {

void RegisterStoreTypes(Base::TypeRegistry& types) {
    types.Add<Template::UiDataStorageNodeSelectorIdleIapPanelMode>("UiDataStorageNodeSelectorIdleIapPanelMode")
        .Add<Template::UiDataStorageNodeSelectorIdleIapPanelSection>("UiDataStorageNodeSelectorIdleIapPanelSection")
        .Add<Template::UiDataPanelIdleIap>("UiDataPanelIdleIap")
        .Add<Template::UiDataPanelIdleIapSale>("UiDataPanelIdleIapSale");
}

}  // namespace Game
