#pragma once

#include <string>

#include "framework/data/sheets/data_storage.h"
#include "framework/data/sheets/sheet_rows.h"

/// Each kind of sheet is a row base, an asset (sheet_rows.h) and a storage.
namespace Quorbit::DataManagement {

class ApplicationDataStorage : public DataStorageOf<ApplicationDataStorageAsset> {
public:
    Engine::Handle<ApplicationDataStorageAsset> GetApplicationAsset() const { return GetAsset(); }
};

class ConfigurationDataStorage : public DataStorageOf<ConfigurationDataStorageAsset> {};

/// The storage of balance sheets and their kin.
class MetaDataStorage : public DataStorageOf<MetaDataStorageAsset> {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorage>& type) {
        type.Extends<DataStorage>().Field("assetHash", &MetaDataStorage::assetHash);
    }

    const std::string& GetHash() const { return assetHash; }

private:
    std::string assetHash;
};

}  // namespace Quorbit::DataManagement
