#pragma once

#include "engine/core/fwd.h"

/// For headers that only refer to sheets, their rows and their storages.
namespace Quorbit::DataManagement {

class ApplicationDataStorage;
class ApplicationDataStorageAsset;
class ConfigurationDataStorage;
class ConfigurationDataStorageAsset;
class DataStorage;
class DataStorageAsset;
class DataStorageNode;
class LocalisationDataStorage;
class MetaDataStorage;
class MetaDataStorageAsset;
class MetaDataStorageNode;

}  // namespace Quorbit::DataManagement
