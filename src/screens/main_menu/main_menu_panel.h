#pragma once

#include <string>

#include "template/economy/idle_template_game_manager.h"
#include "ui/model/ui_manager_panel.h"

namespace Template {

class MetaDataStorageIdleNonConsumable;
class UiDataPanelIdleMainMenu;

/// The heads-up display of the idle game: the currency counters, the buttons, and the HUD's dialogs, one open at a
/// time. Each opener answers whether it opened its dialog, which it does only while no other is open.
class MainMenuPanel : public Quorbit::Ui::UiManagerPanel {
public:
    using MenuState = IdleTemplateGameManager::MenuState;

    MainMenuPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData);

    /// Once, as soon as the panel has loaded.
    void Setup(Engine::Handle<IdleTemplateGameManager> idleGameManager);

    Engine::Handle<UiDataPanelIdleMainMenu> GetPanelData() const { return panelData; }
    MenuState GetCurrentMenuState() const;

    bool ShowReview();
    bool ShowJoinDiscord();
    bool ShowSurveyDialog();
    bool ShowSpecialEventDialog();
    bool ShowCampaign();
    bool ShowNoAdvertsIAP();
    bool ShowDoubleMoneyIAP();
    bool ShowPopup(const std::string& title, Engine::Handle<Engine::GameObject> prefab,
                   IdleTemplateGameManager::Action onClose);
    void DebugForceOfflineRewardsDialog();
    /// Offers a non-consumable purchase on the HUD.
    void LoadNonConsumable(Engine::Handle<MetaDataStorageIdleNonConsumable> nonConsumable);

private:
    Engine::Handle<UiDataPanelIdleMainMenu> panelData;
};

}  // namespace Template
