/*
 * Connects the idle game manager to the main menu and store panels. Each load is asynchronous in
 * form: a callback stores the finished panel in the presenter and then sets it up. Until then the
 * panel pointer is null, and the other methods turn a request into a no-op, a null or false. Most
 * main menu calls are passed straight on, while the store calls also put the panel into the right
 * mode before showing it.
 */
#include "screens/main_menu/idle_screen_presenter.h"

#include "engine/core/services.h"
#include "screens/achievements/achievement_manager.h"
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/main_menu_panel.h"
#include "screens/store/iap_panel.h"
#include "screens/store/iap_panel_data.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/ui/template_ui_manager.h"

namespace Template {
namespace {

// The cast is unchecked, so the manager's presenter has to be an IdleScreenPresenter. That holds
// when the manager got it from the maker that Provide registers.
IdleScreenPresenter& ScreensOf(const Engine::Handle<IdleTemplateGameManager>& manager) {
    return static_cast<IdleScreenPresenter&>(manager->GetIdlePresenter());
}

}  // namespace

void IdleScreenPresenter::Provide() {
    // What is registered is a maker and not a presenter, so each call of it yields a new one with
    // no panels loaded.
    Engine::Provide(std::make_shared<IdlePresenterMaker>(
        IdlePresenterMaker{[] { return std::make_shared<IdleScreenPresenter>(); }}));
}

void IdleScreenPresenter::LoadMainMenu(Engine::Handle<IdleTemplateGameManager> manager,
                                       const Quorbit::AssetLoadHandle& parentHandle) {
    // Captures the manager and not this, so the panel goes to whichever presenter the manager
    // holds when loading ends.
    const auto onLoaded = [manager](const std::shared_ptr<MainMenuPanel>& panel) {
        // Stored before Setup, so that a call which comes back to the presenter during Setup
        // already finds the panel.
        ScreensOf(manager).mainMenuPanel = panel;
        panel->Setup(manager);
    };
    manager->GetUiManager()->UiManager::Load<MainMenuPanel>("uiscene_idle", onLoaded, parentHandle);
}

void IdleScreenPresenter::LoadStore(Engine::Handle<IdleTemplateGameManager> manager,
                                    const Quorbit::AssetLoadHandle& parentHandle) {
    // Same order as for the main menu: the store is reachable through the presenter before its own
    // Setup runs.
    const auto onLoaded = [manager](const std::shared_ptr<IapPanel>& panel) {
        ScreensOf(manager).iapPanel = panel;
        panel->Setup(manager);
    };
    manager->GetUiManager()->UiManager::Load<IapPanel>("uiscene_iap", onLoaded, parentHandle);
}

Engine::Handle<Game::AchievementManager> IdleScreenPresenter::AcquireAchievementManager(
    Quorbit::Initialiser& initialiser) {
    return initialiser.AcquireManager<Game::AchievementManager>();
}

void IdleScreenPresenter::InitialiseAchievements(Engine::Handle<Game::AchievementManager> achievements,
                                                 Engine::Handle<IdleTemplateGameManager> manager) {
    achievements->Initialise(manager);
}

// The main menu

Engine::Handle<Quorbit::Ui::UiPanel> IdleScreenPresenter::GetMainMenuUiPanel() const {
    // The UI panel is looked up in the loaded scene on each call and is not kept here.
    return mainMenuPanel ? FindUiPanel(*mainMenuPanel->GetScene()) : nullptr;
}

IdlePresenter::CountText IdleScreenPresenter::GetSoftCurrencyText() const {
    // Null until the menu has loaded, so callers must check before they set a number.
    return mainMenuPanel ? mainMenuPanel->GetPanelData()->currencyText : nullptr;
}

IdlePresenter::CountText IdleScreenPresenter::GetHardCurrencyText() const {
    return mainMenuPanel ? mainMenuPanel->GetPanelData()->hardCurrencyText : nullptr;
}

void IdleScreenPresenter::SetUiButtonsShown(bool shown) {
    // A request made before the menu has loaded is dropped and not replayed later.
    if (mainMenuPanel) mainMenuPanel->GetPanelData()->uAButtonsActiveSelector->SetCurrentBooleanState(shown);
}

void IdleScreenPresenter::SetSettingsButtonEnabled(bool enabled) {
    if (mainMenuPanel) mainMenuPanel->GetPanelData()->settingsButton->pressEnabled.SetValue(enabled);
}

bool IdleScreenPresenter::IsDisplayingMenu() const {
    // A loaded menu with state None counts as not displaying, because then only the heads-up
    // display is up.
    return mainMenuPanel && mainMenuPanel->GetCurrentMenuState() != IdleTemplateGameManager::MenuState::None;
}

void IdleScreenPresenter::LoadNonConsumable(Engine::Handle<MetaDataStorageIdleNonConsumable> row) {
    if (mainMenuPanel) mainMenuPanel->LoadNonConsumable(row);
}

bool IdleScreenPresenter::ShowJoinDiscord() {
    // False means either that the menu is not loaded or that the panel declined, and the caller
    // cannot tell which. The other Show methods of the main menu answer in the same way.
    return mainMenuPanel && mainMenuPanel->ShowJoinDiscord();
}

bool IdleScreenPresenter::ShowReview() {
    return mainMenuPanel && mainMenuPanel->ShowReview();
}

bool IdleScreenPresenter::ShowSurveyDialog() {
    return mainMenuPanel && mainMenuPanel->ShowSurveyDialog();
}

bool IdleScreenPresenter::ShowSpecialEventDialog() {
    return mainMenuPanel && mainMenuPanel->ShowSpecialEventDialog();
}

bool IdleScreenPresenter::ShowCampaign() {
    return mainMenuPanel && mainMenuPanel->ShowCampaign();
}

bool IdleScreenPresenter::ShowNoAdvertsIAP() {
    return mainMenuPanel && mainMenuPanel->ShowNoAdvertsIAP();
}

bool IdleScreenPresenter::ShowDoubleMoneyIAP() {
    return mainMenuPanel && mainMenuPanel->ShowDoubleMoneyIAP();
}

bool IdleScreenPresenter::ShowPopup(const std::string& title, Engine::Handle<Engine::GameObject> prefab,
                                    Action onClose) {
    // When the menu is not loaded, onClose is neither kept nor called.
    return mainMenuPanel && mainMenuPanel->ShowPopup(title, prefab, std::move(onClose));
}

void IdleScreenPresenter::DebugForceOfflineRewardsDialog() {
    if (mainMenuPanel) mainMenuPanel->DebugForceOfflineRewardsDialog();
}

// The store

void IdleScreenPresenter::SetStoreSoftCurrency(double value) {
    // The store keeps no value from before it loaded; a number sent too early is lost.
    if (iapPanel) iapPanel->GetPanelData()->softCurrencyText->SetNumber(value);
}

void IdleScreenPresenter::SetStoreHardCurrency(double value) {
    if (iapPanel) iapPanel->GetPanelData()->hardCurrencyText->SetNumber(value);
}

bool IdleScreenPresenter::IsStoreVisible() const {
    return iapPanel && iapPanel->GetVisible();
}

void IdleScreenPresenter::SetStoreVisible(bool visible) {
    if (iapPanel) iapPanel->SetVisible(visible);
}

void IdleScreenPresenter::ShowStore(IapPanelSection section) {
    if (!iapPanel) return;
    // Mode and visibility are set only when the store was hidden. If it is already open, its mode
    // stays as it is and only the offer, section and contents below are brought up to date.
    if (!iapPanel->GetVisible()) {
        iapPanel->ClearMode();
        iapPanel->SetMode(IapPanelMode::Store);
        iapPanel->SetVisible(true);
    }
    iapPanel->ShowBestSpecialIap();
    iapPanel->SetSection(section);
    iapPanel->RefreshStorePanels();
}

void IdleScreenPresenter::ShowStoreDialog(IapDialogText text, Action buttonAction) {
    if (!iapPanel) return;
    iapPanel->ShowDialog();
    iapPanel->SetVisible(true);
    iapPanel->SetDialogText(text);
    // The panel holds this action, so the action holds the panel weakly; a shared pointer would
    // keep the two alive through each other.
    iapPanel->SetDialogButtonAction([panel = std::weak_ptr<IapPanel>(iapPanel), buttonAction] {
        // Hidden before the caller's action runs, so that a dialog opened by that action is not
        // closed again here.
        if (const auto shown = panel.lock()) shown->HideDialog();
        if (buttonAction) buttonAction();
    });
}

void IdleScreenPresenter::ShowStoreDialog(const std::string& title, const std::string& body,
                                          const std::string& buttonText, Action buttonAction) {
    if (!iapPanel) return;
    iapPanel->ShowDialog();
    iapPanel->SetVisible(true);
    iapPanel->SetDialogText(title, body, buttonText);
    // The caller's action is handed over as it stands, without the hiding step that the other
    // overload adds.
    iapPanel->SetDialogButtonAction(std::move(buttonAction));
}

void IdleScreenPresenter::ShowStoreRetry(Action buttonAction, Action closeAction) {
    if (!iapPanel) return;
    // The dialog is put away first, so that the retry view does not share the panel with it.
    iapPanel->HideDialog();
    iapPanel->SetVisible(true);
    iapPanel->ShowRetry(std::move(buttonAction), std::move(closeAction));
}

}  // namespace Template
