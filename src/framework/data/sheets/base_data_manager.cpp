/*
 * Clones data sheets through the asset manager, puts the clones beneath its own scene object and
 * destroys those it holds at shutdown. OnRegister has to run before any load, because it obtains
 * the asset manager that CloneAsset uses. The four loaders differ only in the storage class that
 * they ask for and in the member that their callback fills, so a sheet can be queried only once
 * its callback has run.
 */
#include "framework/data/sheets/base_data_manager.h"

#include "framework/data/localisation/localisation_data_storage.h"
#include "framework/runtime/diagnostics/debug_manager.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"

namespace Quorbit::DataManagement {

void BaseDataManager::OnRegister() {
    Manager::OnRegister();
    assetManager = GetInitialiser()->AcquireManager<AssetManager>();
    debugManager = GetInitialiser()->AcquireManager<DebugManager>();
}

void BaseDataManager::OnShutdown() {
    for (const Storages* storages : {&metaDataByFileName, &applicationDataByFileName}) {
        for (const auto& [fileName, storage] : *storages) {
            if (!storage) continue;
            // The sheet goes first, while the storage that refers to it still exists.
            storage->Unload();
            Engine::Destroy(&storage->GetGameObject());
        }
    }
    for (const auto& table : {localisationDataStorage, localLocalisationDataStorage}) {
        // Either table may never have been loaded.
        if (table) Engine::Destroy(&table->GetGameObject());
    }
    Manager::OnShutdown();
}

// The body can stay out of the header because the template is private and the four loaders below
// are its only callers.
template <class Storage, class Keep>
AssetLoadHandle BaseDataManager::CloneAsset(const std::string& fileName, const AssetLoadHandle& parentHandle,
                                            Keep keep) {
    // Captures the manager as a handle and keep by value, so the callback depends on nothing local
    // to this call when the clone arrives later.
    const auto onCloned = [self = Engine::Handle(this), keep](Engine::Handle<Storage> storage) {
        keep(*self, storage);
        storage->GetGameObject().SetParent(&self->GetGameObject());
    };
    return assetManager->CloneAsset<Storage>(fileName, onCloned, {.parentHandle = parentHandle});
}

AssetLoadHandle BaseDataManager::LoadMetaDataStorage(const AssetLoadHandle& parentHandle, const std::string& fileName) {
    // fileName is captured by copy, as the parameter is only a reference to the caller's string.
    return CloneAsset<MetaDataStorage>(fileName, parentHandle, [fileName](BaseDataManager& self, auto storage) {
        self.metaDataByFileName.Add(fileName, storage);
    });
}

AssetLoadHandle BaseDataManager::LoadApplicationDataStorage(const AssetLoadHandle& parentHandle,
                                                            const std::string& fileName) {
    return CloneAsset<ApplicationDataStorage>(fileName, parentHandle, [fileName](BaseDataManager& self, auto storage) {
        self.applicationDataByFileName.Add(fileName, storage);
    });
}

AssetLoadHandle BaseDataManager::LoadLocalisationStorage(const AssetLoadHandle& parentHandle,
                                                         const std::string& fileName) {
    // No file name is kept, since a single member holds the table and a later load takes its place
    // there.
    return CloneAsset<LocalisationDataStorage>(
        fileName, parentHandle, [](BaseDataManager& self, auto storage) { self.localisationDataStorage = storage; });
}

AssetLoadHandle BaseDataManager::LoadLocalLocalisationStorage(const AssetLoadHandle& parentHandle,
                                                              const std::string& fileName) {
    return CloneAsset<LocalisationDataStorage>(fileName, parentHandle, [](BaseDataManager& self, auto storage) {
        self.localLocalisationDataStorage = storage;
    });
}

std::string BaseDataManager::Translate(const std::string& key) const {
    // The choice is by table and not by key: once the remote table is there, a key that it lacks
    // is not looked up in the local one. One of the two must have been loaded before the first
    // call.
    return (localisationDataStorage ? localisationDataStorage : localLocalisationDataStorage)->Translate(key);
}

void BaseDataManager::ThrowNoRows(const Base::TypeInfo& rowType, std::string_view kind) {
    throw Base::ArgumentError("The data type you are looking for was not found in any of the {} data sheets: {}", kind,
                              HierarchyHelper::GetSimpleName(rowType));
}

}  // namespace Quorbit::DataManagement
