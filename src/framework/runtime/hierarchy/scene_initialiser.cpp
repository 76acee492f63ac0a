/*
 * Adds an asset phase to the start-up of an initialiser. OnInitialise acquires the managers and
 * gives the scene manager two callbacks, which lead to PrepareLoadAssets and LoadAssets.
 * LoadAssets opens a load and keeps its handle in phaseHandle, which the hooks and listeners
 * receive so that they can start loads of their own under it. AcceptAssetScene stores the asset
 * scene when it arrives, and FinishLoading runs the closing hooks from the load's finalise action.
 */
#include "framework/runtime/hierarchy/scene_initialiser.h"

#include "engine/core/scene.h"
#include "framework/data/assets/asset_manager.h"
#include "framework/runtime/diagnostics/debug_manager.h"
#include "framework/runtime/notifications/notification_manager.h"
#include "framework/runtime/operations/asynchronous_operation.h"
#include "framework/runtime/scenes/scene_manager.h"

namespace Quorbit::Hierarchy {
namespace {

class InitialiserScene final : public IScene {
public:
    explicit InitialiserScene(Engine::Handle<Engine::Scene> scene) { Bind(scene); }

    void Unload(bool) override { throw Base::InvalidOperationError("Cannot manually unload an initialiser scene"); }
    void Persist() override { throw Base::NotImplementedError("Persist not implemented on initialiser scene"); }
    void SetActive(bool) override { throw Base::NotImplementedError("Enable not implemented on initialiser scene"); }
};

}  // namespace

void SceneInitialiser::Describe(Base::TypeBuilder<SceneInitialiser>& type) {
    type.Extends<Initialiser>()
        .Field("assetSceneName", &SceneInitialiser::assetSceneName)
        .Field("makeAssetSceneActive", &SceneInitialiser::makeAssetSceneActive);
}

void SceneInitialiser::Awake() {
    Initialiser::Awake();
    // Made here and not in OnInitialise, which StartUp runs later, so that managers can already
    // ask for GetScene while they are being acquired.
    ownScene = std::make_shared<InitialiserScene>(GetGameObject().GetScene());
}

void SceneInitialiser::OnInitialise() {
    Initialiser::OnInitialise();
    sceneManager = AcquireManager<SceneManager>();
    assetManager = AcquireManager<AssetManagement::AssetManager>();
    debugManager = AcquireManager<DebugManager>();

    const Engine::Handle self(this);
    sceneManager->SetPrepareLoadAssetsAction([self](auto done) { self->PrepareLoadAssets(std::move(done)); });
    sceneManager->SetLoadAssetsAction([self](auto done) { self->LoadAssets(std::move(done)); });
}

void SceneInitialiser::OnDeactivate() {
    if (assetScene) GetNotificationManager()->Trigger(NotificationAssetSceneLoaded(assetScene));
    Initialiser::OnDeactivate();
}

void SceneInitialiser::LoadAssets(std::function<void()> completionAction) {
    phaseHandle = StartLoad([self = Engine::Handle(this), completionAction = std::move(completionAction)] {
        completionAction();
        // The handle is tested only now, so the scene manager's completion runs even when the
        // initialiser is gone, and may itself be what destroys it.
        if (self) self->FinishLoading();
    });
    RunReported([this] { OnLoadSceneAssets(phaseHandle); });
    GetNotificationManager()->Trigger(NotificationLoadSceneAssets(phaseHandle));
}

AssetLoadHandle SceneInitialiser::StartLoad(std::function<void()> finaliseAction) {
    const AssetManagement::LoadOptions options{.finaliseAction = std::move(finaliseAction)};
    // Without an asset scene an empty group takes its place, so the managers still get a parent
    // for their loads and the finalise action still ends the phase.
    if (assetSceneName.empty()) return assetManager->CreateAssetLoadGroup({}, options);

    const Engine::Handle self(this);
    const auto report = [self](const std::exception_ptr& error) { self->InitialisationException(error, false); };
    const auto operation = SceneOperation([self](const auto& scene) {
                               self->AcceptAssetScene(scene);
                           }).WhenFailed([report](const IError& error) {
                                 report(error.ToException());
                             }).WhenException(report);
    return assetManager->LoadAssetScene(assetSceneName, operation, false, options);
}

void SceneInitialiser::AcceptAssetScene(const std::shared_ptr<IScene>& scene) {
    assetScene = scene;
    RunReported([this] { OnAssetSceneLoaded(assetScene, phaseHandle); });
    GetNotificationManager()->Trigger(NotificationAssetSceneLoaded(assetScene));
}

void SceneInitialiser::FinishLoading() {
    // True when a scene was asked for but none was accepted, in which case no completion hook
    // runs. With an empty name it is false, and OnLoadingComplete runs alone.
    const bool lacksAssetScene = !assetSceneName.empty() && !assetScene;
    if (lacksAssetScene) return;
    RunReported([this] {
        if (assetScene) OnAssetLoadingComplete(assetScene);
        OnLoadingComplete();
    });
}

// BaseManager's hooks are protected and open to this class as a friend. Friendship is not
// inherited, so an override in a derived initialiser must call this version for the managers to be
// told.
void SceneInitialiser::OnLoadSceneAssets(const AssetLoadHandle& parentHandle) {
    for (const auto& manager : GetAcquiredManagers()) manager->OnLoadSceneAssets(parentHandle);
}

void SceneInitialiser::OnAssetSceneLoaded(const std::shared_ptr<IScene>& scene, const AssetLoadHandle& parentHandle) {
    if (makeAssetSceneActive) sceneManager->SetActiveScene(*scene);
    for (const auto& manager : GetAcquiredManagers()) manager->OnAssetSceneLoaded(scene, parentHandle);
}

void SceneInitialiser::OnAssetLoadingComplete(const std::shared_ptr<IScene>& scene) {
    for (const auto& manager : GetAcquiredManagers()) manager->OnAssetLoadingComplete(scene);
}

}  // namespace Quorbit::Hierarchy
