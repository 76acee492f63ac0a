#pragma once

#include <functional>
#include <memory>
#include <string>

#include "template/economy/iap_enums.h"
#include "template/fwd.h"

namespace Engine {
class GameObject;
}

namespace Game {
class AchievementManager;
}

namespace Quorbit::Ui {
class UiDataStorageNodeNumberCountText;
}

namespace Template {

class IdleTemplateGameManager;
class MainMenuPanel;
class MetaDataStorageIdleNonConsumable;

/// What the idle game manager shows through the menus above it: the main menu with its counters, prompts and buttons,
/// and the store; and the achievements that the menus keep. The screens implement it and hand one to the manager at
/// start-up (see IdlePresenterMaker). This one shows nothing: it has no main menu and no store, and every prompt counts
/// as not shown.
class IdlePresenter {
public:
    using Action = std::function<void()>;
    using CountText = Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberCountText>;

    virtual ~IdlePresenter() = default;

    /// Load the panels under the scene's assets and, once each is loaded, set it up for the manager.
    virtual void LoadMainMenu(Engine::Handle<IdleTemplateGameManager>, const Quorbit::AssetLoadHandle&) {}
    virtual void LoadStore(Engine::Handle<IdleTemplateGameManager>, const Quorbit::AssetLoadHandle&) {}

    /// The achievements, acquired as the manager initialises so that they are registered before it. None here.
    virtual Engine::Handle<Game::AchievementManager> AcquireAchievementManager(Quorbit::Initialiser&) { return {}; }
    /// Once the manager's scene is set up.
    virtual void InitialiseAchievements(Engine::Handle<Game::AchievementManager>,
                                        Engine::Handle<IdleTemplateGameManager>) {}

    // The main menu. Each call below does nothing, and gives false or nothing, while there is none.

    virtual bool HasMainMenu() const { return false; }
    virtual std::shared_ptr<MainMenuPanel> GetMainMenuPanel() const { return nullptr; }
    /// The UI panel of the main menu's scene.
    virtual Engine::Handle<Quorbit::Ui::UiPanel> GetMainMenuUiPanel() const { return {}; }
    /// The counters of the heads-up display.
    virtual CountText GetSoftCurrencyText() const { return {}; }
    virtual CountText GetHardCurrencyText() const { return {}; }
    virtual void SetUiButtonsShown(bool) {}
    virtual void SetSettingsButtonEnabled(bool) {}
    /// Whether a menu is open.
    virtual bool IsDisplayingMenu() const { return false; }
    virtual void LoadNonConsumable(Engine::Handle<MetaDataStorageIdleNonConsumable>) {}

    // Prompts of the main menu: each says whether it was shown.

    virtual bool ShowJoinDiscord() { return false; }
    virtual bool ShowReview() { return false; }
    virtual bool ShowSurveyDialog() { return false; }
    virtual bool ShowSpecialEventDialog() { return false; }
    virtual bool ShowCampaign() { return false; }
    virtual bool ShowNoAdvertsIAP() { return false; }
    virtual bool ShowDoubleMoneyIAP() { return false; }
    virtual bool ShowPopup(const std::string&, Engine::Handle<Engine::GameObject>, Action) { return false; }
    virtual void DebugForceOfflineRewardsDialog() {}

    // The store. Each call below does nothing, and gives false, while there is none.

    virtual bool HasStore() const { return false; }
    /// The store's own balances.
    virtual void SetStoreSoftCurrency(double) {}
    virtual void SetStoreHardCurrency(double) {}
    virtual bool IsStoreVisible() const { return false; }
    virtual void SetStoreVisible(bool) {}
    /// Opens the store on that section, at its best special offer.
    virtual void ShowStore(IapPanelSection) {}
    /// A dialog over the store whose button closes it and then runs the action.
    virtual void ShowStoreDialog(IapDialogText, Action) {}
    /// A dialog over the store whose button runs the action.
    virtual void ShowStoreDialog(const std::string&, const std::string&, const std::string&, Action) {}
    virtual void ShowStoreRetry(Action, Action) {}
};

/// Makes the presenter of each idle game manager. The game provides it to the run; without one, a manager shows
/// nothing.
struct IdlePresenterMaker {
    std::function<std::shared_ptr<IdlePresenter>()> make;
};

}  // namespace Template
