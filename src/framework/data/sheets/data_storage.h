#pragma once

#include <vector>

#include "framework/data/sheets/data_storage_asset.h"
#include "framework/runtime/objects/vantle_behaviour.h"

namespace Quorbit::DataManagement {

[[noreturn]] void ThrowNotSingleRow(const Base::TypeInfo& rowType, std::size_t count);

/// Throws InvalidOperationError unless there is exactly one.
template <class T>
Engine::Handle<T> GetSingleRow(const std::vector<Engine::Handle<T>>& rows) {
    if (rows.size() != 1) ThrowNotSingleRow(Base::TypeOf<T>(), rows.size());
    return rows.front();
}

/// Holds a data sheet on a scene object, and answers queries for its rows.
class DataStorage : public VantleBehaviour {
public:
    static void Describe(Base::TypeBuilder<DataStorage>& type);

    /// The class of sheet that this storage holds.
    virtual const Base::TypeInfo& GetAssetType() const { return Base::TypeOf<DataStorageAsset>(); }

    /// The rows that are a T, those of derived classes included. Each call builds the list anew.
    template <class T>
    std::vector<Engine::Handle<T>> GetDataStorage() const {
        std::vector<Engine::Handle<T>> rows;
        for (const auto& row : asset->GetDataStorage()) {
            if (const auto match = row.As<T>()) rows.push_back(match);
        }
        return rows;
    }

    template <class T>
    Engine::Handle<T> GetSingleDataStorage() const {
        return GetSingleRow(GetDataStorage<T>());
    }

    template <class T>
    bool HasDataStorage() const {
        return !GetDataStorage<T>().empty();
    }

    bool IsOwner(Engine::Handle<DataStorageAsset> checkAsset) const { return asset == checkAsset; }
    void Unload();

protected:
    void OnAfterDeserialise() override;

    Engine::Handle<DataStorageAsset> asset;
};

/// A kind of storage that holds a Sheet.
template <class Sheet, class Parent = DataStorage>
class DataStorageOf : public Parent {
public:
    const Base::TypeInfo& GetAssetType() const override { return Base::TypeOf<Sheet>(); }
    Engine::Handle<Sheet> GetAsset() const { return this->asset.template Cast<Sheet>(); }
};

}  // namespace Quorbit::DataManagement
