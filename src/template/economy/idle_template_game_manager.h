#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "framework/data/balance/meta_data_storage_idle.h"
#include "framework/utilities/values/moving_average.h"
#include "template/economy/area_upgrade_table.h"
#include "template/economy/balance_rows.h"
#include "template/economy/deferred_change.h"
#include "template/economy/iap_enums.h"
#include "template/economy/idle_currencies.h"
#include "template/economy/idle_offline.h"
#include "template/economy/idle_presenter.h"
#include "template/economy/idle_prompts.h"
#include "template/economy/idle_purchases.h"
#include "template/economy/idle_rewards.h"
#include "template/economy/idle_screen.h"
#include "template/economy/idle_settings.h"
#include "template/economy/idle_special_offers.h"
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
                                public IdleScreen,
                                public IdleCurrencies,
                                public IdleOffline,
                                public IdleSettings,
                                public IdleRewards,
                                public IdleSpecialOffers,
                                public IdlePurchases {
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

    Engine::Handle<IdleTemplateInitialiser> GetIdleInitialiser() const;
    Engine::Handle<Quorbit::DataManagement::DataStorage> GetBalanceSheet() const override;
    std::optional<Game::ExperimentMode> GetExperimentMode() const;
    const MetaDataStorageIdleGlobals& GetGlobals() const;
    const MetaDataStorageIdleGameGlobals& GetGameGlobals() const;
    const Rows<MetaDataStorageIdleAchievement>& GetAchievementList() const;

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

    // ---- Save keys (_keys) ------------------------------------------------------------------------------------------

    /// What the economy's save keys begin with.
    static constexpr std::string_view GameManagerKey = "IdleGameManager";
    std::string GetGameManagerKey() const override { return std::string(GameManagerKey); }
    /// The names of what is saved for a world.
    IdleSaveKeys GetSaveKeys(int world) const;
    /// The manager's key for a value that all worlds share.
    std::string GetKey(std::string_view id) const;
    std::string GetKeySuffix(int world) const;
    std::string GetWorldKey(std::string_view id, int world) const;
    std::string GetWorldKey(std::string_view id, AreaId area, int world) const;
    std::string GetWorldZoneKey(std::string_view id, int world, int zone) const;
    std::string GetCurrencyKey(int world) const { return GetWorldKey("SoftCurrency", world); }
    std::string GetHardCurrencyKey(int world) const { return GetWorldKey("HardCurrency", world); }
    std::string GetTokensKey(int world) const { return GetWorldKey("Tokens", world); }
    std::string GetDeferredCurrencyKey(int world) const { return GetWorldKey("DeferredSoftCurrency", world); }
    std::string GetDeferredHardCurrencyKey(int world) const { return GetWorldKey("DeferredHardCurrency", world); }
    std::string GetDeferredTokensKey(int world) const { return GetWorldKey("DeferredTokens", world); }
    /// Older versions kept soft currency under these two.
    std::string GetInvalidCurrencyKey(int world) const { return GetWorldKey("Currency", world); }
    std::string GetInvalidDeferredCurrencyKey(int world) const { return GetWorldKey("DeferredCurrency", world); }
    std::string GetZoneUnlockedKey(int zone, int world) const;
    std::string GetAreaUnlockedKey(AreaId area, int world) const;
    std::string GetAreaUnlockedKey(std::string_view areaId, int world) const;
    std::string GetAreaUnlockedTimeKey(AreaId area, int world) const;
    std::string GetAreaUnlockedTimeKey(std::string_view areaId, int world) const;
    /// The same for every zone.
    const std::string& GetUpgradeLevelKey(const std::string& upgradeId, AreaId area, int world, int zone) const;
    std::string GetHardCurrencyItemLevelKey(const MetaDataStorageIdleHardCurrencyItem& item) const;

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

    // ---- Area upgrades (_upgrades) ----------------------------------------------------------------------------------

    enum class UpgradeType {
        Capacity,
        Rate,
        Value,
        Speed,
        BuggyCapacity,
        ReceptionistCapacity,
        CarParkCapacity,
        HardCurrencyMultiplier,
        Tournament,
        Satisfaction
    };

    struct UpgradeCost {
        double amount = 0;
        bool isSoftCurrency = true;
    };

    /// Gives an area the upgrades in the sheet's rows of one class. The camp has none: its buildings keep their own
    /// levels.
    template <std::derived_from<AreaUpgradeRow> Row>
    void AddUpgrade(AreaId area, AreaClass areaClass) {
        const Rows<Row> rows = GetBalanceSheet()->GetDataStorage<Row>();
        areaUpgrades.Add(area, areaClass, {rows.begin(), rows.end()});
    }
    /// Empty for an area without upgrades.
    const std::vector<std::string>& GetAreaUpgrades(AreaId area) const { return areaUpgrades.GetIds(area); }
    const std::string& GetGenericObjectId(AreaId area, const std::string& upgradeId) const;

    /// Levels that are bought with hard currency are shared by all worlds.
    int GetUpgradeLevel(AreaId area, const std::string& upgradeId, int world) const;
    int GetUpgradeDefaultLevel(AreaId area, const std::string& upgradeId) const;
    int GetMaximumUpgradeLevel(AreaId area, const std::string& upgradeId) const;
    bool IsHardCurrencyUpgrade(AreaId area, const std::string& upgradeId, int level) const;
    UpgradeType GetUpgradeType(AreaId area, const std::string& upgradeId) const;
    float GetAreaCostModifier(UpgradeType type, AreaId area) const;
    UpgradeCost GetUpgradeCost(AreaId area, const std::string& upgradeId, int world, int zone) const;
    bool CanAffordUpgrade(AreaId area, const std::string& upgradeId) const;

    /// Throws InvalidOperationError when it costs too much.
    void Upgrade(const std::string& upgradeId, AreaId area, bool isHardCurrency);
    void Upgrade(const std::string& upgradeId, AreaId area, int world, int zone);
    /// Checks no balance.
    void UpgradeWithSoftAndHardCurrency(const std::string& upgradeId, AreaId area, double hcAmount);
    void ResetUpgrade(AreaId area, const std::string& upgradeId);
    void DebugUpgrade(const std::string& upgradeId, AreaId area, int world, int zone);

    double GetUpgradeProductValue(AreaId area, const std::string& upgradeId) const;
    double GetNextLevelUpgradeProductValueGain(AreaId area, const std::string& upgradeId) const;
    double GetUpgradeCapacity(AreaId area, const std::string& upgradeId) const;
    double GetNextLevelUpgradeCapacityGain(AreaId area, const std::string& upgradeId) const;
    double GetUpgradeProcessingRate(AreaId area, const std::string& upgradeId) const;
    double GetNextLevelUpgradeRateGain(AreaId area, const std::string& upgradeId) const;
    double GetHardCurrencyMultiplier(AreaId area, const std::string& upgradeId) const;
    double GetNextLevelHardCurrencyMultiplier(AreaId area, const std::string& upgradeId) const;
    double GetUpgradeSpeed(AreaId, const std::string&) const { return 0; }
    double GetNextLevelUpgradeSpeedGain(AreaId, const std::string&) const { return 0; }
    int GetUpgradeVisualLevel(AreaId area, const std::string& upgradeId) const;
    bool HasUpgradeBeenBuilt(AreaId area, const std::string& upgradeId) const;
    int GetNumberOfUpgradesBuilt(AreaId area) const;
    /// From 0 to 1; 0 for an area with nothing to upgrade.
    float GetAreaUpgradeCompletionPercentage(AreaId area) const;
    int GetHighestLevelOfUpgradeWithGenericId(AreaId area, const std::string& genericId) const;
    /// False when there is no translation, and `subtitle` is then the key.
    bool GetUpgradeSubtitle(IdleUpgrade upgrade, std::string& subtitle) const;

    // Stations, which IdleUpgrade names, have no levels in this template.
    void UpgradePremium(const std::string&, int = 0, int = 0) {}
    bool CanUpgrade(IdleUpgrade, const std::string& = {}, int = 0, int = 0) const { return false; }
    bool CanUpgrade(std::span<const IdleUpgrade> upgrades) const;
    double GetUpgradeLevelDisplay(IdleUpgrade, const std::string& = {}) const { return 0; }
    double GetUpgradeLevelDisplayMultiplierDouble(IdleUpgrade) const { return 0; }
    std::optional<std::string> GetUpgradeLevelDisplayName(IdleUpgrade, const std::string& = {}) const { return {}; }
    std::optional<std::string> GetUpgradeLevelDisplayMultiplier(IdleUpgrade) const { return {}; }
    std::vector<int> GetMilestones(IdleUpgrade) const { return {}; }

    /// The upgrade's id, its area and its new level.
    Base::Event<const std::string&, AreaId, int> AreaUpgradeHasChangedLevel;
    Base::Event<IdleUpgrade, int> UpgradeHasChangedLevel;

    // ---- Hard-currency items and modifiers (_modifiers) -------------------------------------------------------------

    using HardCurrencyItem = MetaDataStorageIdleHardCurrencyItem;
    using ItemPredicate = std::function<bool(const HardCurrencyItem&)>;

    const Rows<HardCurrencyItem>& GetHardCurrencyItemList() const;
    int GetHardCurrencyItemLevel(const HardCurrencyItem& item) const;
    double GetHardCurrencyItemUpgradeCost(const HardCurrencyItem& item) const;
    float GetHardCurrencyItemMultiplier(const HardCurrencyItem& item) const;
    int GetHardCurrencyItemOffset(const HardCurrencyItem& item) const;
    /// Throws InvalidOperationError when it costs too much. Not for an item at its last level.
    void UpgradeHardCurrencyItem(Engine::Handle<HardCurrencyItem> item);

    /// What the first item to match in its first effect slot, and the first to match in its second, give together.
    double GetHardCurrencyMultiplier(const ItemPredicate& type1Predicate, const ItemPredicate& type2Predicate) const;
    double GetHardCurrencyMultiplier(IdleUpgrade upgrade) const;
    double GetHardCurrencyMultiplier(IdleModifier modifier) const;
    double GetHardCurrencyMultiplier(const std::string& identifier) const;
    int GetHardCurrencyOffset(const ItemPredicate& type1Predicate, const ItemPredicate& type2Predicate) const;
    int GetHardCurrencyOffset(IdleUpgrade upgrade) const;
    int GetHardCurrencyOffset(IdleModifier modifier) const;
    int GetHardCurrencyOffset(const std::string& identifier) const;
    double GetHardCurrencyRateMultiplier(IdleUpgrade upgrade) const { return GetHardCurrencyMultiplier(upgrade); }
    double GetHardCurrencyValueMultiplier(IdleUpgrade upgrade) const;
    double GetHardCurrencyCostMultiplier(IdleUpgrade upgrade) const;
    int GetHardCurrencyCapacityOffset(IdleUpgrade upgrade) const { return GetHardCurrencyOffset(upgrade); }

    static double GetModifierRateMuliplier(IdleUpgrade upgrade, const MetaDataStorageIdleModifier& row);
    static double GetModifierValueMuliplier(IdleUpgrade upgrade, const MetaDataStorageIdleModifier& row);
    static double GetModifierCostMuliplier(IdleUpgrade upgrade, const MetaDataStorageIdleModifier& row);
    static IdleModifier GetValueModifier(IdleUpgrade upgrade);
    static IdleModifier GetCostModifier(IdleUpgrade upgrade);
    static double Minimum(double left, double right) { return right < left ? right : left; }
    double GetWorldRateMuliplier(IdleUpgrade upgrade, int world) const;
    double GetWorldValueMuliplier(IdleUpgrade upgrade, int world) const;
    double GetWorldCostMuliplier(IdleUpgrade upgrade, int world) const;
    double GetZoneRateMuliplier(IdleUpgrade upgrade, int zone) const;
    double GetZoneValueMuliplier(IdleUpgrade upgrade, int zone) const;
    double GetZoneCostMuliplier(IdleUpgrade upgrade, int zone) const;
    /// None for an area without a gate.
    Engine::Handle<MetaDataStorageIdleInput3Modifier> GetGateModifier(const std::string& areaId) const;
    Engine::Handle<MetaDataStorageIdleInput3Modifier> GetGateModifier(int gateIndex) const;

    // A game's own modifiers, by upgrade, world and zone. Call GameModifierChanged when their answers change.
    virtual double GetGameCostMuliplier(IdleUpgrade, int, int) const { return 1; }
    virtual double GetGameCostMuliplier(IdleUpgrade, const std::string& /*extraId*/, int, int) const { return 1; }
    virtual double GetGameRateMuliplier(IdleUpgrade, int, int) const { return 1; }
    virtual double GetGameValueMuliplier(IdleUpgrade, int, int) const { return 1; }
    virtual int GetGameCapacityModifier(IdleUpgrade, int, int) const { return 0; }
    void GameModifierChanged() { GameModifierHasChanged.Raise(); }

    /// The item and its new level.
    Base::Event<Engine::Handle<HardCurrencyItem>, int> HardCurrencyItemHasChangedLevel;
    Base::Event<> GameModifierHasChanged;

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

    // Area upgrades
    const AreaUpgradeTable::Upgrade& GetUpgrade(AreaId area, const std::string& upgradeId) const;
    /// The row of the upgrade's level in a world, or of one that far ahead, stopping at the last.
    const AreaUpgradeRow& GetUpgradeRow(AreaId area, const std::string& upgradeId, int world,
                                        int levelsAhead = 0) const;
    int StoreNextUpgradeLevel(const std::string& upgradeId, AreaId area, int world);
    void CompleteUpgrade(const std::string& upgradeId, AreaId area, int world, double cost);

    AreaUpgradeTable areaUpgrades;
    mutable std::map<std::tuple<AreaId, std::string, int>, std::string> upgradeLevelKeyCache;

    // Hard-currency items and modifiers
    void UpdateWalkSpeed(Engine::Handle<HardCurrencyItem> item, int level);

    Rows<MetaDataStorageIdleInput3Modifier> gateModifierList;

    // Rewarded videos, campaign and spins
    /// The base's handler of the same name is its own.
    using IdleRewards::OnVideoRewardAvailabilityChange;
};

}  // namespace Template
