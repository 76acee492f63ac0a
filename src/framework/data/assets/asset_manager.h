#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/instantiate.h"
#include "framework/runtime/managers/manager.h"
#include "framework/runtime/operations/asynchronous_operation.h"
#include "framework/runtime/operations/handle.h"

namespace Quorbit {
namespace AssetManagement {

class AssetLoader;
class IAssetBundleSource;

/// The callbacks of a load that gives a T: an asset, a template, or a component of a template's root.
template <class T>
using AssetOperation = DefaultAsynchronousOperationOf<Engine::Handle<T>>;
using SceneOperation = DefaultAsynchronousOperationOf<std::shared_ptr<IScene>>;

/// What any load may be given besides its callbacks: `{.parentHandle = parent}`.
struct LoadOptions {
    /// A load that does not finalise before this one has.
    AssetLoadHandle parentHandle;
    /// Runs once this load and every load under it have ended, however they ended.
    std::function<void()> finaliseAction;
    /// Keeps the load going through a handover to the next main scene.
    bool persistDeactivate = false;
};

/// Loads resources and additive scenes. The handles it gives form a tree, which is how a scene knows that everything
/// asked for during its asset phase has arrived.
class AssetManager : public Manager {
public:
    using IHandle = IAssetLoadHandle;
    static constexpr std::string_view logCategory = "Quorbit.AssetManagement.AssetManager";

    static void Describe(Base::TypeBuilder<AssetManager>& type);

    AssetLoadHandle LoadAsset(const std::string& assetName, const Base::TypeInfo& type,
                              AssetOperation<Engine::Object> operation, LoadOptions options = {});

    template <class T>
    AssetLoadHandle LoadAsset(const std::string& assetName, AssetOperation<T> operation, LoadOptions options = {}) {
        const auto deliver = [operation](Engine::Handle<Engine::Object> asset) {
            operation.OnComplete(asset.Cast<T>());
        };
        return LoadAsset(assetName, Base::TypeOf<T>(), {deliver, operation}, std::move(options));
    }

    /// Hands over a copy of what was loaded.
    template <class T>
    AssetLoadHandle CloneAsset(const std::string& assetName, AssetOperation<T> operation, LoadOptions options = {}) {
        const auto deliver = [operation](Engine::Handle<T> asset) { operation.OnComplete(Engine::Instantiate(asset)); };
        return LoadAsset<T>(assetName, {deliver, operation}, std::move(options));
    }

    AssetLoadHandle LoadAssetScene(const std::string& sceneName, SceneOperation operation, bool synchronous = false,
                                   LoadOptions options = {});

    /// A parent for other loads. It completes by itself a frame later, so start them at once. Cancelling it leaves
    /// them running.
    AssetLoadHandle CreateAssetLoadGroup(DefaultAsynchronousOperation operation = {}, LoadOptions options = {});

    Engine::Handle<SceneManager> GetSceneManager() const { return sceneManager; }

protected:
    void OnInitialise() override;
    void OnActivate(bool firstActivation) override;

private:
    bool IsAssetBundleAsset(const std::string& assetName) const;
    template <class Operation>
    void Prepare(AssetLoader& loader, const Operation& operation, LoadOptions options);

    Engine::Handle<SceneManager> sceneManager;
    Engine::Handle<IAssetBundleSource> assetBundleManager;
};

/// A manager that holds assets outside the game's own content. The asset manager asks it first, when there is one.
class IAssetBundleSource {
public:
    virtual ~IAssetBundleSource() = default;

    virtual bool IsReady() const = 0;
    virtual bool ContainsAsset(const std::string& assetName) const = 0;
    virtual std::shared_ptr<IHandle> LoadAsset(const std::string& assetName, const Base::TypeInfo& type,
                                               AssetOperation<Engine::Object> operation) = 0;
};

}  // namespace AssetManagement

using AssetManagement::AssetManager;
using AssetManagement::AssetOperation;
using AssetManagement::SceneOperation;

}  // namespace Quorbit
