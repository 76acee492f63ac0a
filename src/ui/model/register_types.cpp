/*
 * Enters the model's classes in the type registry, each under a string equal to its class name,
 * and hands the value and node kinds to their own registration functions.
 */
#include "ui/model/register_types.h"

#include "base/type_registry.h"
#include "ui/model/loading_screen_manager.h"
#include "ui/model/nodes/register_types.h"
#include "ui/model/ui_data_storage.h"
#include "ui/model/ui_manager_reference.h"
#include "ui/model/ui_panel.h"
#include "ui/model/values/register_types.h"

namespace Quorbit::Ui {

void RegisterModelTypes(Base::TypeRegistry& types) {
    // The names are literals: renaming a class does not change the name it is registered under.
    // Among the storage classes and assets here, a base is added before the class that extends it.
    types.Add<UiDataStorageNode>("UiDataStorageNode");
    types.Add<UiDataStorage>("UiDataStorage");
    types.Add<UiDataStorageAsset>("UiDataStorageAsset");
    types.Add<UiConfigurationDataStorage>("UiConfigurationDataStorage");
    types.Add<UiConfigurationDataStorageAsset>("UiConfigurationDataStorageAsset");
    types.Add<UiDataStorageLoader>("UiDataStorageLoader");
    types.Add<UiPanel>("UiPanel");
    types.Add<UiManagerReference>("UiManagerReference");

    RegisterValueTypes(types);
    RegisterNodeTypes(types);

    types.Add<UiDataPanelLoadingScreen>("UiDataPanelLoadingScreen");
    types.Add<LoadingScreen>("LoadingScreen");
    types.Add<LoadingScreenManager>("LoadingScreenManager");
}

}  // namespace Quorbit::Ui
