#pragma once

#include <string>
#include <vector>

#include "framework/data/sheets/data_storage_asset.h"

/// The row bases and sheets of each kind of sheet, without the storages that hold them.
namespace Quorbit::DataManagement {

class ApplicationDataStorageNode : public DataStorageNode {
protected:
    ApplicationDataStorageNode() = default;
};

class ApplicationDataStorageAsset : public DataStorageAssetOf<ApplicationDataStorageNode> {};

class ConfigurationDataStorageNode : public DataStorageNode {
protected:
    ConfigurationDataStorageNode() = default;
};

class ConfigurationDataStorageAsset : public DataStorageAssetOf<ConfigurationDataStorageNode> {
public:
    std::vector<std::string> GetNamePrefixList() const override { return {"DataStorage", "ConfigurationDataStorage"}; }

    template <class T>
    std::vector<Engine::Handle<T>> GetConfigurationDataStorageList() const {
        return GetSpecificDataStorage<T>();
    }
};

class MetaDataStorageNode : public DataStorageNode {
protected:
    MetaDataStorageNode() = default;
};

class MetaDataStorageAsset : public DataStorageAssetOf<MetaDataStorageNode> {
public:
    std::vector<std::string> GetNamePrefixList() const override { return {"DataStorage", "MetaDataStorage"}; }
};

}  // namespace Quorbit::DataManagement
