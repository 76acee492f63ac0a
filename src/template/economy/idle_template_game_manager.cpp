/*
 * Takes the idle game's manager through its life: initialising data and subscriptions, loading
 * assets, wiring up the scene, updating each frame and saving buildings on the way out. Balance
 * data comes through the initialiser's sheet, and menus and achievements go through a presenter
 * obtained from a service. Worlds live in separately loaded split scenes whose controllers may
 * arrive before or after the main scene is set up, and an optional set decides whether they wait
 * or are set up at once. Switching worlds resets the controllers, swaps the scene and restarts
 * them under a busy hold.
 */
#include "template/economy/idle_template_game_manager.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/machine/clock.h"
#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/render/camera.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_controller.h"
#include "template/economy/idle_world.h"
#include "template/initialisers/idle_template_initialiser.h"
#include "template/monetisation/power_ups/ads_controller.h"
#include "template/ui/template_ui_manager.h"

namespace Template {
namespace {

constexpr const char* SoftCurrencyTextTag = "SoftCurrencyText";

/// Every controller on the object or below it, switched off or not, in hierarchy order.
std::vector<Engine::Handle<Game::IdleController>> GetIdleControllers(const Engine::GameObject& root) {
    return root.GetComponentsInChildren<Game::IdleController>(Engine::Inactive::Include);
}

}  // namespace

void IdleTemplateGameManager::Describe(Base::TypeBuilder<IdleTemplateGameManager>& type) {
    using Self = IdleTemplateGameManager;
    type.Extends<BasicTemplateGameManager>()
        .Method("SetDebugMoney", &Self::SetDebugMoney)
        .Method("SetDebugHardMoney", &Self::SetDebugHardMoney)
        .Method("SetDebugRemoveMinimumOfflineTime", &Self::SetDebugRemoveMinimumOfflineTime)
        .Method("SetDebugRestoreMinimumOfflineTime", &Self::SetDebugRestoreMinimumOfflineTime);
}

Engine::Handle<IdleTemplateInitialiser> IdleTemplateGameManager::GetIdleInitialiser() const {
    return GetInitialiser().Cast<IdleTemplateInitialiser>();
}

Engine::Handle<Quorbit::DataManagement::DataStorage> IdleTemplateGameManager::GetBalanceSheet() const {
    // The initialiser is dereferenced unchecked, so the balance sheet can be read only while the
    // manager runs under an IdleTemplateInitialiser.
    return GetIdleInitialiser()->GetMetaDataStorage();
}

std::optional<Game::ExperimentMode> IdleTemplateGameManager::GetExperimentMode() const {
    return GetIdleInitialiser()->GetCurrentExperiment().GetMode();
}

const MetaDataStorageIdleGlobals& IdleTemplateGameManager::GetGlobals() const {
    return balanceRows.GetGlobals();
}

const MetaDataStorageIdleGameGlobals& IdleTemplateGameManager::GetGameGlobals() const {
    // Fetched from the sheet at each call and dereferenced unchecked, so the sheet must hold this
    // row.
    return *GetBalanceSheet()->GetSingleDataStorage<MetaDataStorageIdleGameGlobals>();
}

auto IdleTemplateGameManager::GetAchievementList() const -> const Rows<MetaDataStorageIdleAchievement>& {
    return balanceRows.GetAchievements();
}

// Lifecycle

void IdleTemplateGameManager::OnInitialise() {
    BasicTemplateGameManager::OnInitialise();
    // The presenter is replaced only if a maker is registered as a service. It is used without a
    // test further down and in later stages, so one must be in place by then.
    if (const auto* maker = Engine::FindService<IdlePresenterMaker>()) presenter = maker->make();
    SetupData();

    // A stored "off" takes effect at once.
    SetSoundEnabled(GetSoundEnabled());
    SetHapticEnabled(GetHapticEnabled());
    // Stores the defaults of the first run.
    SetFirstLaunchDay(GetFirstLaunchDay());
    // Pins the moment from which the first offer's delay counts. The getter falls back to the
    // current time, so with nothing stored the elapsed time would read 0 at every check and the
    // offer would never start.
    SetSpecialOfferEndTime(GetSpecialOfferEndTime());
    InitialiseRateApp();

    // OnShutdown removes the subscriptions made here, so one added to this block needs its
    // counterpart there.
    VideoRewardAvailabilityHasChanged.Add(this, &IdleTemplateGameManager::OnVideoRewardAvailabilityChange);
    GetIapManager()->OnConsumablePurchased.Add(this, &IdleTemplateGameManager::OnConsumablePurchased);
    GetIapManager()->OnNonConsumablePurchased.Add(this, &IdleTemplateGameManager::OnNonConsumablePurchased);
    CurrencyHasChanged.Add(this, &IdleTemplateGameManager::OnCurrencyChangedReview);
    // Lets a granted offer come back to the manager, which ends it and unlocks its area.
    SpecialOfferHasBeenPurchased.Add(this, &IdleTemplateGameManager::OnSpecialOfferPurchased);

    SetupEarningsAverage();
    InitialiseIapExperiments();
    // So that achievements are registered before this manager.
    achievementManager = presenter->AcquireAchievementManager(*GetInitialiser());
}

/// A second row for an area in either area sheet throws ArgumentError.
void IdleTemplateGameManager::SetupData() {
    ClearAreaUpgrades();
    SetupProductLevelData();
    SetupGateModifiers();
    SetupAreas();
    SetupRewardedVideoData();
}

void IdleTemplateGameManager::OnLoadSceneAssets(const AssetLoadHandle& parentHandle) {
    BasicTemplateGameManager::OnLoadSceneAssets(parentHandle);
    LoadMainMenu(parentHandle);
    if (SupportsIaps()) LoadIap(parentHandle);
    // Opens the waiting set. While it exists, SetupSplitScene queues the controllers it finds
    // instead of setting them up, because the main scene is not ready for them yet.
    idleControllerSet.emplace();
}

void IdleTemplateGameManager::LoadMainMenu(const AssetLoadHandle& parentHandle) {
    presenter->LoadMainMenu(Engine::Handle<IdleTemplateGameManager>(this), parentHandle);
}

void IdleTemplateGameManager::SetupScene(const std::shared_ptr<IScene>& scene) {
    Quorbit::Initialiser& initialiser = *GetInitialiser();
    // A marker is set ahead of the work it covers, so if setup stops partway the last one shows
    // how far it got.
    const auto mark = [&initialiser](std::string marker) { initialiser.SetInitialisationMarker(std::move(marker)); };

    BasicTemplateGameManager::SetupScene(scene);
    ResetCurrencyDisplays();

    mark("RootGameObjectList");
    // Comes before any idle controller is set up, since their Setup receives this manager and may
    // ask it for the camera, buildings or ads controller.
    FindSceneControllers(*scene);
    AssignInputEnabled(true);
    mainCam = Engine::Camera::GetMain();
    if (IsFirstBoot()) RecordFirstBoot();

    mark("AdsController.Setup");
    mark("BuffUiController.Setup");
    mark("RootGameObjectList:idleController.Setup");
    SetupIdleControllers(*scene);

    mark("idleControllerSet:idleController.Setup");
    // Controllers of a split scene that loads from now on are set up at once.
    if (const auto waiting = std::exchange(idleControllerSet, std::nullopt)) {
        // The set was moved out and the member emptied before this loop, so a split scene that
        // arrives during a Setup call cannot add to the range being walked.
        for (const auto& controller : *waiting) {
            // A queued handle may have become null by now and is skipped.
            if (controller) controller->Setup(*this);
        }
    }

    mark("HardCurrencyItemHasChangedLevel");
    HardCurrencyItemHasChangedLevel.Add(this, &IdleTemplateGameManager::UpdateWalkSpeed);
    mark("RegisterForUpdate");
    // Left until the controllers are set up, so the offer schedule and the earnings average do not
    // run against a half-built scene.
    RegisterForUpdate(UpdateType::Update);
    mark("ApplyDeferredCurrencies");
    ApplyDeferredCurrencies();
    mark("Online");
    // The second half of a pair: the achievement manager was acquired in OnInitialise, but is
    // initialised only now that the scene's controllers exist.
    presenter->InitialiseAchievements(achievementManager, Engine::Handle<IdleTemplateGameManager>(this));
    Online();

    FindCollectBursts();
    const auto softCurrencyText = Engine::GetScenes().FindWithTag(SoftCurrencyTextTag);
    // A scene without the tagged text passes a null animator rather than failing.
    SetSoftBounceAnimator(softCurrencyText ? softCurrencyText->GetComponent<Engine::Animator>() : nullptr);
    // Set last, so true means that every step above has run.
    setupSceneComplete = true;
}

/// The first of each in root order.
void IdleTemplateGameManager::FindSceneControllers(const IScene& scene) {
    for (const auto& root : scene.GetRootGameObjectList()) {
        // A controller that is already known is kept, so the first root that has one wins and
        // later roots are not searched for it.
        if (!buildingsController) buildingsController = IdleWorld::Get().FindBuildingsController(*root, false);
        if (!cameraController) cameraController = IdleWorld::Get().FindCamera(*root);
        // Looks only on the root object itself, not below it, so the ads controller has to sit on
        // a root.
        if (!adsController) adsController = root->GetComponent<Game::AdsController>();
    }
}

void IdleTemplateGameManager::SetupIdleControllers(const IScene& scene) {
    for (const auto& root : scene.GetRootGameObjectList()) {
        // Inactive objects are included, so a controller that is switched on later has already
        // been set up.
        for (const auto& controller : GetIdleControllers(*root)) controller->Setup(*this);
    }
}

void IdleTemplateGameManager::RecordFirstBoot() {
    // Read once, so the saved date and the analytics event cannot fall on different days around
    // midnight.
    const Base::DateTime now = Engine::Service<Engine::Clock>().GetLocalNow();
    SetFirstBootDate(now);
    GetTemplateInitialiser()->GetAnalyticsManager()->LogDesignEvent({"First Play", now.Format("yyyy_MM_dd")});
}

auto IdleTemplateGameManager::OnUpdate() -> UpdateState {
    // Cheap when idle: it returns at once if there are no offers or the store is not ready.
    CheckSpecialOffer();
    UpdateEarningsAverage();
    return UpdateState::Updating;
}

void IdleTemplateGameManager::SaveBuildings() {
    // There is nothing to save if no scene with buildings has been set up, as when the game closes
    // early.
    if (buildingsController) IdleWorld::Get().SaveState(*buildingsController);
}

void IdleTemplateGameManager::OnApplicationQuit() {
    BasicTemplateGameManager::OnApplicationQuit();
    SaveBuildings();
}

void IdleTemplateGameManager::OnShutdown() {
    // Saved while the base manager is still running, since its own shutdown comes last.
    SaveBuildings();
    CurrencyHasChanged.Remove(this, &IdleTemplateGameManager::OnCurrencyChangedReview);
    // Tested here, so a shutdown without a purchase manager still gets through the remaining
    // steps.
    if (const auto purchases = GetIapManager()) {
        purchases->OnConsumablePurchased.Remove(this, &IdleTemplateGameManager::OnConsumablePurchased);
        purchases->OnNonConsumablePurchased.Remove(this, &IdleTemplateGameManager::OnNonConsumablePurchased);
        purchases->ExperimentHasChanged.Remove(this, &IdleTemplateGameManager::OnIapExperimentChanged);
    }
    VideoRewardAvailabilityHasChanged.Remove(this, &IdleTemplateGameManager::OnVideoRewardAvailabilityChange);
    SpecialOfferHasBeenPurchased.Remove(this, &IdleTemplateGameManager::OnSpecialOfferPurchased);
    // The sound setting is this manager's: the next one hears the listener at the player's volume.
    ReleaseSoundMute();
    BasicTemplateGameManager::OnShutdown();
}

// Split world scenes

void IdleTemplateGameManager::LoadSplitScene(int world, const AssetLoadHandle& parentHandle,
                                             std::function<void(const std::shared_ptr<IScene>&)> onComplete) {
    // Worlds count from 0 but scene names from 1, padded to two digits: world 0 loads IdleGame_01
    // and world 11 loads IdleGame_12.
    const std::string name = fmt::format("IdleGame_{:02}", world + 1);
    const auto onLoaded = [self = Engine::Handle<IdleTemplateGameManager>(this), name,
                           onComplete](const std::shared_ptr<IScene>& scene) {
        // Runs before the caller's callback, so by then the new scene's controllers have been
        // found and either set up or queued.
        self->SetupSplitScene(name, scene);
        // Kept so that the next switch knows which scene to unload.
        self->splitScene = scene;
        if (onComplete) onComplete(scene);
    };
    GetAssetManager()->LoadAssetScene(name, onLoaded, false, {.parentHandle = parentHandle});
}

void IdleTemplateGameManager::SetupSplitScene(const std::string&, const std::shared_ptr<IScene>& scene) {
    // Fetched again because the main camera may differ once this scene has loaded.
    mainCam = Engine::Camera::GetMain();
    for (const auto& root : scene->GetRootGameObjectList()) {
        if (!buildingsController) buildingsController = IdleWorld::Get().FindBuildingsController(*root, true);
        if (!cameraController) cameraController = IdleWorld::Get().FindCamera(*root);
        for (const auto& controller : GetIdleControllers(*root)) {
            // Before the main scene is ready the controllers wait in the set, and SetupScene
            // empties it later. After that the set is gone and each is set up here, so none is
            // missed in either loading order.
            if (idleControllerSet) {
                idleControllerSet->Add(controller);
            } else {
                controller->Setup(*this);
            }
        }
    }
}

void IdleTemplateGameManager::ShutdownSplitScene() {
    // Characters and buildings are dealt with first, then the controllers, all while the old scene
    // is still loaded.
    IdleWorld::Get().ShutdownCharacters();
    if (buildingsController) IdleWorld::Get().ResetAllBuildings(*buildingsController);
    // Searches the loaded scenes rather than just the split one, so controllers in the main scene
    // are reset as well and need the matching Restart.
    for (const auto& controller : Engine::GetScenes().FindComponents<Game::IdleController>(Engine::Inactive::Include))
        controller->Reset();
    if (adsController) adsController->Reset();
}

void IdleTemplateGameManager::RestartSplitScene() {
    // Undoes the Reset of ShutdownSplitScene. It has to wait for the new scene, or that scene's
    // controllers would be missed.
    for (const auto& controller : Engine::GetScenes().FindComponents<Game::IdleController>(Engine::Inactive::Include))
        controller->Restart();
}

void IdleTemplateGameManager::SwitchScene(int world) {
    // Taken before anything is torn down, then handed along to the routine and its load callback,
    // so the game stays busy until the new world is running.
    Hold busy = SetBusy(false, "loc_worlds_loading_message");
    ShutdownSplitScene();
    StartRoutine(ReplaceSplitScene(world, std::move(busy)));
}

// Both parameters are taken by value because the routine goes on after SwitchScene has returned,
// when references to its locals would dangle.
Engine::Routine IdleTemplateGameManager::ReplaceSplitScene(int world, Hold busy) {
    // The old scene stays loaded until the next frame, after the resets made by SwitchScene.
    co_await Engine::NextFrame();
    // The member is cleared before the unload, so it does not point to a dying scene while the
    // next one loads. If no split scene was loaded there is nothing to unload.
    if (const auto previous = std::exchange(splitScene, nullptr)) previous->Unload(true);
    // The callback holds its own copy of the busy hold, since the routine ends before the load
    // does. It runs after the scene's setup, so Restart reaches the new controllers, and only then
    // is the hold released.
    LoadSplitScene(world, {}, [self = Engine::Handle<IdleTemplateGameManager>(this), busy](const auto&) {
        if (self) self->RestartSplitScene();
        busy->Dispose();
    });
}

}  // namespace Template
