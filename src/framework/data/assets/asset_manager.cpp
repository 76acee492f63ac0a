/*
 * Turns a request for an asset, a scene or a group into a loader object and returns that loader as
 * the handle. Each request passes through Prepare, which ties the loader to its parent and copies
 * the failure callbacks, before the load starts with the operation itself. An asset comes from the
 * bundle source found at activation when that source is ready and has the name, otherwise from a
 * ResourceAssetLoader.
 */
#include "framework/data/assets/asset_manager.h"

#include "framework/data/assets/asset_loader.h"
#include "framework/runtime/scenes/scene_manager.h"

namespace Quorbit::AssetManagement {
namespace {

// Runs before a loader is created, so a call with an empty name leaves no managed object behind.
void RequireName(const std::string& assetName) {
    if (!assetName.empty()) return;
    throw Base::InvalidOperationError(
        "Cannot pass a null or empty file name to Load/Clone. Use CreateAssetLoadGroup if a handle is required");
}

}  // namespace

void AssetManager::Describe(Base::TypeBuilder<AssetManager>& type) {
    type.Extends<Manager>().Mark(CategoryAttribute(logCategory));
}

void AssetManager::OnInitialise() {
    Manager::OnInitialise();
    sceneManager = GetInitialiser()->GetManager<SceneManager>();
}

void AssetManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // Forgets the previous source first, so one that is no longer among the acquired managers is
    // not asked again. If several managers qualify, the last in the list wins.
    assetBundleManager = nullptr;
    for (const auto& manager : GetInitialiser()->GetAcquiredManagers()) {
        if (const auto source = manager.As<IAssetBundleSource>()) assetBundleManager = source;
    }
}

bool AssetManager::IsAssetBundleAsset(const std::string& assetName) const {
    // The order of the tests matters: the source is asked for a name only once it exists and
    // reports itself ready.
    return assetBundleManager && assetBundleManager->IsReady() && assetBundleManager->ContainsAsset(assetName);
}

template <class Operation>
void AssetManager::Prepare(AssetLoader& loader, const Operation& operation, LoadOptions options) {
    // Must run before the caller moves the operation into the load, because the three callbacks
    // below each capture a copy of it.
    if (options.persistDeactivate) PersistManagedObject(loader);
    loader.SetParent(options.parentHandle);
    loader.finaliseAction = std::move(options.finaliseAction);
    loader.actions = {
        .cancelledAction = [operation] { operation.OnCancel(); },
        .failedAction = [operation](const IError& error) { operation.OnFailed(error); },
        .exceptionAction = [operation](const std::exception_ptr& exception) { operation.OnException(exception); },
    };
}

AssetLoadHandle AssetManager::LoadAsset(const std::string& assetName, const Base::TypeInfo& type,
                                        AssetOperation<Engine::Object> operation, LoadOptions options) {
    RequireName(assetName);
    if (IsAssetBundleAsset(assetName)) {
        const auto loader = CreateManagedObject<BundleAssetLoader>();
        Prepare(*loader, operation, std::move(options));
        loader->Load(*assetBundleManager, assetName, type, std::move(operation));
        return loader;
    }
    const auto loader = CreateManagedObject<ResourceAssetLoader>();
    Prepare(*loader, operation, std::move(options));
    loader->Load(assetName, type, std::move(operation));
    return loader;
}

AssetLoadHandle AssetManager::LoadAssetScene(const std::string& sceneName, SceneOperation operation, bool synchronous,
                                             LoadOptions options) {
    RequireName(sceneName);
    // Thrown before the loader is created, and only for a scene name that the ready bundle source
    // contains.
    if (IsAssetBundleAsset(sceneName)) throw Base::NotImplementedError("Asset bundle loading is not yet implemented");
    const auto loader = CreateManagedObject<ResourceAssetLoader>();
    Prepare(*loader, operation, std::move(options));
    loader->LoadScene(sceneName, synchronous, std::move(operation));
    return loader;
}

AssetLoadHandle AssetManager::CreateAssetLoadGroup(DefaultAsynchronousOperation operation, LoadOptions options) {
    const auto group = CreateManagedObject<GroupAssetLoader>();
    Prepare(*group, operation, std::move(options));
    group->Start(std::move(operation));
    return group;
}

}  // namespace Quorbit::AssetManagement
