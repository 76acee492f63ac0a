#pragma once

#include "framework/data/sheets/data_storage.h"
#include "ui/model/ui_data_storage_asset.h"

namespace Quorbit::Ui {

/// Brings a node asset into a panel's scene.
class UiDataStorage : public DataManagement::DataStorageOf<UiDataStorageAsset> {
public:
    Engine::Handle<UiDataStorageAsset> GetUiAsset() const { return GetAsset(); }

    void Initialise(Engine::Handle<UiManager> manager) { GetUiAsset()->Initialise(manager); }
    void Shutdown() { GetUiAsset()->Shutdown(); }
};

class UiConfigurationDataStorage
    : public DataManagement::DataStorageOf<UiConfigurationDataStorageAsset, UiDataStorage> {};

/// Keeps a node asset loaded with a scene, and does nothing else with it.
class UiDataStorageLoader : public VantleBehaviour {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageLoader>& type) {
        type.Extends<VantleBehaviour>().Field("asset", &UiDataStorageLoader::asset);
    }

    Engine::Handle<UiDataStorageAsset> GetUiAsset() const { return asset; }

private:
    Engine::Handle<UiDataStorageAsset> asset;
};

}  // namespace Quorbit::Ui
