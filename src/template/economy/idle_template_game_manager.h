#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "framework/data/balance/meta_data_storage_idle.h"
#include "framework/utilities/values/moving_average.h"
#include "template/economy/balance_rows.h"
#include "template/economy/deferred_change.h"
#include "template/economy/iap_enums.h"
#include "template/economy/idle_keys.h"
#include "template/economy/idle_modifiers.h"
#include "template/economy/idle_presenter.h"
#include "template/economy/idle_prompts.h"
#include "template/economy/idle_upgrades.h"
#include "template/economy/offers.h"
#include "template/economy/wallet.h"
#include "template/experiments/experiment_mode.h"
#include "template/game_managers/basic_template_game_manager.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace Game {
class AchievementManager;
class AdsController;
class AdsControllerOffer;
class AdPowerUpButton;
class Building;
class BuildingsController;
class Character;
class DragCameraController;
class IdleController;
}  // namespace Game

namespace Template {

class CollectBurst;
class IapPanel;
struct IdleSaveKeys;
class MainMenuPanel;

/// The owner of the idle economy. Each section below names the source file, idle_template_game_manager_*.cpp, that
/// holds it. Whatever is saved is written through to the save store as it changes.
class IdleTemplateGameManager : public BasicTemplateGameManager,
                                public IdlePrompts,
                                public IdleKeys,
                                public IdleUpgrades,
                                public IdleModifiers {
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
    using Rows = std::vector<Engine::Handle<Row>>;

    static void Describe(Base::TypeBuilder<IdleTemplateGameManager>& type);

    // ---- Set-up, scene and frame (idle_template_game_manager.cpp) ---------------------------------------------------

    /// Sale ids.
    static constexpr const char* NoAdsSale = "sale_noads";
    static constexpr const char* ManagerSale = "sale_manager";
    static constexpr const char* DoubleMoneySale = "sale_double";
    static constexpr const char* CustomisationSale = "sale_custom";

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
    /// Null until the main menu has loaded, and in a game without the screens, which define this.
    std::shared_ptr<MainMenuPanel> GetMainMenuPanel() const;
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

    // ---- Wallet (_wallet) -------------------------------------------------------------------------------------------

    /// An upgrade that waits for hard currency to be turned into coins.
    struct StoredUpgrade {
        std::string upgradeId;
        AreaId areaId{};
        double currentDifferenceBetweenCostAndCurrency = 0;
    };

    /// The balances of every world, which the operations below read and change in the current one.
    Wallet& GetWallet() { return wallet; }
    const Wallet& GetWallet() const { return wallet; }
    /// Each world has its own. It never goes below 0.
    double GetCurrency() const;
    void SetCurrency(double value);
    double GetHardCurrency() const;
    void SetHardCurrency(double value);
    double GetTokens() const;
    void SetTokens(double value);
    double GetDeferredCurrency() const;
    void SetDeferredCurrency(double value);
    double GetDeferredHardCurrency() const;
    void SetDeferredHardCurrency(double value);
    double GetDeferredTokens() const;
    void SetDeferredTokens(double value);
    double GetMaximumDailyCurrency() const;
    void SetMaximumDailyCurrency(double value);
    double GetMaximumDailyHardCurrency() const;
    void SetMaximumDailyHardCurrency(double value);
    double GetStartingCurrency(int world) const { return GetWorld(world).initialCurrency; }
    double GetStartingHardCurrency(int world) const { return GetWorld(world).initialHardCurrency; }

    /// Unlike the setters, these also show the change and report it to analytics under an item type and id.
    void ChangeSoftCurrency(double delta, const std::string& type, const std::string& id, CurrencyAwardEffect effect);
    void ChangeHardCurrency(double delta, const std::string& type, const std::string& id, CurrencyAwardEffect effect);
    void ChangeTokens(double delta, const std::string& type, const std::string& id, CurrencyAwardEffect effect);
    /// Shown and reported only: no balance is kept.
    void ChangeProEventTournamentEntries(double delta, const std::string& type, const std::string& id,
                                         CurrencyAwardEffect effect);
    /// A gain with an earn effect that starts at a point in the world.
    void AwardUICurrency(double amount, const std::string& type, const std::string& id, Base::Vec3 position);
    void AwardUIHardCurrency(double amount, const std::string& type, const std::string& id, Base::Vec3 position);
    /// Pays the soft and hard currency that an earlier run granted and the player never collected.
    void ApplyDeferredCurrencies();
    void SetDebugMoney(double value);
    void SetDebugHardMoney(double value);

    void LogCurrencySource(const std::string& type, const std::string& id, double amount);
    void LogCurrencySink(const std::string& type, const std::string& id, double amount);
    void LogHardCurrencySource(const std::string& type, const std::string& id, double amount);
    void LogHardCurrencySink(const std::string& type, const std::string& id, double amount);
    void LogTokensSource(const std::string& type, const std::string& id, double amount);
    void LogTokensSink(const std::string& type, const std::string& id, double amount);

    /// With an empty upgrade id these are about unlocking the area.
    void OpenCoinConversion(AreaId area, const std::string& upgradeId);
    double GetHowMuchCurrencyNeededForUpgrade(AreaId area, const std::string& upgradeId) const;
    void OpenCoinConversionForPros(double delta, const std::string& proId);
    void SetStoredUpgrade(const std::string& upgradeId, AreaId area, double difference);
    const std::optional<StoredUpgrade>& GetStoredUpgrade() const { return upgradeStoredForHardCurrency; }

    /// The old balance and the new.
    Base::Event<double, double> CurrencyHasChanged;
    Base::Event<double, double> HardCurrencyHasChanged;
    Base::Event<double, double> TokensHasChanged;
    Base::Event<> EventEntriesIncremented;
    /// How many particles, and from where in the world.
    Base::Event<int, Base::Vec3> ShowSoftCurrencyUIEarnEffect;
    Base::Event<int, Base::Vec3> ShowHardCurrencyUIEarnEffect;

    // ---- Currency counters (_counters) ------------------------------------------------------------------------------

    /// Moves a counter on towards its balance.
    void OnIncrementSoftCurrency(double increment, bool animate);
    void OnIncrementHardCurrency(double increment, bool animate);
    void OnIncrementRosetteCurrency(double, bool) {}
    void OnIncrementEventEntryCurrency(double increment, bool animate);

    Engine::Handle<Engine::Animator> GetSoftBounceAnimator() const { return softBounceAnimator; }
    void SetSoftBounceAnimator(Engine::Handle<Engine::Animator> value) { softBounceAnimator = value; }
    Engine::Handle<Engine::Animator> GetHardBounceAnimator() const { return hardBounceAnimator; }
    void SetHardBounceAnimator(Engine::Handle<Engine::Animator> value) { hardBounceAnimator = value; }

    // ---- Worlds, zones and areas (_areas) ---------------------------------------------------------------------------

    enum class AreaUnlockState { CanUnlock, PreviousLocked, TooExpensive, LockedForTournament };

    const Rows<MetaDataStorageIdleWorld>& GetWorldList() const;
    int GetWorldCount() const { return static_cast<int>(GetWorldList().size()); }
    /// The first world's row when there is no such world.
    const MetaDataStorageIdleWorld& GetWorld(int world) const;
    /// The current world.
    int GetWorld() const;
    void SetWorld(int world);
    void SelectWorld(int world);
    bool GetWorldUnlocked(int) const { return true; }
    int GetWorldUnlockLevel(int world) const { return GetWorld(world).unlockLevel; }
    const std::string& GetWorldCurrencyPrefix(int world) const { return GetWorld(world).currencyPrefix; }
    const std::string& GetWorldHardCurrencyPrefix(int world) const { return GetWorld(world).hardCurrencyPrefix; }

    const Rows<MetaDataStorageIdleZone>& GetZoneList() const;
    int GetZoneCount() const { return static_cast<int>(GetZoneList().size()); }
    bool HasZones() const { return GetZoneCount() > 1; }
    /// Throws ArgumentOutOfRangeError when there is no such zone.
    const MetaDataStorageIdleZone& GetZone(int zone) const;
    /// Null in a game without zones.
    const MetaDataStorageIdleZone* TryGetZone(int zone) const { return HasZones() ? &GetZone(zone) : nullptr; }
    /// The selected zone, which is not saved.
    int GetZone() const { return selectedZone; }
    void SetZone(int zone) { selectedZone = zone; }
    bool GetZoneUnlocked(int zone) const;
    double GetZoneUnlockCost(int zone) const { return GetZone(zone).cost; }
    int GetZoneUnlockLevel(int zone) const { return GetZone(zone).unlockLevel; }
    bool CanUnlockZone(int zone, bool ignoreCost = false) const;
    void UnlockZone(int zone);
    void SelectZone(int zone);

    static const std::vector<AreaId>& GetAreaList();
    /// None for an area without a row.
    Engine::Handle<AreaRow> GetArea(AreaId area) const;
    Engine::Handle<AreaRow> GetArea(const std::string& areaId) const;
    bool GetAreaUnlocked(AreaId area) const;
    bool GetAreaUnlocked(const std::string& areaId) const;
    double GetAreaUnlockCost(const std::string& areaId) const;
    virtual AreaUnlockState CanUnlockArea(const std::string& areaId, bool ignoreCost = false) const;
    /// False, with nothing paid, for an area that only a special offer opens. Throws InvalidOperationError when it is
    /// already unlocked or costs too much.
    bool UnlockArea(const std::string& areaId);
    /// The same, but a shortfall of soft currency is made up by `hcCost`. No balance is checked.
    bool UnlockAreaWithHardAndSoftCurrency(const std::string& areaId, double hcCost);
    /// Announces an area that a bought offer has opened.
    void UnlockIAPArea(const std::string& areaId);
    void DebugUnlockArea(const std::string& areaId);
    int GetAreaBuildTime(AreaId) const { return 0; }
    int GetAreaBuildRushCost(AreaId) const { return 1; }
    /// Among the unlocked buildings, wrapping round.
    Engine::Handle<Game::Building> GetNextBuilding(Engine::Handle<Game::Building> building) const;
    Engine::Handle<Game::Building> GetPreviousBuilding(Engine::Handle<Game::Building> building) const;

    /// The previous one and the new.
    Base::Event<int, int> WorldHasChanged;
    Base::Event<int, int> ZoneHasChanged;
    Base::Event<int> ZoneHasUnlocked;
    Base::Event<const std::string&> AreaHasUnlocked;

    // ---- Product and income (_income) -------------------------------------------------------------------------------

    /// Pays for `count` products of an area, or of one of its upgrades. `reference` is whatever made them.
    void ProcessProduct(AreaId area, int count, Engine::Handle<Engine::Object> reference, int zone = 0,
                        const std::string& upgradeId = {});
    /// The same in every zone; 0 for an area without a building.
    double GetProductValue(const std::string& areaId, int zone = 0) const;
    double GetProductValueWithoutDaily(const std::string&, int = 0) const { return 0; }

    /// These five throw KeyNotFoundError for an area without a row.
    double GetAreaProductValue(AreaId area, bool useRVBonus = true) const;
    double GetAreaCapacity(AreaId area) const;
    double GetAreaProcessingRate(AreaId area) const;
    double GetAreaInitialFrequency(AreaId area) const;
    int GetAreaQueueSize(AreaId area) const;

    int GetAreaProcessingCapacity(IdleUpgrade, AreaId) const { return 1; }
    int GetAreaProessingCapacityCap(IdleUpgrade upgrade, const std::string& areaId) const;
    float GetCycleTime() const { return GetGlobals().cycleTime; }
    double AdjustOnlineSoftCurrency(double value) const { return value; }
    /// No station limits production, so rate and volume are the largest number there is.
    double GetRate(IdleUpgrade rate, AreaId area, int world = 0, int zone = 0) const;
    double GetVolume(IdleUpgrade rate, AreaId area, IdleUpgrade capacity1, IdleUpgrade capacity2, int world,
                     int zone) const;
    double GetYield(AreaId area, int zone) const;
    double GetYield() const;
    /// The last unlocked one in sheet order, if any.
    Engine::Handle<MetaDataStorageIdleAreasModifier> GetLastArea() const;

    void AccumulateProduct(int count, double amount);
    void LogAccumulatedProduct();
    double GetOfflineEarnings120sMovingAverage() const;
    void SetOfflineEarnings120sMovingAverage(double value);

    /// The count, the value of each, and whatever made them.
    Base::Event<int, double, Engine::Handle<Engine::Object>> ProductHasProcessed;

    // ---- Time away, sessions and days (_offline) --------------------------------------------------------------------

    static constexpr int secondsPerMinute = 60;
    static constexpr int secondsPerHour = 3600;
    static constexpr int secondsPerDay = 86400;
    static constexpr const char* OfflineNotificationChannel = "offline";
    static constexpr const char* TournamentNotificationChannel = "tournament";
    static constexpr const char* SpinNotificationChannel = "spin";
    static constexpr int MinimumOfflineNotificationTime = 0;

    /// Measures the time since the last pause, counts the session and hands out the offline reward.
    void Online();

    /// The wall clock and the steady clock at the last pause, and at the last return.
    double GetOfflineTime() const;
    void SetOfflineTime(double value);
    double GetOfflineUptime() const;
    void SetOfflineUptime(double value);
    double GetOnlineTime() const { return onlineTime; }
    void SetOnlineTime(double value) { onlineTime = value; }
    double GetOnlineUptime() const { return onlineUptime; }
    void SetOnlineUptime(double value) { onlineUptime = value; }
    double GetUptime() const;

    /// Days are counted in UTC from the epoch.
    int GetToday() const { return GetEpochSeconds() / secondsPerDay; }
    int GetFirstLaunchDay() const;
    void SetFirstLaunchDay(int value);
    int GetDaysPlayed() const { return GetToday() - GetFirstLaunchDay(); }
    int GetSessionDay() const;
    void SetSessionDay(int value);
    int GetDailySessionCount() const;
    void SetDailySessionCount(int value);
    double GetDailyLaunchTime() const;
    void SetDailyLaunchTime(double value);
    void LogMaximumCurrency();
    void CheckDailyNotification() {}

    /// A shorter absence is paid without a dialog.
    int GetMinimumOfflineTime() const;
    std::optional<int> GetDebugMinimumOfflineTime() const;
    void SetDebugMinimumOfflineTime(std::optional<int> value);
    /// Pays every absence through the dialog; the value is ignored.
    void SetDebugRemoveMinimumOfflineTime(bool) { SetDebugMinimumOfflineTime(1); }
    void SetDebugRestoreMinimumOfflineTime(bool) { SetDebugMinimumOfflineTime(std::nullopt); }

    double GetOfflineReward(double duration) const;
    double GetMaximumOfflineReward() const { return GetOfflineReward(GetGlobals().maximumOfflineTime); }
    double GetMaximumManagedOfflineReward() const { return GetOfflineReward(GetGlobals().maximumManagedOfflineTime); }
    /// For the time since the last pause; none when that is under a second.
    std::optional<double> GetManagedOfflineReward() const;
    double GetOfflineRewardWithoutDaily(double duration) const;
    virtual std::shared_ptr<DeferredCurrencyChange> UpdateOfflineEarnings(int duration);
    int GetDurationFromCurrencyAmount(double amount) const;
    int ConvertTimeToHardCurrency(int duration) const;

    int GetDebugOffline() const { return GetSecondsAway(onlineTime, onlineUptime); }
    double GetDebugTimeTotal() const { return GetRealEpochSeconds(); }
    double GetDebugTimeOffline() const { return onlineTime - GetOfflineTime(); }
    double GetDebugTimeSinceOffline() const { return GetRealEpochSeconds() - GetOfflineTime(); }
    double GetDebugTimeSinceOnline() const { return GetRealEpochSeconds() - onlineTime; }
    double GetDebugUptimeTotal() const { return GetUptime(); }
    double GetDebugUptimeOffline() const { return onlineUptime - GetOfflineUptime(); }
    double GetDebugUptimeSinceOffline() const { return GetUptime() - GetOfflineUptime(); }
    double GetDebugUptimeSinceOnline() const { return GetUptime() - onlineUptime; }

    /// Such as "1d 1h 1m 1s". A limit of 1 to 3 keeps that many units, from the largest. In _time_text.
    static std::string GetTimerText(int timeRemaining, int unitLimit = 0);
    static void LimitUnits(int unitLimit, bool& showDays, bool& showHours, bool& showMinutes, bool& showSeconds);

    /// The seconds that are paid, the reward for the listener to release, the seconds away, and the most that is paid.
    Base::Event<int, std::shared_ptr<DeferredCurrencyChange>, int, int> OfflineHasEnded;

    // ---- Feature switches and settings (_settings) ------------------------------------------------------------------

    virtual bool SupportsSound() const { return false; }
    virtual bool SupportsManager() const;
    virtual bool SupportsDoubleMoney() const { return false; }
    virtual bool SupportsBanners() const { return false; }
    virtual bool SupportsUnlocks() const { return false; }
    virtual bool SupportsGenericMenu1() const { return true; }
    virtual bool SupportsGenericMenu2() const { return true; }
    virtual bool SupportsGenericMenu3() const { return true; }
    virtual bool SupportsEarnEffect() const { return true; }
    virtual bool UseZonesMenu() const { return true; }
    virtual bool SupportsIaps() const { return false; }
    virtual bool SupportsHardCurrency() const;
    virtual bool SupportsCampaign() const { return false; }
    virtual bool SupportsNoAds() const;
    virtual bool SupportsCustomise() const { return false; }
    virtual bool SupportsSurvey() const;
    virtual bool SupportsSpecialEventDialog() const { return true; }

    bool GetSoundEnabled() const override;
    void SetSoundEnabled(bool value) override;
    virtual bool GetHapticEnabled() const;
    virtual void SetHapticEnabled(bool value);
    /// Ignores a language that the game does not have.
    void SetLanguage(const std::string& languageCode);
    std::string Localise(const std::string& localeID, const std::string& sheet) const;
    void LogDesignAnalytics(float value, const std::vector<std::string>& eventData);

    bool IsFirstBoot() const;
    Base::DateTime GetFirstBootDate() const;
    /// Saves the game.
    void SetFirstBootDate(Base::DateTime value);
    bool IsPrestiging() const;
    void SetIsPrestiging(bool value);
    std::string GetDebugInfoText() const override;

    Base::Event<> LanguageHasChanged;

    // ---- The screen and the camp (_screen) --------------------------------------------------------------------------

    /// Which dialog of the heads-up display is open.
    enum class MenuState {
        None,
        Settings,
        OfflineRewards1,
        OfflineRewards2,
        Worlds,
        Zones,
        Manager,
        Generic1,
        Generic2,
        Discord,
        NoAds,
        Review,
        SpecialOffer,
        NonConsumable,
        DoubleMoney,
        Campaign,
        Popup,
        Language,
        LoadGame,
        SaveGame,
        Spin1,
        Spin2,
        Spin3,
        Prestige,
        Survey,
        Customise,
        SpecialEvent
    };
    friend DESCRIBE_ENUM(MenuState, None, Settings, OfflineRewards1, OfflineRewards2, Worlds, Zones, Manager, Generic1,
                         Generic2, Discord, NoAds, Review, SpecialOffer, NonConsumable, DoubleMoney, Campaign, Popup,
                         Language, LoadGame, SaveGame, Spin1, Spin2, Spin3, Prestige, Survey, Customise, SpecialEvent)

    /// The screen counts as covered until every such handle has been disposed.
    [[nodiscard]] Hold SetScreenCovered();
    /// Whether the world takes taps. SetInputEnabled switches the camera's input too.
    bool GetInputEnabled() const { return inputEnabled; }
    void AssignInputEnabled(bool value) { inputEnabled = value; }
    void SetInputEnabled(bool enable);
    void FocusOnBuilding(AreaId area, bool showReview = false);
    /// Pulls the camera far back, for debugging.
    void UnlockCamera();

    bool GetShowUIButtons() const { return showUIButtons; }
    void SetShowUIButtons(bool value);
    void SetSettingsButtonEnabled(bool value);
    bool IsDisplayingMenu() const;
    /// These answer whether the dialog was shown.
    bool ShowJoinDiscord();
    bool ShowNoAdvertsIAP();
    bool ShowDoubleMoneyIAP();
    bool ShowPopup(const std::string& title, Engine::Handle<Engine::GameObject> prefab, Action onClose);

    virtual void OpenPanel(AreaId area);
    virtual void OpenPanel(const std::string& panelId);
    virtual void OpenVideoRewardPopup(Engine::Handle<Game::AdPowerUpButton>) {}
    virtual void HideVideoRewardPopup() { SetInputEnabled(true); }
    /// The building whose panel is open.
    Engine::Handle<Game::Building> GetCurrentBuilding() const { return currentBuilding; }
    void SetCurrentBuilding(Engine::Handle<Game::Building> value) { currentBuilding = value; }
    const std::string& GetCurrentCharacterClass() const { return currentCharacterClass; }
    void SetCurrentCharacterClass(std::string value) { currentCharacterClass = std::move(value); }

    int GetMaxSoldiers() const { return maxNumberOfCharactersInBase; }
    void SetMaxSoldiers(int value) { maxNumberOfCharactersInBase = value; }
    int GetCurrentSoldiers() const;
    virtual bool IsSpaceInBase() const { return GetCurrentSoldiers() < maxNumberOfCharactersInBase; }
    virtual void RefreshData();
    virtual void OnGraduate(Engine::Handle<Game::Character>) {}
    void CompleteCycle() {}

    Base::Event<bool> UiHasCoveredScreen;

    // ---- Purchases (_purchases) -------------------------------------------------------------------------------------

    /// A failed purchase shows the store's dialog, and its button runs `failureAction`.
    void PurchaseManager(Action completionAction, Action failureAction);
    void PurchaseNoAdverts(Action completionAction, Action failureAction);
    void PurchaseDoubleMoney(Action completionAction, Action failureAction);
    /// The game sells no customisation: neither action runs.
    void PurchaseCustomise(Action completionAction, Action failureAction);
    /// A purchase that the store refuses to start runs nothing. The reward comes through the store's events.
    void PurchaseSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer, Action finishedAction,
                              RetryAction retryAction);
    void PurchaseNonConsumable(Engine::Handle<MetaDataStorageIdleNonConsumable> nonConsumable, Action finishedAction,
                               RetryAction retryAction);
    bool PurchaseSaleSpecialEvent(bool fromDialog, Action finishedAction, RetryAction retryAction);
    void RestorePurchases();

    virtual bool HasManager() const;
    bool HasDoubleMoney() const;
    virtual double GetMoneyMultiplier() const;
    bool IsManagerAvailable() const;
    int GetMaximumOfflineTime() const;
    int GetMaximumManagedOfflineTime() const;
    std::string GetManagerPrice() const;
    std::string GetNoAdvertsPrice() const;
    std::string GetDoubleMoneyPrice() const;
    std::string GetCustomiseAllPrice() const;
    /// Those that are not disabled.
    const Rows<MetaDataStorageIdleIap>& GetIapList() const;
    const Rows<MetaDataStorageIdleNonConsumable>& GetNonConsumableList() const;
    virtual bool CanShowNonConsumable(const MetaDataStorageIdleNonConsumable& row, DisplayArea displayArea) const;
    /// Offers on the HUD, from the next frame, those that are not yet owned.
    virtual void UpdateNonConsumables();

    // The store panel, which only a game that sells things loads. Without it these show nothing, and a dialog's
    // button or close action runs at once.
    void LoadIap(const AssetLoadHandle& parentHandle);
    virtual bool GetIapVisible() const;
    virtual void SetIapVisible(bool visible);
    void ShowIapStorePanel(IapPanelSection section);
    void ShowManagerIapError(Action buttonAction);
    void ShowSpecialOfferIapError(Action buttonAction);
    void ShowNonConsumableIapError(Action buttonAction);
    void ShowSpecialEventIapError(Action buttonAction);
    void ShowNoAdvertsIapError(Action buttonAction);
    void ShowCustomiseIapError(Action buttonAction);
    void ShowDoubleMoneyIapError(Action buttonAction);
    /// The texts are localisation keys. The button does not close the dialog.
    void ShowIapError(const std::string& title, const std::string& body, const std::string& buttonText,
                      Action buttonAction);
    void ShowIapRetry(Action buttonAction, Action closeAction);

    Base::Event<> ManagerHasBeenPurchased;
    Base::Event<> NoAdvertsHasBeenPurchased;
    Base::Event<> CustomiseHasBeenPurchased;
    Base::Event<> DoubleMoneyHasBeenPurchased;
    Base::Event<Engine::Handle<MetaDataStorageIdleSpecialOffer>> SpecialOfferExperimentHasChanged;
    Base::Event<> IapPanelHasClosed;

    // ---- Special offers (_offers) -----------------------------------------------------------------------------------

    using IdSet = Offers::IdSet;

    /// The sheet's offers, less the one-off offers that have ended.
    const Rows<MetaDataStorageIdleSpecialOffer>& GetSpecialOfferList() const;
    /// Rebuilt at the next use.
    void RegenerateSpecialOfferList();
    /// Every offer that opens an area, ended or not.
    const Rows<MetaDataStorageIdleSpecialOffer>& GetSpecialOfferAreaList() const;
    bool HasSpecialOffer() const { return !GetSpecialOfferList().empty(); }
    std::string GetCurrentSpecialOfferId() const;
    void SetCurrentSpecialOfferId(const std::string& value);
    /// Null without offers. An id that the sheet has lost gives the first offer.
    Engine::Handle<MetaDataStorageIdleSpecialOffer> GetCurrentSpecialOffer();
    void SetCurrentSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer);
    bool GetStartedSpecialOffer() const;
    void SetStartedSpecialOffer(bool value);
    /// Wall-clock seconds.
    double GetSpecialOfferStartTime() const;
    void SetSpecialOfferStartTime(double value);
    double GetSpecialOfferEndTime() const;
    void SetSpecialOfferEndTime(double value);
    /// Whole seconds, never negative.
    int GetTimeSinceSpecialOfferStart() const;
    int GetTimeSinceSpecialOfferEnd() const;
    const IdSet& GetCompletedSpecialOfferSet() const;
    void SetCompletedSpecialOfferSet(IdSet value);
    const IdSet& GetPurchasedSpecialOfferSet() const;
    void SetPurchasedSpecialOfferSet(IdSet value);

    void StartSpecialOffer();
    /// Ends the current offer, and makes the next one current.
    void CompleteSpecialOffer();
    void ExpireSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer);
    void ExpireSpecialOffer(const std::string& id);
    void ExpireSpecialOffer(AreaId unlockArea);
    /// Grants a bought offer.
    void SpecialOfferPurchased(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer);

    bool HasPuchasedSpecialOffer(const MetaDataStorageIdleSpecialOffer& specialOffer) const;
    bool IsSpecialOfferArea(const std::string& areaId) const;
    /// An offer's area counts as unlocked only once the offer, or a non-consumable that names the area, is bought.
    bool HasPuchasedSpecialOfferArea(const std::string& areaId) const;

    Base::Event<Engine::Handle<MetaDataStorageIdleSpecialOffer>> SpecialOfferHasStarted;
    Base::Event<Engine::Handle<MetaDataStorageIdleSpecialOffer>> SpecialOfferHasEnded;
    Base::Event<Engine::Handle<MetaDataStorageIdleSpecialOffer>> SpecialOfferHasBeenPurchased;

    // ---- Rewarded videos, campaign and spins (_rewards) -------------------------------------------------------------

    static constexpr const char* OfflineEarningsPlacement = "offline_earnings";
    static constexpr const char* CampaignPlacement = "ad_campaign";
    static constexpr const char* SpinPlacement = "spin_more_spins";
    static constexpr const char* SpinMultiplierPlacement = "spin_multiplier";
    /// Each campaign video adds this many seconds.
    static constexpr int CampaignDuration = 3600;
    static constexpr int MaximumCampaignCount = 4;

    /// In no-adverts mode every placement is open, and a video counts as watched on the next frame.
    bool CanShowVideoReward(const std::string& placement) const override;
    bool ShowVideoReward(AdvertServedReason reason, Action onComplete, Action onCancelled, FailedAction onFailed,
                         const std::string& placement) override;
    bool AllowRequestAdvert(AdType adType) const override;
    bool GetOfflineEarningsAdvertAvailable() const { return CanShowVideoReward(OfflineEarningsPlacement); }
    bool GetCampaignAdvertAvailable() const { return CanShowVideoReward(CampaignPlacement); }
    bool GetSpinAdvertAvailable() const { return CanShowVideoReward(SpinPlacement); }
    bool GetSpinMultiplierAdvertAvailable() const { return CanShowVideoReward(SpinMultiplierPlacement); }
    void RegisterOfflineEarningsAdvertButton() { RegisterVideoRewardButton(OfflineEarningsPlacement); }
    void RegisterCampaignAdvertButton() { RegisterVideoRewardButton(CampaignPlacement); }
    void RegisterSpinAdvertButton() { RegisterVideoRewardButton(SpinPlacement); }

    /// Hears whether the video was watched, and the reward to release: with it, a bonus linked to the reward.
    void OfflineRewardAdvert(std::shared_ptr<DeferredCurrencyChange> reward,
                             std::function<void(bool, std::shared_ptr<DeferredCurrencyChange>)> onComplete);
    double GetOfflineAdvertMultiplier() const { return GetGlobals().offlineAdvertMultiplier; }

    /// Each video adds an hour, up to four hours from now.
    void CampaignAdvert(std::function<void(bool)> onComplete);
    int GetCampaignTimeRemaining() const;
    /// The hours begun that remain.
    int GetCampaignCount() const;
    bool IsCampaignBonusAvailable() const { return false; }
    double GetMaximumCampaignEndTime() const;
    int GetMaximumCampaignOfflineTime() const;
    int GetTotalMaximumOfflineTime() const;
    double GetCampaignEndTime() const;
    void SetCampaignEndTime(double value);
    int GetCampaignOfflineTime() const;
    void SetCampaignOfflineTime(int value);
    bool ShowCampaign();

    /// Refills on the first read of each new day.
    int GetDailySpinCount();
    void SetDailySpinCount(int value);
    int GetSpinDay() const;
    void SetSpinDay(int value);
    /// Read afresh each time.
    Rows<MetaDataStorageIdleSpin> GetSpinList() const;
    void SpinAdvert(Action onComplete, Action onFailed, bool multiplier);

    bool ShowOpportunityAdvert(Action completeAction, Action cancelledAction, FailedAction failedAction,
                               const std::string& placement);
    double GetOpportunityShownTime() const { return opportunityShownTime; }
    /// Throws for a type that the sheet has no row for.
    const MetaDataStorageIdleRewardedVideo& GetRewardedVideoData(MetaDataStorageIdleRewardedVideo::Type adType) const;
    virtual bool GetIsRewardedVideoOfferApplicable(MetaDataStorageIdleRewardedVideo::Type) const { return true; }
    // For a game's own power-ups.
    virtual void SetRewardBuff(MetaDataStorageIdleRewardedVideo::Type, double) {}
    virtual void ActivateRVPowerup(const std::shared_ptr<Game::AdsControllerOffer>&, double) {}
    virtual void DectivateRVPowerup(const std::shared_ptr<Game::AdsControllerOffer>&) {}
    virtual std::string GetRVPrefix(MetaDataStorageIdleRewardedVideo::Type) const { return {}; }
    /// Grants a power-up for that many seconds without a video. Nothing happens without a power-up controller.
    void ForcePowerUp(MetaDataStorageIdleRewardedVideo::Type type, float value);

    /// Whether the placement can show a video now.
    Base::Event<bool> OfflineEarningsAvailabilityHasChanged;
    Base::Event<bool> CampaignAvailabilityHasChanged;
    Base::Event<bool> SpinAvailabilityHasChanged;
    Base::Event<bool> SpinMultiplierAvailabilityHasChanged;

protected:
    IdleTemplateGameManager() = default;

    void OnInitialise() override;
    void OnLoadSceneAssets(const AssetLoadHandle& parentHandle) override;
    void SetupScene(const std::shared_ptr<IScene>& scene) override;
    void SetupNotifications() override;
    UpdateState OnUpdate() override;
    void OnPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnShutdown() override;

    virtual void SetupSplitScene(const std::string& name, const std::shared_ptr<IScene>& scene);
    virtual void ShutdownSplitScene();
    virtual void RestartSplitScene();
    virtual void LogUnlockArea(const std::string& areaId);

    // Rewarded videos
    float GetMaximumAdvertWaitTime() const override { return 1; }
    void OnAdvertManagerAdvertAvailable(AdType adType, bool available) override;

private:
    class ScreenCoveredHandle;

    /// What all worlds share, such as hard currency, is kept with the first.
    static constexpr int SharedWorld = Wallet::SharedWorld;

    /// The rows of the balance sheet, fetched on first use.
    BalanceRows balanceRows{[this] { return GetBalanceSheet(); }};

    // Set-up, scene and frame
    void SetupData();
    void SetupAreas();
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

    // Wallet
    Wallet::Sources GetWalletSources();

    Wallet wallet{GetWalletSources()};
    std::optional<StoredUpgrade> upgradeStoredForHardCurrency;

    // Currency counters
    void FindCollectBursts();
    void ShowSoftCurrency();
    void ShowHardCurrency();

    /// What the counters have been told of so far: less than the balance while coins are flying.
    double softCurrencyDisplay = 0;
    double hardCurrencyDisplay = 0;
    double rosetteCurrencyDisplay = 0;
    double eventEntryDisplay = 0;
    Engine::Handle<CollectBurst> softBurst;
    Engine::Handle<CollectBurst> hardBurst;
    Engine::Handle<CollectBurst> rosetteBurst;
    Engine::Handle<CollectBurst> eventTicketBurst;
    Engine::Handle<Engine::Animator> softBounceAnimator;
    Engine::Handle<Engine::Animator> hardBounceAnimator;

    // Worlds, zones and areas
    Engine::Handle<Game::Building> FindBuilding(const std::string& areaId) const;
    Engine::Handle<Game::Building> GetNeighbourBuilding(const Game::Building& building, int step) const;
    void RequireLocked(const std::string& areaId) const;
    void StoreAreaUnlocked(const std::string& areaId);
    void BuyArea(const std::string& areaId, double cost, const std::string& type);
    void AnnounceAreaUnlocked(const std::string& areaId);

    /// By area name, in row order.
    Base::OrderedMap<std::string, Engine::Handle<MetaDataStorageIdleAreasModifier>> areaModifyMap;
    Base::OrderedMap<std::string, Engine::Handle<AreaRow>> areaControllerMap;
    int selectedZone = 0;

    // Product and income
    double SumUpgrades(AreaId area, double AreaUpgradeRow::*column) const;
    void SetupProductLevelData();
    void SetupEarningsAverage();
    void UpdateEarningsAverage();

    /// By level.
    std::vector<double> productValueList;
    std::vector<double> premiumProductMultiplierList;
    int accumulatedProduct = 0;
    double accumulatedCurrency = 0;
    std::optional<Game::MovingAverage> offlineEarningsMovingAverage;
    double totalEarnings = 0;
    float earningsTime = 0;

    // Time away, sessions and days
    void Offline();
    int GetSecondsAway(double time, double uptime) const;
    void CountSession();
    void AwardOfflineEarnings(int duration, int rawDuration);

    double onlineTime = 0;
    double onlineUptime = 0;

    // Settings, the screen and the camp
    Hold soundEnabledMute;
    Engine::Handle<Game::Building> currentBuilding;
    std::string currentCharacterClass;
    int maxNumberOfCharactersInBase = 500;
    int screenCoveredCount = 0;
    bool inputEnabled = false;
    bool showUIButtons = true;

    // Purchases
    struct PurchaseInFlight;
    enum class NamedProduct { Manager, NoAdverts, DoubleMoney };

    void PurchaseNamedProduct(NamedProduct product, Action completionAction, Action failureAction);
    Base::Event<>& GetNamedProductEvent(NamedProduct product);
    void ShowNamedProductIapError(NamedProduct product, Action buttonAction);
    std::shared_ptr<PurchaseInFlight> StartPurchase(Action showError);
    static RetryAction MakeRetryHandler(const std::shared_ptr<PurchaseInFlight>& purchase, RetryAction retryAction);
    void ShowFailedDialog(IapDialogText text, Action buttonAction);
    void InitialiseIapExperiments();
    void OnIapExperimentChanged(const std::string& iap);
    void OnConsumablePurchased(const std::string& id);
    void OnNonConsumablePurchased(const std::string& id);

    // Special offers
    void AddCompletedSpecialOffer(const std::string& id);
    /// The first listed offer that sells this product, if any.
    Engine::Handle<MetaDataStorageIdleSpecialOffer> FindSpecialOffer(const std::string& iap);
    void CheckSpecialOffer();
    void OnSpecialOfferPurchased(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer);

    Offers offers{[this]() -> Quorbit::SaveGameManager& { return *GetSaveGameManager(); }};
    mutable std::optional<Rows<MetaDataStorageIdleSpecialOffer>> specialOfferList;
    Engine::Handle<MetaDataStorageIdleSpecialOffer> currentSpecialOffer;
    /// Whether this run has announced the running offer.
    bool restartedSpecialOffer = false;

    // Rewarded videos, campaign and spins
    /// A campaign never ends further ahead than this.
    static constexpr int MaximumCampaignAhead = 4 * secondsPerHour;

    void SetupRewardedVideoData();
    void OnVideoRewardAvailabilityChange(bool available);

    std::map<MetaDataStorageIdleRewardedVideo::Type, Engine::Handle<MetaDataStorageIdleRewardedVideo>> rewardedVideoMap;
    double opportunityShownTime = 0;
};

}  // namespace Template
