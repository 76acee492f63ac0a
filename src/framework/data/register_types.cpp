#include "framework/data/register_types.h"

#include "base/type_registry.h"
#include "framework/data/assets/asset_cache.h"
#include "framework/data/sheets/google_sheets_data_storage_asset.h"
#include "framework/data/sheets/sheet_kinds.h"

namespace Quorbit::DataManagement {

void RegisterTypes(Base::TypeRegistry& types) {
    types.Add<AssetManager>("AssetManager");
    types.Add<AssetManagement::AssetCache>("AssetCache");

    types.Add<DataStorage>("DataStorage");
    types.Add<DataStorageAsset>("DataStorageAsset");
    types.Add<DataStorageNode>("DataStorageNode");
    types.Add<ApplicationDataStorage>("ApplicationDataStorage");
    types.Add<ApplicationDataStorageAsset>("ApplicationDataStorageAsset");
    types.Add<ConfigurationDataStorage>("ConfigurationDataStorage");
    types.Add<ConfigurationDataStorageAsset>("ConfigurationDataStorageAsset");
    types.Add<MetaDataStorage>("MetaDataStorage");
    types.Add<MetaDataStorageAsset>("MetaDataStorageAsset");
    types.Add<Google::GoogleSheetsDataStorageAsset>("GoogleSheetsDataStorageAsset");
}

}  // namespace Quorbit::DataManagement
