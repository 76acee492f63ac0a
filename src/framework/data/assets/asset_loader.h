#pragma once

#include "framework/data/assets/asset_manager.h"
#include "framework/runtime/managers/managed_object.h"

namespace Quorbit::AssetManagement {

/// One node in a tree of loads. It counts its own load and each child, and finalises when the count reaches 0.
class AssetLoader : public ManagedObject<AssetManager>, public IAssetLoadHandle {
public:
    bool IsFinalised() const final { return referenceCount == 0; }
    bool Cancel() override;
    void OnShutdown() override;

    void SetParent(const AssetLoadHandle& parentHandle);

    struct Actions {
        std::function<void()> cancelledAction;
        std::function<void(const IError&)> failedAction;
        std::function<void(const std::exception_ptr&)> exceptionAction;
    };
    Actions actions;
    std::function<void()> finaliseAction;

protected:
    // Only the first of these has any effect. One whose callback throws leaves the loader unfinished.
    void OnComplete(const std::function<void()>& completionAction);
    void OnFail(const IError& error);
    void OnException(const std::exception_ptr& exception);

private:
    enum class Report { Errors, Nothing };

    bool Finish(const std::function<void()>& deliver, Report report);
    void Finalise();

    std::shared_ptr<AssetLoader> parent;
    int referenceCount = 1;
    bool released = false;
    bool finished = false;
};

/// Loads from the game's own content.
class ResourceAssetLoader final : public AssetLoader {
public:
    void Load(const std::string& assetName, const Base::TypeInfo& type, AssetOperation<Engine::Object> operation);
    void LoadScene(const std::string& sceneName, bool synchronous, SceneOperation operation);
    bool Cancel() override;

private:
    static Engine::Routine AwaitResource(Engine::Handle<ResourceAssetLoader> loader, std::string assetName,
                                         const Base::TypeInfo* type, AssetOperation<Engine::Object> operation);

    std::shared_ptr<IHandle> sceneLoadHandle;
};

/// Loads nothing itself.
class GroupAssetLoader final : public AssetLoader {
public:
    void Start(DefaultAsynchronousOperation operation);

private:
    static Engine::Routine CompleteNextFrame(Engine::Handle<GroupAssetLoader> group,
                                             DefaultAsynchronousOperation operation);
};

/// Loads from an asset bundle.
class BundleAssetLoader final : public AssetLoader {
public:
    void Load(IAssetBundleSource& source, const std::string& assetName, const Base::TypeInfo& type,
              AssetOperation<Engine::Object> operation);
    bool Cancel() override;

private:
    std::shared_ptr<IHandle> handle;
};

}  // namespace Quorbit::AssetManagement
