/*
 * Loads a prefab by asset name and puts the result into the inherited prefab value. SetReference
 * starts the load, which ends in OnComplete, OnFailed or OnException; onLoaded is raised on
 * success alone.
 */
#include "ui/model/nodes/ui_data_storage_node_prefab_reference.h"

#include "engine/core/game_object.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

void UiDataStorageNodePrefabReference::Describe(Base::TypeBuilder<UiDataStorageNodePrefabReference>& type) {
    type.Extends<UiDataStorageNodePrefab>().Field("prefabReference",
                                                  &UiDataStorageNodePrefabReference::prefabReference);
}

void UiDataStorageNodePrefabReference::SetReference(const std::string& assetName) {
    // Asking for the name already set starts no second load.
    if (prefabReference.IsAssigned() && prefabReference.GetValue() == assetName) return;
    prefabReference.SetValue(assetName);
    StartLoad(*GetManager()->GetAssetManager(), assetName);
}

void UiDataStorageNodePrefabReference::OnShutdown() {
    // Listeners go first, so nothing that happens during the cancel can reach them.
    onLoaded.Clear();
    CancelLoad();
    UiDataStorageNodePrefab::OnShutdown();
}

void UiDataStorageNodePrefabReference::OnComplete(Engine::Handle<Engine::GameObject> loaded) {
    // Set before the event, so that listeners can already read the new prefab.
    prefab.SetValue(loaded);
    onLoaded.Raise(loaded);
}

void UiDataStorageNodePrefabReference::OnFailed(const IError& error) {
    error.Log();
    prefab.Unset();
}

void UiDataStorageNodePrefabReference::OnException(const std::exception_ptr&) {
    prefab.Unset();
}

}  // namespace Quorbit::Ui
