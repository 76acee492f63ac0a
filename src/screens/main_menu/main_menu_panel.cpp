/*
 * Runs the main menu and heads-up display: it fills the counters and selectors from the game
 * manager, turns button presses into calls on it, and follows its events. Setup must come first,
 * as nearly everything else reads the game manager it stores. The menu selector holds the one
 * current state, and SetCurrentMenuState announces changes to the dialogs waiting on it. Handlers
 * that last as long as the panel sit in connections, shorter ones in a Dialog, and OnShutdown
 * releases both.
 */
#include "screens/main_menu/main_menu_panel.h"

#include "framework/data/localisation/localisation_helper.h"
#include "framework/data/save/template_save_game_manager.h"
#include "framework/utilities/pool/pool.h"
#include "screens/kit/web_view.h"
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/earn_effect.h"
#include "screens/main_menu/main_menu_panel_dialog.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"

namespace Template {
namespace {

// How many coin effects Setup makes ahead of time.
constexpr int EarnEffectPoolSize = 10;
constexpr const char* ChangelogSlide = "Slide";

}  // namespace

// The base takes over the storages first, because both data pointers are then fetched from it.
MainMenuPanel::MainMenuPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData)
    : UiManagerPanel(std::move(uiScene), uiData, std::move(secondaryData)),
      panelData(UiManagerPanel::GetPanelData<UiDataPanelIdleMainMenu>()),
      spinData(UiManagerPanel::GetSecondaryPanelData<UiDataPanelIdleMainMenuSpin>()) {}

MainMenuPanel::~MainMenuPanel() = default;

std::shared_ptr<MainMenuPanel::Dialog> MainMenuPanel::MakeDialog() {
    // The list holds weak pointers, so finished dialogs leave empty entries, which are swept out
    // here. With three entries of which two have expired, one remains and the new one makes two.
    std::erase_if(dialogs, [](const auto& dialog) { return dialog.expired(); });
    // The caller has to keep the returned pointer, directly or in a handler, or the dialog is gone
    // at once.
    auto dialog = std::make_shared<Dialog>();
    dialogs.push_back(dialog);
    return dialog;
}

// For handlers that stay until shutdown; each call adds one and none is replaced.
void MainMenuPanel::OnPress(const ButtonNode& button, std::function<void()> handler) {
    connections.push_back(ConnectPress(button, std::move(handler)));
}

// Leaves the connection to the caller, for handlers that should end before the panel does.
Base::Connection MainMenuPanel::ConnectPress(const ButtonNode& button, std::function<void()> handler) {
    return button->pressedAction.Connect(std::move(handler));
}

void MainMenuPanel::AtNextStateChange(std::shared_ptr<Dialog> dialog, std::function<void()> action,
                                      std::function<bool(MenuState)> keep) {
    Dialog* const target = dialog.get();
    // The handler holds the dialog, and the dialog holds the handler's connection, so the pair
    // stays alive with no other owner until Close parts them.
    target->Add(MenuStateHasChanged.Connect([this, dialog, action = std::move(action), keep = std::move(keep)] {
        // The selector has already changed when this runs, so keep judges the new state. While it
        // returns true, the dialog waits for a later change.
        if (keep && keep(GetCurrentMenuState())) return;
        // The dialog's own handlers go first, so that what `action` opens cannot meet them.
        dialog->Close();
        if (action) action();
    }));
}

// Meant to run once per panel. A second call would add every handler again, and one press of the
// sound button would then switch the sound twice.
void MainMenuPanel::Setup(Engine::Handle<IdleTemplateGameManager> idleGameManager) {
    // Stored before anything else, because the Setup helpers and the handlers below read the
    // member and not the parameter.
    gameManager = idleGameManager;
    auto& data = *panelData;
    auto& game = *gameManager;

    // The present state is read by hand, since the event connected below only tells of changes
    // from then on.
    data.bannerSelector->SetCurrentBooleanState(game.GetBannerVisible());
    data.bannerLayoutElement->preferredHeight.SetValue(game.GetBannerHeight());
    connections.push_back(game.BannerVisibilityHasChanged.Connect([this](bool visible) { OnBannerVisible(visible); }));

    data.currencyText->SetNumber(game.GetCurrency());
    data.hardCurrencyText->SetNumber(game.GetHardCurrency());
    data.tokensText->SetNumber(game.GetTokens());

    SetupSettings();
    SetupReview();
    SetupLanguage();
    SetupSaveGame();
    SetupSpin();
    SetupSurvey();

    UpdateCurrencyPrefix(game.GetWorld());

    if (game.IsManagerAvailable()) {
        // The manager layout and its button handler belong together; without an available manager
        // neither is set.
        data.topRightSelector->SetState(MenuLayout::Manager);
        OnPress(data.managerMenuButton, [this] { ShowManager(); });
    }

    // The common close button's handler comes before any that a dialog adds, so it always runs first.
    OnPress(data.settingsButton, [this] { SetCurrentMenuState(MenuState::Settings); });
    // Read again on each opening of the settings, so the button shows the manager's present value.
    OnPress(data.settingsButton, [this] { UpdateNotificationsButton(); });
    OnPress(data.closeMenuButton, [this] { CloseAll(); });
    OnPress(data.genericMenu1Button, [this] { SetCurrentMenuState(MenuState::Generic1); });
    OnPress(data.genericMenu2Button, [this] { SetCurrentMenuState(MenuState::Generic2); });
    const std::pair<ButtonNode, const char*> panelButtons[] = {{data.worldMapMenuButton, "WorldMap"},
                                                               {data.prestigeMenuButton, "Prestige"},
                                                               {data.customizationMenuButton, "Customization"},
                                                               {data.managementMenuButton, "Management"},
                                                               {data.golfHoleManagementMenuButton, "HoleManagement"},
                                                               {data.dailyRVButton, "DailyRV"}};
    for (const auto& [button, panelName] : panelButtons) {
        // The handler owns its copy of the panel name, as the table is local to Setup.
        OnPress(button, [this, name = std::string(panelName)] { gameManager->OpenPanel(name); });
    }

    data.settingSelector->SetState(SettingsLayout::Language);

    // The amounts are read once here and used again near the end of Setup.
    const auto counters = {std::pair{data.currencyText, game.GetCurrency()},
                           std::pair{data.hardCurrencyText, game.GetHardCurrency()},
                           std::pair{data.tokensText, game.GetTokens()}};
    for (const auto& [counter, amount] : counters) {
        // With start and target equal there is no distance to count: a balance of 250 is not
        // counted up from zero.
        counter->SetStartValue(amount);
        counter->SetTargetValue(amount);
    }

    data.managerSelector->SetCurrentBooleanState(game.HasManager());

    // Event connections go into the same list as the button presses, so one clear at shutdown ends
    // them all.
    const auto keep = [this](Base::Connection connection) { connections.push_back(std::move(connection)); };
    keep(game.ManagerHasBeenPurchased.Connect([this] { OnManagerPurchased(); }));
    keep(game.NoAdvertsHasBeenPurchased.Connect([this] { OnNoAdvertsPurchased(); }));
    keep(game.DoubleMoneyHasBeenPurchased.Connect([this] { OnDoubleMoneyPurchased(); }));
    keep(game.CustomiseHasBeenPurchased.Connect([this] { OnCustomisePurchased(); }));
    keep(game.TokensHasChanged.Connect([this](double previous, double current) { OnTokensChange(previous, current); }));
    keep(game.OfflineHasEnded.Connect(
        [this](int duration, std::shared_ptr<DeferredCurrencyChange> reward, int realDuration, int maximumDuration) {
            OnOnline(duration, std::move(reward), realDuration, maximumDuration);
        }));
    keep(game.WorldHasChanged.Connect([this](int previous, int world) { OnWorldChanged(previous, world); }));
    keep(game.ZoneHasUnlocked.Connect([this](int zone) { OnZoneUnlocked(zone); }));
    keep(game.ZoneHasChanged.Connect([this](int previous, int zone) { OnZoneChanged(previous, zone); }));
    keep(game.GameModifierHasChanged.Connect([this] { OnGameModifierChanged(); }));
    keep(game.ProductHasProcessed.Connect([this](int count, double value, Engine::Handle<Engine::Object> reference) {
        OnProcessProduct(count, value, reference);
    }));
    keep(game.SpecialOfferHasStarted.Connect(
        [this](Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) { OnSpecialOffer(offer); }));
    keep(game.SpecialOfferExperimentHasChanged.Connect(
        [this](Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) { OnSpecialOfferExperimentChanged(offer); }));
    keep(game.ShowSoftCurrencyUIEarnEffect.Connect(
        [this](int count, Base::Vec3 position) { OnShowUIEarnSoftCurrencyEffect(count, position); }));
    keep(game.ShowHardCurrencyUIEarnEffect.Connect(
        [this](int count, Base::Vec3 position) { OnShowUIEarnHardCurrencyEffect(count, position); }));

    OnPress(data.soundButton, [this] {
        gameManager->SetSoundEnabled(!gameManager->GetSoundEnabled());
        // The selector is set from what the manager reports after the change, not from the value
        // asked for.
        panelData->soundEnabledSelector->SetCurrentBooleanState(gameManager->GetSoundEnabled());
    });
    OnPress(data.hapticButton, [this] {
        gameManager->SetHapticEnabled(!gameManager->GetHapticEnabled());
        panelData->hapticEnabledSelector->SetCurrentBooleanState(gameManager->GetHapticEnabled());
    });

    data.showNotificationsSelector->SetCurrentBooleanState(false);
    // This can run after Setup has returned, so the callback shares ownership of the panel until
    // then, and it does nothing if the game manager handle is empty. The notifications button gets
    // its handler only here, since its toggle needs the notification manager.
    game.WhenNotificationManagerInitialised([this, panel = SharedFrom(this)] {
        if (!gameManager) return;
        panelData->showNotificationsSelector->SetCurrentBooleanState(false);
        panelData->notificationsEnabledSelector->SetCurrentBooleanState(gameManager->GetNotificationsEnabled());
        OnPress(panelData->notificationsButton, [this] {
            gameManager->SetNotificationsEnabled(!gameManager->GetNotificationsEnabled());
            panelData->notificationsEnabledSelector->SetCurrentBooleanState(gameManager->GetNotificationsEnabled());
        });
    });

    OnPress(data.iapStoreButton, [this] { gameManager->ShowIapStorePanel(IapPanelSection::Top); });
    OnPress(data.hardCurrencyStoreButton, [this] { gameManager->ShowIapStorePanel(IapPanelSection::HardCurrency); });
    OnPress(data.softCurrencyStoreButton, [this] { gameManager->ShowIapStorePanel(IapPanelSection::SoftCurrency); });

    // Taken, so that their presses reach no one else.
    OnPress(data.modifierMenuButton, [] {});
    OnPress(data.achievementsMenuButton, [] {});

    // The purchase buttons are connected only for what is not owned at this moment. A later
    // purchase does not remove these handlers; the purchase events connected above deal with that.
    if (!game.IsNoAdsMode()) {
        OnPress(data.noadvertsButton, [this] { ShowNoAdvertsIAP(); });
        OnPress(data.noadvertsBuyButton, [this] { gameManager->PurchaseNoAdverts({}, {}); });
    }
    if (!game.IsCustomiseAllMode()) {
        OnPress(data.customiseButton, [this] { ShowCustomiseIAP(); });
        OnPress(data.customiseBuyButton, [this] { gameManager->PurchaseCustomise({}, {}); });
    }
    if (game.SupportsManager() && !game.HasManager()) {
        OnPress(data.managerButton, [this] { ShowManagerIap(); });
        OnPress(data.managerBuyButton, [this] { gameManager->PurchaseManager({}, {}); });
    }
    if (!game.GetIapManager()->GetDoubleMoneyPurchased()) {
        OnPress(data.doubleMoneyButton, [this] { ShowDoubleMoneyIAP(); });
        OnPress(data.doubleMoneyBuyButton, [this] { gameManager->PurchaseDoubleMoney({}, {}); });
    }

    // An owned manager selects iap_manager_body3, a missing one iap_manager_body2.
    data.managerBodyText->text.SetValue(Quorbit::LocalisationHelper::FormatLocalisationKey(
        "idle", game.HasManager() ? "iap_manager_body3" : "iap_manager_body2"));

    // Emptied before the rows are loaded, so the list starts from nothing. Only rows allowed in
    // the main HUD area are loaded here.
    loadedNonConsumables.clear();
    for (const auto& row : game.GetNonConsumableList()) {
        if (game.CanShowNonConsumable(*row, DisplayArea::MainHUD)) LoadNonConsumable(row);
    }

    // An offer's menu entry needs both that the game supports it and that it is not yet owned. The
    // two entries below follow the same rule.
    data.doubleMoneyMenuActiveSelector->SetCurrentBooleanState(game.SupportsDoubleMoney() &&
                                                               !game.GetIapManager()->GetDoubleMoneyPurchased());
    data.noAdvertsMenuActiveSelector->SetCurrentBooleanState(game.SupportsNoAds() && !game.IsNoAdsMode());
    data.customiseMenuActiveSelector->SetCurrentBooleanState(game.SupportsCustomise() && !game.IsCustomiseAllMode());
    // Here ownership counts the other way round: the node is enabled only for a game with a
    // campaign whose player is already free of adverts.
    data.campaignNoAdvertsEnable->SetCurrentState(game.SupportsCampaign() && game.IsNoAdsMode()
                                                      ? Quorbit::Ui::EnableState::Enabled
                                                      : Quorbit::Ui::EnableState::Disabled);
    data.managerButtonEnable->SetCurrentState(game.SupportsManager() && !game.HasManager()
                                                  ? Quorbit::Ui::EnableState::Enabled
                                                  : Quorbit::Ui::EnableState::Disabled);

    // An unassigned prefab is passed over, and then no effects are made ahead.
    if (data.softCurrencyEarnEffectPrefab->prefab.IsAssigned()) {
        if (const auto prefab = data.softCurrencyEarnEffectPrefab->prefab.GetValue()) {
            Pool::Precache<EarnEffect>(prefab, EarnEffectPoolSize);
        }
    }

    for (const auto& [counter, amount] : counters) {
        // The counter now starts from the value it shows, with the amount read earlier as its
        // target. If it already shows 250 and the amount is 250, nothing moves.
        counter->SetStartValue(counter->GetRawCurrentValue());
        counter->SetTargetValue(amount);
    }

    data.achievementsMenuActiveSelector->SetCurrentBooleanState(true);

    OnPress(data.changelogButton, [this] {
        gameManager->ShowChangelog();
        // Sets the flag that HandleChangelog raised back to false, so the changelog button is put
        // away once used.
        panelData->changelogAnimator->stringBoolValue.SetValue({ChangelogSlide, false});
    });
    OnPress(data.infoButton, [this] {
        const auto& screen = panelData->infoButtonScreenToggle;
        screen->SetCurrentBooleanState(!screen->GetCurrentBooleanState());
        // The badge goes with the first press and stays off, whether that press opened or closed
        // the screen.
        panelData->infoButtonBadge->SetCurrentBooleanState(false);
    });
}

void MainMenuPanel::OnShutdown() {
    shutDown = true;
    // Cut off before the dialogs are closed, so that closing them cannot set off the panel's own
    // handlers.
    connections.clear();
    // Their handlers point back at the panel, and some listen to the game manager.
    for (const auto& weak : dialogs) {
        // Dialogs that have already ended fail to lock and are skipped. The others need an
        // explicit Close, because their handlers may be what keeps them alive.
        if (const auto dialog = weak.lock()) dialog->Close();
    }
    dialogs.clear();
    managerDialog.reset();
    offlineDialog.reset();
    purchaseDialog.reset();
    surveyOpenConnection = {};
    surveyView = nullptr;
    // The base shuts down last, once no handler kept here points at the panel any more.
    UiManagerPanel::OnShutdown();
}

// ---- Menu state ---------------------------------------------------------------------------------------------------

MainMenuPanel::MenuState MainMenuPanel::GetCurrentMenuState() const {
    // The selector is the only place where the state is kept, so there is no second copy to hold
    // in step.
    return panelData->menuStateSelector->GetCurrentState();
}

void MainMenuPanel::SetCurrentMenuState(MenuState state) {
    const MenuState previous = GetCurrentMenuState();
    // The selector changes before the event is raised, so listeners that ask for the state get the
    // new one.
    panelData->menuStateSelector->SetCurrentState(state);
    // Setting the state that is already current raises nothing: going from Settings to Settings
    // leaves waiting dialogs in place.
    if (previous != state) MenuStateHasChanged.Raise();
}

void MainMenuPanel::CloseGeneric() {
    const MenuState state = GetCurrentMenuState();
    // Any other open menu is left alone, so a generic menu's content can ask for this without
    // closing something else.
    if (state == MenuState::Generic1 || state == MenuState::Generic2) CloseAll();
}

bool MainMenuPanel::ShowReview() {
    // A dialog opens only from None, so it never replaces an open menu; the other Show methods
    // here keep the same rule. A review that was already accepted also answers false.
    if (GetCurrentMenuState() != MenuState::None || GetAcceptedReview()) return false;
    SetCurrentMenuState(MenuState::Review);
    return true;
}

bool MainMenuPanel::ShowJoinDiscord() {
    if (GetCurrentMenuState() != MenuState::None) return false;
    SetCurrentMenuState(MenuState::Discord);
    return true;
}

bool MainMenuPanel::ShowSurveyDialog() {
    if (GetCurrentMenuState() != MenuState::None) return false;
    SetCurrentMenuState(MenuState::Survey);
    return true;
}

bool MainMenuPanel::ShowSpecialEventDialog() {
    if (GetCurrentMenuState() != MenuState::None) return false;
    SetCurrentMenuState(MenuState::SpecialEvent);
    return true;
}

bool MainMenuPanel::ShowNoAdvertsIAP() {
    if (GetCurrentMenuState() != MenuState::None) return false;
    // The values are filled in before the state changes, so the dialog appears with its contents
    // ready.
    SetupNoAdvertsValues();
    SetCurrentMenuState(MenuState::NoAds);
    return true;
}

bool MainMenuPanel::ShowCustomiseIAP() {
    if (GetCurrentMenuState() != MenuState::None) return false;
    SetupCustomiseValues();
    SetCurrentMenuState(MenuState::Customise);
    return true;
}

bool MainMenuPanel::ShowManagerIap() {
    if (GetCurrentMenuState() != MenuState::None) return false;
    SetupManagerValues();
    SetCurrentMenuState(MenuState::Manager);
    return true;
}

bool MainMenuPanel::ShowDoubleMoneyIAP() {
    if (GetCurrentMenuState() != MenuState::None) return false;
    SetupDoubleMoneyValues();
    SetCurrentMenuState(MenuState::DoubleMoney);
    return true;
}

void MainMenuPanel::DebugForceOfflineRewardsDialog() {
    // Skips the check for None and takes over from whatever menu is open.
    SetCurrentMenuState(MenuState::OfflineRewards1);
}

void MainMenuPanel::SetDebugSpin(bool) {
    SetCurrentMenuState(MenuState::Spin1);
}

// ---- Heads-up display ---------------------------------------------------------------------------------------------

void MainMenuPanel::OnBannerVisible(bool visible) {
    panelData->bannerSelector->SetCurrentBooleanState(visible);
    // The height is read again along with the visibility, so the layout follows the banner's
    // current size.
    panelData->bannerLayoutElement->preferredHeight.SetValue(gameManager->GetBannerHeight());
}

void MainMenuPanel::UpdateCurrencyPrefix(int world) {
    panelData->currencyPrefixString->Override(gameManager->GetWorldCurrencyPrefix(world));
}

void MainMenuPanel::BounceCurrency() {
    panelData->currencyBounce->Trigger();
}

void MainMenuPanel::BounceHardCurrency() {
    panelData->hardCurrencyBounce->Trigger();
}

void MainMenuPanel::BounceTokens() {
    panelData->tokensBounce->Trigger();
}

void MainMenuPanel::ResetCurrency(double currency) {
    const auto& counter = panelData->currencyText;
    // Start and target are set alike, so the counter jumps to the new amount and does not count
    // towards it.
    counter->SetStartValue(currency);
    counter->SetTargetValue(currency);
    // Not every counter has a count animation. Where there is one, it is sent to its end first and
    // then set forward again, so a count under way does not carry on from the old amount.
    if (const auto& count = counter->animateCountDataStorage) {
        count->SetAnimateState(Quorbit::Ui::UiDataStorageNodeAnimate::State::End);
        count->SetAnimateState(Quorbit::Ui::UiDataStorageNodeAnimate::State::Forward);
    }
}

void MainMenuPanel::OnWorldChanged(int, int world) {
    UpdateCurrencyPrefix(world);
    // The balance may differ widely between worlds, so the counter is reset and not animated
    // across the change.
    ResetCurrency(gameManager->GetCurrency());
    // The selector's index is one above the world number: world 0 selects index 1 and world 2
    // selects index 3.
    panelData->worldSelector->index.SetValue(world + 1);
}

void MainMenuPanel::SetWorldMapState(bool active) {
    panelData->worldMapButtonActiveSelector->SetCurrentBooleanState(active);
}

void MainMenuPanel::SetPrestigeState(bool active) {
    panelData->prestigeButtonActiveSelector->SetCurrentBooleanState(active);
}

void MainMenuPanel::SetCustomizationState(bool active) {
    panelData->customizationButtonActiveSelector->SetCurrentBooleanState(active);
}

void MainMenuPanel::StopTournamentTimer() {
    panelData->tournamentTimerText->ClearEndTime();
}

void MainMenuPanel::UpdateNotificationsButton() {
    panelData->notificationsEnabledSelector->SetCurrentBooleanState(gameManager->GetNotificationsEnabled());
}

void MainMenuPanel::HandleChangelog() {
    const auto slide = [this] { panelData->changelogAnimator->stringBoolValue.SetValue({ChangelogSlide, true}); };
    // With no menu open the button slides in at once, and no dialog is made.
    if (GetCurrentMenuState() == MenuState::None) return slide();
    // Otherwise it waits for None. Going from Settings to Review keeps it waiting, and closing
    // Review then slides it in once.
    AtNextStateChange(MakeDialog(), slide, [](MenuState state) { return state != MenuState::None; });
}

Engine::Handle<TemplateIapManager> MainMenuPanel::GetIapManager() const {
    // This getter and those that follow pass the question on to the game manager and store
    // nothing, so they can be used only after Setup.
    return gameManager->GetIapManager();
}

Engine::Handle<Quorbit::SaveGameManager> MainMenuPanel::GetSaveGameManager() const {
    return gameManager->GetSaveGameManager();
}

Engine::Handle<TemplateSaveGameManager> MainMenuPanel::GetTemplateSaveGameManager() const {
    return gameManager->GetTemplateSaveGameManager();
}

int MainMenuPanel::GetActiveWorld() const {
    return gameManager->GetWorld();
}

int MainMenuPanel::GetActiveZone() const {
    return gameManager->GetZone();
}

double MainMenuPanel::GetRealEpochSeconds() const {
    return gameManager->GetRealEpochSeconds();
}

Engine::Handle<TemplateAdvertManager> MainMenuPanel::GetAdvertManager() const {
    return gameManager->GetAdvertManager();
}

Engine::Handle<TemplateDataManager> MainMenuPanel::GetDataManager() const {
    return gameManager->GetDataManager();
}

Engine::Handle<Quorbit::DebugManager> MainMenuPanel::GetDebugManager() const {
    return gameManager->GetDebugManager();
}

bool MainMenuPanel::IsTemplateSaveBoolean(const char* key) const {
    // A key that was never saved reads as false, so a flag should be named for the state that is
    // not the default.
    return gameManager->GetTemplateSaveGameManager()->GetBoolean(key, false);
}

void MainMenuPanel::SetTemplateSaveBoolean(const char* key, bool value) {
    gameManager->GetTemplateSaveGameManager()->SetBoolean(key, value);
}

}  // namespace Template
