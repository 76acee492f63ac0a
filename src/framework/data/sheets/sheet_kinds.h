#pragma once

#include <string>
#include <vector>

#include "framework/data/sheets/data_storage.h"

/// Each kind of sheet is a row base, an asset and a storage.
namespace Quorbit::DataManagement {

class ApplicationDataStorageNode : public DataStorageNode {
protected:
    ApplicationDataStorageNode() = default;
};

class ApplicationDataStorageAsset : public DataStorageAssetOf<ApplicationDataStorageNode> {};

class ApplicationDataStorage : public DataStorageOf<ApplicationDataStorageAsset> {
public:
    Engine::Handle<ApplicationDataStorageAsset> GetApplicationAsset() const { return GetAsset(); }
};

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

class ConfigurationDataStorage : public DataStorageOf<ConfigurationDataStorageAsset> {};

class MetaDataStorageNode : public DataStorageNode {
protected:
    MetaDataStorageNode() = default;
};

class MetaDataStorageAsset : public DataStorageAssetOf<MetaDataStorageNode> {
public:
    std::vector<std::string> GetNamePrefixList() const override { return {"DataStorage", "MetaDataStorage"}; }
};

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
