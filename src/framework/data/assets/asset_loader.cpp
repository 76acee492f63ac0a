/*
 * Runs a tree of loads by counting references. The resource, group and bundle loaders start their
 * work and report its outcome through OnComplete, OnFail, OnException or Cancel, which all meet in
 * Finish. The first outcome to be delivered takes away the loader's own count, and each child that
 * finalises takes one from its parent. At 0 a loader runs its finalise action, passes the drop
 * upwards and goes back to the manager.
 */
#include "framework/data/assets/asset_loader.h"

#include "engine/core/resources.h"
#include "framework/runtime/scenes/scene_manager.h"

namespace Quorbit::AssetManagement {

// A null handle means no parent. Every check comes before the count rises, so a refused parent is
// left unchanged.
void AssetLoader::SetParent(const AssetLoadHandle& parentHandle) {
    if (parent) throw Base::InvalidOperationError("Parent has already been set");
    if (!parentHandle) return;
    auto loader = std::dynamic_pointer_cast<AssetLoader>(parentHandle);
    if (!loader) throw Base::InvalidCastError("A parent handle must come from the asset manager");
    if (loader->IsFinalised()) throw Base::InvalidOperationError("Parent has already finalised");
    // A parent with two children stands at 3, and finalises only after its own outcome and both of
    // theirs.
    ++loader->referenceCount;
    parent = std::move(loader);
}

void AssetLoader::OnComplete(const std::function<void()>& completionAction) {
    Finish(completionAction, Report::Errors);
}

void AssetLoader::OnFail(const IError& error) {
    Finish([&] { actions.failedAction(error); }, Report::Errors);
}

// When the callback itself throws, that is rethrown without a report to the initialiser, unlike in
// the other outcomes.
void AssetLoader::OnException(const std::exception_ptr& exception) {
    Finish([&] { actions.exceptionAction(exception); }, Report::Nothing);
}

bool AssetLoader::Cancel() {
    return Finish(actions.cancelledAction, Report::Errors);
}

bool AssetLoader::Finish(const std::function<void()>& deliver, Report report) {
    // Finished already while the callback runs, so that a caller who cancels from inside it is not counted twice.
    if (std::exchange(finished, true)) return false;
    // Holds the loader through the callback and Finalise, either of which may drop the last other
    // reference.
    const auto self = SharedFrom(this);
    try {
        if (deliver) deliver();
    } catch (...) {
        // Nothing has been counted down yet, so a later outcome can still finalise the loader.
        finished = false;
        if (report == Report::Errors && GetManager() && GetInitialiser()) {
            GetInitialiser()->InitialisationException(std::current_exception(), false);
        }
        throw;
    }
    // Must wait until after delivery: Cancel passes `actions.cancelledAction` by reference as
    // `deliver`.
    actions = {};
    Finalise();
    return true;
}

void AssetLoader::Finalise() {
    if (referenceCount == 0) throw Base::InvalidOperationError("Reference count error");
    if (--referenceCount > 0) return;

    // Runs before the parent's count drops, so a child's finalise action comes ahead of its
    // parent's.
    if (const auto action = std::exchange(finaliseAction, nullptr)) action();
    if (const auto above = std::exchange(parent, nullptr)) above->Finalise();
    if (!std::exchange(released, true) && GetManager()) GetManager()->ReleaseManagedObject(*this);
}

// Sets `released` before it cancels, so that Finalise does not hand the loader back to the manager
// in the middle of its shutdown.
void AssetLoader::OnShutdown() {
    if (!std::exchange(released, true)) Cancel();
    ManagedObject::OnShutdown();
}

void ResourceAssetLoader::Load(const std::string& assetName, const Base::TypeInfo& type,
                               AssetOperation<Engine::Object> operation) {
    GetManager()->StartRoutine(AwaitResource(this, assetName, &type, std::move(operation)));
}

// Takes the name and operation by value, since it outlives the call to Load, and tests the
// loader's handle after the wait because the loader may be gone.
Engine::Routine ResourceAssetLoader::AwaitResource(Engine::Handle<ResourceAssetLoader> loader, std::string assetName,
                                                   const Base::TypeInfo* type,
                                                   AssetOperation<Engine::Object> operation) {
    const auto request = Engine::GetResources().LoadAsync(assetName, *type);
    co_await request;
    if (!loader) co_return;

    if (const auto asset = request->GetAsset()) {
        loader->OnComplete([&] { operation.OnComplete(asset); });
    } else {
        loader->OnFail(LogError(AssetManager::logCategory, fmt::format("Failed to load asset: '{}'.", assetName)));
    }
}

void ResourceAssetLoader::LoadScene(const std::string& sceneName, bool synchronous, SceneOperation operation) {
    const auto onEnded = [loader = Engine::Handle(this), sceneName, operation](const std::shared_ptr<IScene>& scene) {
        if (!loader) return;
        if (scene) {
            loader->OnComplete([&] { operation.OnComplete(scene); });
        } else {
            loader->OnFail(LogError(AssetManager::logCategory, fmt::format("Failed to load scene: '{}'.", sceneName)));
        }
    };
    sceneLoadHandle = GetManager()->GetSceneManager()->LoadSceneAdditive(sceneName, synchronous, onEnded);
}

// Only a scene load is stopped at its source. A resource request runs on, and Finish then turns
// its outcome away because the loader has finished.
bool ResourceAssetLoader::Cancel() {
    if (const auto sceneLoad = std::exchange(sceneLoadHandle, nullptr)) sceneLoad->Cancel();
    return AssetLoader::Cancel();
}

void GroupAssetLoader::Start(DefaultAsynchronousOperation operation) {
    GetManager()->StartRoutine(CompleteNextFrame(this, std::move(operation)));
}

// Until the next frame the group holds its own count, which leaves time to attach children;
// SetParent refuses a parent that has finalised.
Engine::Routine GroupAssetLoader::CompleteNextFrame(Engine::Handle<GroupAssetLoader> group,
                                                    DefaultAsynchronousOperation operation) {
    co_await Engine::NextFrame();
    if (group) group->OnComplete([&] { operation.OnComplete(); });
}

void BundleAssetLoader::Load(IAssetBundleSource& source, const std::string& assetName, const Base::TypeInfo& type,
                             AssetOperation<Engine::Object> operation) {
    if (handle) throw Base::InvalidOperationError("Cannot load two assets with the same AssetLoader");

    const Engine::Handle<BundleAssetLoader> loader = this;
    // Each outcome of the bundle's load becomes this loader's own, so that it goes through Finish
    // and is counted once.
    AssetOperation<Engine::Object> forward([loader, operation](Engine::Handle<Engine::Object> asset) {
        if (loader) loader->OnComplete([&] { operation.OnComplete(asset); });
    });
    forward.failedAction.Add([loader](const IError& error) {
        if (loader) loader->OnFail(error);
    });
    forward.exceptionAction.Add([loader](const std::exception_ptr& exception) {
        if (loader) loader->OnException(exception);
    });
    // Follows a cancel that began in the bundle. If it began in this loader, Finish returns false
    // here and the round ends.
    forward.cancelAction.Add([loader] {
        if (loader) loader->Cancel();
    });
    handle = source.LoadAsset(assetName, type, std::move(forward));
}

bool BundleAssetLoader::Cancel() {
    // A local copy, because the loader may be gone once AssetLoader::Cancel returns. The bundle's
    // load is cancelled only if this call was the one that finished the loader.
    const auto bundleLoad = handle;
    return AssetLoader::Cancel() && (!bundleLoad || bundleLoad->Cancel());
}

}  // namespace Quorbit::AssetManagement
