/*
 * Declares the presenter through which the idle game manager drives the main menu and the store
 * without knowing how either is loaded. LoadMainMenu and LoadStore start the loading and fill the
 * two pointers later; the remaining calls work on whichever panel is there. HasMainMenu and
 * HasStore tell whether a call can have an effect yet.
 */
#pragma once

#include <memory>

#include "template/economy/idle_presenter.h"

namespace Template {

// Forward declarations are enough for the shared pointers below; code that calls into a panel
// needs its full header.
class IapPanel;
class MainMenuPanel;

/// The main menu and the store, which the idle game manager shows through. Each panel is there once it has loaded.
class IdleScreenPresenter : public IdlePresenter {
public:
    /// Hands the current run the maker of these, for each idle game manager that starts in it.
    static void Provide();

    // Null until the load started by LoadMainMenu has finished. The caller shares ownership, so a
    // kept copy prolongs the panel's life.
    std::shared_ptr<MainMenuPanel> GetMainMenuPanel() const override { return mainMenuPanel; }

    void LoadMainMenu(Engine::Handle<IdleTemplateGameManager> manager,
                      const Quorbit::AssetLoadHandle& parentHandle) override;
    void LoadStore(Engine::Handle<IdleTemplateGameManager> manager,
                   const Quorbit::AssetLoadHandle& parentHandle) override;

    // Acquiring and initialising are separate steps, since the second also needs the game manager.
    Engine::Handle<Game::AchievementManager> AcquireAchievementManager(Quorbit::Initialiser& initialiser) override;
    void InitialiseAchievements(Engine::Handle<Game::AchievementManager> achievements,
                                Engine::Handle<IdleTemplateGameManager> manager) override;

    bool HasMainMenu() const override { return !!mainMenuPanel; }
    Engine::Handle<Quorbit::Ui::UiPanel> GetMainMenuUiPanel() const override;
    CountText GetSoftCurrencyText() const override;
    CountText GetHardCurrencyText() const override;
    void SetUiButtonsShown(bool shown) override;
    void SetSettingsButtonEnabled(bool enabled) override;
    bool IsDisplayingMenu() const override;
    void LoadNonConsumable(Engine::Handle<MetaDataStorageIdleNonConsumable> row) override;

    // The bool of this group reports whether the dialog was shown, so a caller can try again later
    // after false.
    bool ShowJoinDiscord() override;
    bool ShowReview() override;
    bool ShowSurveyDialog() override;
    bool ShowSpecialEventDialog() override;
    bool ShowCampaign() override;
    bool ShowNoAdvertsIAP() override;
    bool ShowDoubleMoneyIAP() override;
    bool ShowPopup(const std::string& title, Engine::Handle<Engine::GameObject> prefab, Action onClose) override;
    void DebugForceOfflineRewardsDialog() override;

    bool HasStore() const override { return !!iapPanel; }
    void SetStoreSoftCurrency(double value) override;
    void SetStoreHardCurrency(double value) override;
    bool IsStoreVisible() const override;
    void SetStoreVisible(bool visible) override;
    void ShowStore(IapPanelSection section) override;
    // The two overloads differ in their text: one takes a predefined IapDialogText, the other free
    // strings.
    void ShowStoreDialog(IapDialogText text, Action buttonAction) override;
    void ShowStoreDialog(const std::string& title, const std::string& body, const std::string& buttonText,
                         Action buttonAction) override;
    void ShowStoreRetry(Action buttonAction, Action closeAction) override;

private:
    // Set by the load callbacks and not reset in this class, so a loaded panel lives at least as
    // long as the presenter.
    std::shared_ptr<MainMenuPanel> mainMenuPanel;
    std::shared_ptr<IapPanel> iapPanel;
};

}  // namespace Template
