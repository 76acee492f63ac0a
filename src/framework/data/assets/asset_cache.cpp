/*
 * Loads gathered names as a chain of handles and keeps the results by name. The loads of one
 * gathering fill a shared map, which is handed over when the chain's first load finalises.
 * AssetCache leaves out the names that it has, and adds the delivered map to its own.
 */
#include "framework/data/assets/asset_cache.h"

#include "framework/data/assets/asset_manager.h"

namespace Quorbit::AssetManagement {

void AssetNameGathering::Add(const std::string& name) {
    if (!name.empty()) assetNames.Add(name);
}

void AssetNameGathering::RemoveRange(const std::vector<std::string>& names) {
    for (const std::string& name : names) Remove(name);
}

// An empty gathering is refused, because the completion hangs on the first load and there would be
// none to run it.
AssetLoadHandle AssetNameGathering::LoadAssets(AssetManager& assetManager,
                                               DefaultAsynchronousOperationOf<AssetsByName> callbacks) const {
    if (assetNames.empty()) throw Base::InvalidOperationError("Must have assets in order to load them.");

    // Each load is the parent of the next, so the first one finalises last.
    const auto gathered = std::make_shared<AssetsByName>();
    AssetLoadHandle previous;
    for (const std::string& name : assetNames) {
        LoadOptions options{.parentHandle = previous};
        if (!previous) options.finaliseAction = [gathered, callbacks] { callbacks.OnComplete(*gathered); };
        const auto store = [gathered, name](Engine::Handle<Engine::Object> asset) { gathered->Set(name, asset); };
        previous = assetManager.LoadAsset<Engine::Object>(name, {store, callbacks}, std::move(options));
    }
    return previous;
}

Engine::Handle<AssetCache> AssetCache::Create(const IInitialiser& initialiser) {
    const auto cache = Engine::Asset::Create<AssetCache>();
    cache->assetManager = initialiser.GetManager<AssetManager>();
    return cache;
}

void AssetCache::LoadAssets(AssetNameGathering& assetNames, DefaultAsynchronousOperationOf<AssetsByName> callbacks) {
    assetNames.RemoveRange(assetsByName.GetKeys());
    const auto keep = [cache = Engine::Handle(this), callbacks](const AssetsByName& gathered) {
        // When the cache is gone by now, the caller's completion is dropped as well.
        if (!cache) return;
        for (const auto& [name, asset] : gathered) cache->assetsByName.Add(name, asset);
        // Cleared before the caller is told, so that a load started from the callback keeps its
        // handle.
        cache->loadHandle = nullptr;
        callbacks.OnComplete(gathered);
    };
    loadHandle = assetNames.LoadAssets(*assetManager, {keep, callbacks});
}

void AssetCache::Reset() {
    VantleScriptableObject::Reset();
    if (const auto load = std::exchange(loadHandle, nullptr)) load->Cancel();
    // Cleared after the cancel, which can finalise the chain and so still add assets that had
    // arrived.
    assetsByName.Clear();
}

void AssetCache::Dispose() {
    Reset();
    VantleScriptableObject::Dispose();
}

}  // namespace Quorbit::AssetManagement
