/*
 * Gives derived managers loaders for data sheets and typed queries over the sheets that have
 * arrived. Sheets are kept by file name in two maps, one for meta data and one for application
 * data, beside two localisation tables that Translate chooses between. A query walks one map and
 * stops at the first storage with a matching row, so rows are not merged across sheets. A derived
 * class supplies LoadRemoteData and decides which sheets to load.
 */
#pragma once

#include <functional>
#include <string>

#include "framework/data/assets/asset_manager.h"
#include "framework/data/sheets/sheet_kinds.h"

namespace Quorbit::DataManagement {

class LocalisationDataStorage;

/// Loads copies of data sheets by file name, and keeps them until it shuts down.
class BaseDataManager : public Manager {
public:
    virtual void LoadRemoteData(std::function<void()> onCompleteCallback) = 0;

    /// From the remote table once that has been loaded, and from the local one before.
    std::string Translate(const std::string& key) const;

    template <class T>
    Engine::Handle<T> GetSingleApplicationDataStorage() const {
        // Only the first sheet with a T counts. No T in any sheet gives ArgumentError, two in that
        // sheet give InvalidOperationError, and another one in a later sheet is not counted.
        return GetSingleRow(GetApplicationDataStorage<T>());
    }

    Engine::Handle<AssetManager> GetAssetManager() const { return assetManager; }
    Engine::Handle<DebugManager> GetDebugManager() const { return debugManager; }

protected:
    // An override has to call this one, or the loaders have no asset manager to work with.
    void OnRegister() override;
    void OnShutdown() override;

    AssetLoadHandle LoadMetaDataStorage(const AssetLoadHandle& parentHandle, const std::string& fileName);
    AssetLoadHandle LoadApplicationDataStorage(const AssetLoadHandle& parentHandle, const std::string& fileName);
    AssetLoadHandle LoadLocalisationStorage(const AssetLoadHandle& parentHandle, const std::string& fileName);
    AssetLoadHandle LoadLocalLocalisationStorage(const AssetLoadHandle& parentHandle, const std::string& fileName);

    // The rows of the first sheet that has any of that class. Throws ArgumentError when none has.

    template <class T>
    std::vector<Engine::Handle<T>> GetMetaDataStorage() const {
        return FindRows<T>(metaDataByFileName, "meta");
    }
    template <class T>
    std::vector<Engine::Handle<T>> GetApplicationDataStorage() const {
        return FindRows<T>(applicationDataByFileName, "application");
    }

private:
    using Storages = Base::OrderedMap<std::string, Engine::Handle<DataStorage>>;

    template <class Storage, class Keep>
    AssetLoadHandle CloneAsset(const std::string& fileName, const AssetLoadHandle& parentHandle, Keep keep);

    // Being noreturn, it lets FindRows end in this call without returning a value.
    [[noreturn]] static void ThrowNoRows(const Base::TypeInfo& rowType, std::string_view kind);

    template <class T>
    static std::vector<Engine::Handle<T>> FindRows(const Storages& storages, std::string_view kind) {
        for (const auto& [fileName, storage] : storages) {
            // With three sheets that hold 0, 2 and 5 rows of T, the result is the 2 rows of the
            // second.
            if (auto rows = storage->template GetDataStorage<T>(); !rows.empty()) return rows;
        }
        ThrowNoRows(Base::TypeOf<T>(), kind);
    }

    // Empty until OnRegister has run.
    Engine::Handle<AssetManager> assetManager;
    Engine::Handle<DebugManager> debugManager;
    Storages applicationDataByFileName;
    Storages metaDataByFileName;
    // Translate prefers this table to localLocalisationDataStorage whenever it is set.
    Engine::Handle<LocalisationDataStorage> localisationDataStorage;
    Engine::Handle<LocalisationDataStorage> localLocalisationDataStorage;
};

}  // namespace Quorbit::DataManagement
