#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/ordered_set.h"
#include "framework/data/balance/meta_data_storage_idle.h"
#include "template/economy/balance_rows.h"
#include "template/economy/deferred_change.h"
#include "template/economy/iap_enums.h"
#include "template/economy/idle_areas.h"
#include "template/economy/idle_currencies.h"
#include "template/economy/idle_income.h"
#include "template/economy/idle_keys.h"
#include "template/economy/idle_modifiers.h"
#include "template/economy/idle_offline.h"
#include "template/economy/idle_presenter.h"
#include "template/economy/idle_prompts.h"
#include "template/economy/idle_purchases.h"
#include "template/economy/idle_rewards.h"
#include "template/economy/idle_screen.h"
#include "template/economy/idle_settings.h"
#include "template/economy/idle_special_offers.h"
#include "template/economy/idle_upgrades.h"
#include "template/economy/wallet.h"
#include "template/experiments/experiment_mode.h"
#include "template/game_managers/basic_template_game_manager.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Game {
class AchievementManager;
class AdsController;
class BuildingsController;
class DragCameraController;
class IdleController;
}  // namespace Game

namespace Template {

class IapPanel;
class MainMenuPanel;

/// The owner of the idle economy. This header holds its set-up, scene and frame. Each other concern is a class of its
/// own that the manager derives from, so that the concern's operations are the manager's while its state stays
/// private to it; a section reaches the rest only through the manager's public operations. BasicTemplateGameManager
/// stays the first base, so that the manager's address is that of its engine object. Whatever is saved is written
/// through to the save store as it changes.
class IdleTemplateGameManager : public BasicTemplateGameManager,
                                public IdlePrompts,
                                public IdleScreen,
                                public IdleCurrencies,
                                public IdleOffline,
                                public IdleSettings,
                                public IdleRewards,
                                public IdleKeys,
                                public IdleUpgrades,
                                public IdleModifiers,
                                public IdleSpecialOffers,
                                public IdlePurchases,
                                public IdleAreas,
                                public IdleIncome {
public:
    using CurrencyAwardEffect = Template::CurrencyAwardEffect;
    using DeferredChange = Template::DeferredChange;
    using DeferredCurrencyChange = Template::DeferredCurrencyChange;
    using DeferredHardCurrencyChange = Template::DeferredHardCurrencyChange;
    using DeferredTokensChange = Template::DeferredTokensChange;
    using IapPanel = Template::IapPanel;
    using MainMenuPanel = Template::MainMenuPanel;
    using DisplayArea = Template::DisplayArea;
    using IapPanelSection = Template::IapPanelSection;
    using IapPanelMode = Template::IapPanelMode;
    using AreaRow = Game::MetaDataStorageIdleAreasList;
    using AreaUpgradeRow = Game::MetaDataStorageIdleAreaUpgrades;

    template <class Row>
    using Rows = Template::Rows<Row>;

    static void Describe(Base::TypeBuilder<IdleTemplateGameManager>& type);

    // ---- Set-up, scene and frame (idle_template_game_manager.cpp) ---------------------------------------------------

    Engine::Handle<IdleTemplateInitialiser> GetIdleInitialiser() const;
    Engine::Handle<Quorbit::DataManagement::DataStorage> GetBalanceSheet() const override;
    std::optional<Game::ExperimentMode> GetExperimentMode() const;
    const MetaDataStorageIdleGlobals& GetGlobals() const;
    const MetaDataStorageIdleGameGlobals& GetGameGlobals() const;
    const Rows<MetaDataStorageIdleAchievement>& GetAchievementList() const;
    /// The rows of the balance sheet, fetched on first use.
    const BalanceRows& GetBalanceRows() const { return balanceRows; }

    bool GetSetupSceneComplete() const { return setupSceneComplete; }
    void SetSetupSceneComplete(bool value) { setupSceneComplete = value; }
    Engine::Handle<Game::AchievementManager> GetAchievementManager() const { return achievementManager; }
    void SetAchievementManager(Engine::Handle<Game::AchievementManager> value) { achievementManager = value; }
    Engine::Handle<Game::BuildingsController> GetBuildingsController() const { return buildingsController; }
    void SetBuildingsController(Engine::Handle<Game::BuildingsController> value) { buildingsController = value; }
    Engine::Handle<Game::DragCameraController> GetCameraController() const { return cameraController; }
    void SetCameraController(Engine::Handle<Game::DragCameraController> value) { cameraController = value; }
    Engine::Handle<Game::AdsController> GetAdsController() const { return adsController; }
    void SetAdsController(Engine::Handle<Game::AdsController> value) { adsController = value; }
    Engine::Handle<Engine::Camera> GetMainCam() const { return mainCam; }
    void SetMainCam(Engine::Handle<Engine::Camera> value) { mainCam = value; }
    /// Null until the main menu has loaded, and in a game without the screens.
    std::shared_ptr<MainMenuPanel> GetMainMenuPanel() const { return presenter->GetMainMenuPanel(); }
    /// What the manager shows through: the screens' when the run provides an IdlePresenterMaker, else one that
    /// shows nothing. Its store is there only when the game supports purchases.
    IdlePresenter& GetIdlePresenter() const { return *presenter; }
    void LoadMainMenu(const AssetLoadHandle& parentHandle);

    /// For games with a scene for each world, named IdleGame_01 and so on.
    void LoadSplitScene(int world, const AssetLoadHandle& parentHandle,
                        std::function<void(const std::shared_ptr<IScene>&)> onComplete);
    void SwitchScene(int world);

    // ---- Save keys: the manager's own part (the rest is IdleKeys) ---------------------------------------------------

    /// What the economy's save keys begin with.
    static constexpr std::string_view GameManagerKey = "IdleGameManager";
    std::string GetGameManagerKey() const override { return std::string(GameManagerKey); }

    // ---- Feature switches and settings (idle_settings.cpp) ----------------------------------------------------------

    bool GetSoundEnabled() const override;
    void SetSoundEnabled(bool value) override;
    std::string GetDebugInfoText() const override;

    // ---- Rewarded videos, campaign and spins (idle_rewards.cpp) -----------------------------------------------------

    /// In no-adverts mode every placement is open, and a video counts as watched on the next frame.
    bool CanShowVideoReward(const std::string& placement) const override;
    bool ShowVideoReward(AdvertServedReason reason, Action onComplete, Action onCancelled, FailedAction onFailed,
                         const std::string& placement) override;
    bool AllowRequestAdvert(AdType adType) const override;

protected:
    IdleTemplateGameManager() = default;

    void OnInitialise() override;
    void OnLoadSceneAssets(const AssetLoadHandle& parentHandle) override;
    void SetupScene(const std::shared_ptr<IScene>& scene) override;
    /// In idle_offline.cpp.
    void SetupNotifications() override;
    UpdateState OnUpdate() override;
    /// Pausing saves the buildings and records the time away; coming back pays for it (idle_offline.cpp).
    void OnPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnShutdown() override;

    virtual void SetupSplitScene(const std::string& name, const std::shared_ptr<IScene>& scene);
    virtual void ShutdownSplitScene();
    virtual void RestartSplitScene();

    // Rewarded videos
    float GetMaximumAdvertWaitTime() const override { return 1; }
    void OnAdvertManagerAdvertAvailable(AdType adType, bool available) override;

private:
    /// What all worlds share, such as hard currency, is kept with the first.
    static constexpr int SharedWorld = Wallet::SharedWorld;

    /// The rows of the balance sheet, fetched on first use.
    BalanceRows balanceRows{[this] { return GetBalanceSheet(); }};

    // Set-up, scene and frame
    void SetupData();
    void FindSceneControllers(const IScene& scene);
    void SetupIdleControllers(const IScene& scene);
    void RecordFirstBoot();
    void SaveBuildings();
    Engine::Routine ReplaceSplitScene(int world, Hold busy);

    std::shared_ptr<IdlePresenter> presenter = std::make_shared<IdlePresenter>();
    std::shared_ptr<IScene> splitScene;
    /// Those of a split scene that came before SetupScene, which ends the wait.
    std::optional<Base::OrderedSet<Engine::Handle<Game::IdleController>>> idleControllerSet;
    Engine::Handle<Game::AchievementManager> achievementManager;
    Engine::Handle<Game::BuildingsController> buildingsController;
    Engine::Handle<Game::DragCameraController> cameraController;
    Engine::Handle<Game::AdsController> adsController;
    Engine::Handle<Engine::Camera> mainCam;
    bool setupSceneComplete = false;

    // Rewarded videos, campaign and spins
    /// The base's handler of the same name is its own.
    using IdleRewards::OnVideoRewardAvailabilityChange;
};

}  // namespace Template
