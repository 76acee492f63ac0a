#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/animation/fwd.h"
#include "engine/core/routine.h"
#include "framework/data/balance/idle_store_rows.h"
#include "framework/runtime/fwd.h"
#include "template/economy/deferred_change.h"
#include "template/economy/idle_screen.h"
#include "template/fwd.h"
#include "ui/model/ui_manager_panel.h"

namespace Quorbit::Ui {
class UiDataStorageNodeButton;
class UiDataStorageNodeCell;
class UiDataStorageNodeNumberText;
class UiDataStorageNodeParticlePrefab;
class UiDataStorageNodeText;
class UiDataStorageNodeEnable;
class UiDataStorageNodeProgress;
class UiDataStorageNodeTransform;
}  // namespace Quorbit::Ui

namespace Template {

class MetaDataStorageIdleNonConsumable;
class UiDataStorageNodeSelectorIdleUnlock;
class SaveGame;
class WebView;
class UiDataPanelIdleMainMenu;
class UiDataPanelIdleMainMenuSpin;

/// The heads-up display of the idle game: the currency counters, the buttons, and the HUD's dialogs, one open at a
/// time. Each opener answers whether it opened its dialog, which it does only while no other is open.
///
/// A dialog that must settle something when it goes keeps what it holds, and its subscriptions, in one object that
/// is dropped on the first change of state away from it; its button handlers end with that object.
/// Source files: main_menu_panel.cpp (core), _settings, _offline, _spin, _offers, _effects.
class MainMenuPanel : public Quorbit::Ui::UiManagerPanel {
public:
    using MenuState = IdleScreen::MenuState;
    using Action = std::function<void()>;

    static constexpr float ManagerProgressFillTime = 5.0f;
    /// How far the real absence must pass the longest paid one before enabling notifications is suggested.
    static constexpr double OfflineNotificationSuggestionTime = 3600.0;
    static constexpr const char* MainMenuPanelKey = "MainMenu";
    static constexpr const char* WorldBounceKey = "WorldBounce";
    static constexpr const char* ZoneBounceKey = "ZoneBounce";
    static constexpr const char* UpgradesMenuKey = "Upgrades";
    static constexpr const char* AchievementsMenuKey = "Achievements";
    static constexpr const char* AcceptedReviewKey = "AcceptedReview";
    static constexpr const char* GameManagerMainMenuPanelKeyPrefix = "IdleGameManager_MainMenu";
    static constexpr const char* GameManagerMainMenuPanelWorldBounceKey = "IdleGameManager_MainMenu_WorldBounce";
    static constexpr const char* GameManagerMainMenuPanelZoneBounceKey = "IdleGameManager_MainMenu_ZoneBounce";
    static constexpr const char* GameManagerMainMenuPanelAcceptedReviewKey = "IdleGameManager_MainMenu_AcceptedReview";

    class UIEarnEffect;
    class Button;
    template <class T>
    class ButtonOf;
    class WorldButton;

    MainMenuPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData);
    ~MainMenuPanel() override;

    /// Once, as soon as the panel has loaded.
    void Setup(Engine::Handle<IdleTemplateGameManager> idleGameManager);
    /// Ends the panel's subscriptions to the game manager, then the panel.
    void OnShutdown() override;

    Engine::Handle<UiDataPanelIdleMainMenu> GetPanelData() const { return panelData; }
    Engine::Handle<UiDataPanelIdleMainMenuSpin> GetSpinData() const { return spinData; }
    Engine::Handle<IdleTemplateGameManager> GetGameManager() const { return gameManager; }

    // ---- Menu state (main_menu_panel.cpp) ---------------------------------------------------------------------------

    MenuState GetCurrentMenuState() const;
    /// Always rewrites the selector; raises MenuStateHasChanged only for a new value. Listeners may set it again.
    void SetCurrentMenuState(MenuState state);
    void CloseAll() { SetCurrentMenuState(MenuState::None); }
    /// Only a generic menu.
    void CloseGeneric();

    bool ShowReview();
    bool ShowJoinDiscord();
    bool ShowSurveyDialog();
    bool ShowSpecialEventDialog();
    bool ShowCampaign();
    bool ShowNoAdvertsIAP();
    bool ShowCustomiseIAP();
    bool ShowManagerIap();
    bool ShowDoubleMoneyIAP();
    /// `title` is a localisation key. `onClose` runs when the popup's close button closes it, and not otherwise.
    bool ShowPopup(const std::string& title, Engine::Handle<Engine::GameObject> prefab, Action onClose);
    /// Shows whatever the offline dialog's nodes last held.
    void DebugForceOfflineRewardsDialog();
    /// Opens the wheel, whatever the value.
    void SetDebugSpin(bool);

    /// Raised after the state has changed value.
    Base::Event<> MenuStateHasChanged;

    // ---- Heads-up display (main_menu_panel.cpp) ---------------------------------------------------------------------

    void OnBannerVisible(bool visible);
    void UpdateCurrencyPrefix(int world);
    /// Shows that amount at once.
    void ResetCurrency(double currency);
    void BounceCurrency();
    void BounceHardCurrency();
    void BounceTokens();
    void OnWorldChanged(int previousWorld, int world);
    void OnZoneUnlocked(int) {}
    void OnZoneChanged(int, int) {}
    void OnGameModifierChanged() {}
    void OnTokensChange(double, double) {}
    void SetWorldMapState(bool active);
    void SetPrestigeState(bool active);
    void SetCustomizationState(bool active);
    void StopTournamentTimer();
    void UpdateNotificationsButton();
    /// Slides the changelog button in once no dialog is open.
    void HandleChangelog();
    void ShowPrestige(double, double) {}

    Engine::Handle<TemplateIapManager> GetIapManager() const;
    Engine::Handle<Quorbit::SaveGameManager> GetSaveGameManager() const;
    Engine::Handle<TemplateSaveGameManager> GetTemplateSaveGameManager() const;
    int GetActiveWorld() const;
    int GetActiveZone() const;
    double GetRealEpochSeconds() const;
    Engine::Handle<TemplateAdvertManager> GetAdvertManager() const;
    Engine::Handle<TemplateDataManager> GetDataManager() const;
    Engine::Handle<Quorbit::DebugManager> GetDebugManager() const;

    // ---- Settings, language, save game and survey (_settings) -------------------------------------------------------

    void OpenLanguage() { SetCurrentMenuState(MenuState::Language); }
    /// Without a support page, e-mails the support address, if there is one.
    void OpenSupport();
    void SendSupportEmail(const std::string& address);
    /// Opens the Discord page and closes the dialog.
    void OpenDiscord();
    void OpenFacebook() { CloseAll(); }
    void OpenTwitter() { CloseAll(); }
    void OpenInstagram() { CloseAll(); }
    void ShowGdpr();
    void RestorePurchases();
    bool GetAcceptedReview() const;
    void SetAcceptedReview(bool value);

    // ---- Offline rewards, manager and worlds (_offline) -------------------------------------------------------------

    /// The seconds paid, the reward to release, the seconds away and the most that is paid.
    void OnOnline(int duration, std::shared_ptr<DeferredCurrencyChange> reward, int realDuration, int maximumDuration);
    void ShowManager();
    void SetupManagerValues();
    /// Fills the manager gauge from one fraction towards the other, five seconds for the whole of it.
    void UpdateManagerProgress(float minimum, float maximum);
    std::string GetWorldLocalisationKey(int world) const;
    std::string GetZoneLocalisationKey(int zone) const;
    void UpdateNextWorld(int level);
    bool GetCancelWorldsButtonBounce() const;
    void SetCancelWorldsButtonBounce(bool value);
    bool GetCancelZonesButtonBounce() const;
    void SetCancelZonesButtonBounce(bool value);

    // ---- Spin wheel (_spin) -----------------------------------------------------------------------------------------

    /// What a segment shows that it wins, before any multiplier. Throws NotImplementedError for an unknown type.
    double GetSpinReward(const MetaDataStorageIdleSpin& row) const;
    /// The power-up that a segment of that type starts. Throws NotImplementedError for a type that starts none.
    static MetaDataStorageIdleRewardedVideo::Type GetSpinPowerUp(MetaDataStorageIdleSpin::Type type);
    /// The first segment whose weight is above what is left of `draw`, which is below the weights' sum.
    static int ChooseSpinSegment(const std::vector<int>& probabilities, int draw);
    /// Degrees for the wheel to turn back so that segment `chosen` of `count` comes to rest under the pointer.
    static float GetSpinTargetAngle(int chosen, int count, float jitter);

    // ---- Offers and purchases (_offers) -----------------------------------------------------------------------------

    void OnSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer);
    void OnSpecialOfferExperimentChanged(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer);
    /// Offers a non-consumable purchase on the HUD, once in the panel's life.
    void LoadNonConsumable(Engine::Handle<MetaDataStorageIdleNonConsumable> nonConsumable);
    void SetupNoAdvertsValues();
    void SetupCustomiseValues();
    void SetupDoubleMoneyValues();
    void OnManagerPurchased();
    void OnNoAdvertsPurchased();
    void OnCustomisePurchased();
    void OnDoubleMoneyPurchased();
    /// Refreshes the campaign's count and buttons, and its gauge after that many seconds.
    void UpdateCampaign(float progressDelay);

    // ---- Earn effects (_effects) ------------------------------------------------------------------------------------

    /// The count, the value of one product and whatever made them.
    void OnProcessProduct(int count, double value, Engine::Handle<Engine::Object> referenceObject);
    /// False, with the zero vector, for anything but a scene object or a component.
    static bool GetReferenceObjectPosition(Engine::Handle<Engine::Object> referenceObject, Base::Vec3& position);
    void TriggerEarnEffect(double amount, Base::Vec3 worldPosition, Engine::Handle<Engine::Animator> bounceAnimator);
    /// One screen-space effect every 0.2 s.
    virtual void OnShowUIEarnSoftCurrencyEffect(int coinsAmount, Base::Vec3 position);
    virtual void OnShowUIEarnHardCurrencyEffect(int gemsAmount, Base::Vec3 position);
    const std::vector<std::shared_ptr<UIEarnEffect>>& GetEarnSoftCurrencyUiEffectList() const {
        return earnSoftCurrencyUiEffectList;
    }
    const std::vector<std::shared_ptr<UIEarnEffect>>& GetEarnHardCurrencyUiEffectList() const {
        return earnHardCurrencyUiEffectList;
    }
    /// Nothing fills it in this game.
    const std::vector<std::shared_ptr<WorldButton>>& GetWorldButtonList() const { return worldButtonList; }

private:
    struct SpinWheel;
    struct Dialog;

    using ButtonNode = Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton>;

    /// For callbacks that may come after the panel has shut down, such as an advert's or a purchase's: they then do
    /// nothing.
    template <class... Args, class Callback>
    std::function<void(Args...)> WhileUp(Callback action) {
        return [weak = std::weak_ptr<MainMenuPanel>(SharedFrom(this)), action = std::move(action)](Args... args) {
            const auto self = weak.lock();
            if (self && !self->shutDown) action(std::forward<Args>(args)...);
        };
    }
    /// A dialog's state, closed at the latest when the panel shuts down.
    std::shared_ptr<Dialog> MakeDialog();
    /// A handler that stays for the panel's life.
    void OnPress(const ButtonNode& button, std::function<void()> handler);
    /// A handler that ends with the connection.
    [[nodiscard]] static Base::Connection ConnectPress(const ButtonNode& button, std::function<void()> handler);
    /// Runs `action` at the next change of state, once, unless `keep` answers true for the new state.
    void AtNextStateChange(std::shared_ptr<Dialog> dialog, std::function<void()> action,
                           std::function<bool(MenuState)> keep = {});
    bool IsTemplateSaveBoolean(const char* key) const;
    void SetTemplateSaveBoolean(const char* key, bool value);

    void SetupSettings();
    void SetupReview();
    void SetupLanguage();
    void SetupSaveGame();
    void SetupSurvey();
    void OpenSurvey();
    void OnSurveyRewardHasCompleted(std::shared_ptr<DeferredHardCurrencyChange> reward);
    void SetupSpin();
    void OnSaveGameLoaded(std::shared_ptr<SaveGame> game);
    bool TryOpenLoadGame(const std::shared_ptr<SaveGame>& game);

    void ShowOfflineRewards2(std::shared_ptr<DeferredCurrencyChange> finalReward);
    void RefreshSpinButtons();
    void OpenWheel();
    void PressSpin();
    void StartSpin();
    static Engine::Routine Spin(std::shared_ptr<MainMenuPanel> panel, Engine::Handle<MetaDataStorageIdleSpin> row,
                                int chosen, int count);
    void ShowSpinResult(Engine::Handle<MetaDataStorageIdleSpin> row);
    void MultiplySpinReward();
    void ApplySpinReward(std::function<void()> followUp);
    void OpenSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer);
    /// Succeeds only when the store reports the product bought before `finished`.
    void BuyWithListener(const std::string& iap, bool acceptConsumable, std::function<void(Action)> purchase,
                         Action showError);
    void OpenNonConsumable(Engine::Handle<MetaDataStorageIdleNonConsumable> row);
    static Engine::Routine FillManagerProgress(Engine::Handle<Quorbit::Ui::UiDataStorageNodeProgress> progress,
                                               Engine::Handle<Quorbit::Ui::UiManager> manager, float minimum,
                                               float maximum);
    /// Once, at the menu-state selector's next report that a state's appearance has ended.
    void AtNextStateComplete(std::function<void()> action);
    void ShowUIEarnEffect(bool hardCurrency, Base::Vec3 position);

    Engine::Handle<UiDataPanelIdleMainMenu> panelData;
    Engine::Handle<UiDataPanelIdleMainMenuSpin> spinData;
    Engine::Handle<IdleTemplateGameManager> gameManager;
    std::vector<Engine::Handle<MetaDataStorageIdleNonConsumable>> loadedNonConsumables;
    std::vector<std::shared_ptr<UIEarnEffect>> earnSoftCurrencyUiEffectList;
    std::vector<std::shared_ptr<UIEarnEffect>> earnHardCurrencyUiEffectList;
    std::vector<std::shared_ptr<WorldButton>> worldButtonList;
    bool displayingOfflineAdvert = false;
    bool shutDown = false;
    Engine::RoutineHandle managerProgressCoroutine;
    std::vector<Base::Connection> connections;
    std::vector<std::weak_ptr<Dialog>> dialogs;
    std::shared_ptr<SpinWheel> spinWheel;
    /// The manager dialog's handlers, while they are attached.
    std::shared_ptr<Dialog> managerDialog;
    /// Offline rewards and the survey's reward, while their dialog is open.
    std::shared_ptr<Dialog> offlineDialog;
    /// The special offer's or a product's buy handler.
    std::shared_ptr<Dialog> purchaseDialog;
    /// The survey button's handler, until the survey is completed.
    Base::Connection surveyOpenConnection;
    /// The open survey page, if any.
    Engine::Handle<WebView> surveyView;
};

/// The first ui panel on or below a root object of the scene, in root order, inactive ones included.
Engine::Handle<Quorbit::Ui::UiPanel> FindUiPanel(const Quorbit::IScene& scene);

/// A coin that rises from a point on the screen and fades over two seconds. It is reused once faded.
class MainMenuPanel::UIEarnEffect : public std::enable_shared_from_this<UIEarnEffect> {
public:
    static constexpr float Duration = 2.0f;

    UIEarnEffect(MainMenuPanel& panel, Engine::Handle<Quorbit::Ui::UiDataStorageNodeTransform> transform,
                 Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> enable, bool hardCurrency);

    void Trigger(Base::Vec3 position);
    void Stop();
    bool IsActive() const { return coroutine.IsRunning(); }
    bool IsHardCurrency() const { return hardCurrency; }
    Engine::Handle<Quorbit::Ui::UiManager> GetManager() const;

private:
    static Engine::Routine Fade(std::shared_ptr<UIEarnEffect> self);

    MainMenuPanel* panel;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeTransform> transform;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> enable;
    Engine::RoutineHandle coroutine;
    bool hardCurrency;
};

/// A handle on one cloned menu-button cell: the nodes in it that were cloned from the panel's menu-button templates.
class MainMenuPanel::Button {
public:
    Button(MainMenuPanel& panel, Engine::Handle<Quorbit::Ui::UiDataStorageNodeCell> cell);
    virtual ~Button() = default;

    /// A localisation key.
    void SetSubtitleString(const std::string& key);
    void ClearSubtitleString();
    void SetCurrentLevel(double level);
    /// An empty name clears the level name rather than showing an empty key.
    void SetCurrentLevelName(const std::string& name);
    void SetUpgradeCost(double cost);
    /// At the maximum, the cost's widget keeps its designed text.
    void SetMaximum(bool maximum);
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    int GetActiveWorld() const { return panel->GetActiveWorld(); }
    int GetActiveZone() const { return panel->GetActiveZone(); }
    Engine::Handle<IdleTemplateGameManager> GetGameManager() const { return panel->GetGameManager(); }

    MainMenuPanel* const panel;
    const Engine::Handle<Quorbit::Ui::UiDataStorageNodeCell> cell;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> uiButton;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> title;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> subtitle;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberText> level;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> levelName;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberText> cost;
    /// Not looked up in the cell: whoever makes world buttons sets these two.
    Engine::Handle<UiDataStorageNodeSelectorIdleUnlock> selector;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberText> unlockLevel;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> enable;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeParticlePrefab> pressEffect;

private:
    Base::Connection pressEffectConnection;
};

/// A menu button that stands for something.
template <class T>
class MainMenuPanel::ButtonOf : public Button {
public:
    ButtonOf(MainMenuPanel& owner, T value, Engine::Handle<Quorbit::Ui::UiDataStorageNodeCell> buttonCell)
        : Button(owner, buttonCell), upgrade(std::move(value)) {}

    T upgrade;
};

/// The button of a world, which takes the player there once the world is unlocked.
class MainMenuPanel::WorldButton : public ButtonOf<int> {
public:
    WorldButton(MainMenuPanel& owner, int world, Engine::Handle<Quorbit::Ui::UiDataStorageNodeCell> buttonCell)
        : ButtonOf(owner, world, buttonCell) {}

    int GetWorld() const { return upgrade; }
    /// Shows the world locked or unlocked; answers whether it can be pressed.
    bool Update();
};

}  // namespace Template
