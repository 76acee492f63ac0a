#pragma once

#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "engine/core/game_object.h"
#include "framework/runtime/fwd.h"
#include "framework/runtime/objects/vantle_scriptable_object.h"
#include "framework/runtime/operations/asynchronous_operation.h"

namespace Quorbit::AssetManagement {

class AssetManager;

using AssetsByName = Base::OrderedMap<std::string, Engine::Handle<Engine::Object>>;

/// A set of resources to load under one handle.
class AssetNameGathering {
public:
    /// An empty name is ignored.
    void Add(const std::string& name);
    void Remove(const std::string& name) { assetNames.Remove(name); }
    void RemoveRange(const std::vector<std::string>& names);

    /// Completes once every load has ended, with those that arrived. Each that did not has been reported before.
    AssetLoadHandle LoadAssets(AssetManager& assetManager,
                               DefaultAsynchronousOperationOf<AssetsByName> callbacks) const;

private:
    Base::OrderedSet<std::string> assetNames;
};

/// Looks up assets that have already been loaded.
class IAssetCacheQuerying {
public:
    virtual ~IAssetCacheQuerying() = default;

    bool Contains(const std::string& name) const { return GetAssetsByName().Contains(name); }

    /// Throws KeyNotFoundError for an unknown name, and InvalidCastError for an asset of another class.
    template <class T>
    Engine::Handle<T> GetAsset(const std::string& name) const {
        return GetAssetsByName().At(name).Cast<T>();
    }

    template <class T>
    bool TryGetAsset(const std::string& name, Engine::Handle<T>& asset) const {
        asset = Contains(name) ? GetAsset<T>(name) : nullptr;
        return Contains(name);
    }

    /// A component on the root of a template.
    template <class T>
    Engine::Handle<T> GetComponent(const std::string& name) const {
        return GetAsset<Engine::GameObject>(name)->GetComponent<T>();
    }

    template <class T>
    bool TryGetComponent(const std::string& name, Engine::Handle<T>& component) const {
        component = Contains(name) ? GetComponent<T>(name) : nullptr;
        return static_cast<bool>(component);
    }

private:
    virtual const AssetsByName& GetAssetsByName() const = 0;
};

/// Keeps gathered assets by name, and never loads one twice.
class AssetCache : public VantleScriptableObject, public IAssetCacheQuerying {
public:
    static Engine::Handle<AssetCache> Create(const IInitialiser& initialiser);

    /// Takes the names that it already has out of `assetNames`, and loads the rest.
    void LoadAssets(AssetNameGathering& assetNames, DefaultAsynchronousOperationOf<AssetsByName> callbacks);

    /// Also cancels the load and forgets every asset.
    void Reset() override;
    void Dispose() override;

private:
    const AssetsByName& GetAssetsByName() const final { return assetsByName; }

    Engine::Handle<AssetManager> assetManager;
    AssetLoadHandle loadHandle;
    AssetsByName assetsByName;
};

}  // namespace Quorbit::AssetManagement
