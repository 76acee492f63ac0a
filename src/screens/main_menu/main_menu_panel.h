#pragma once

#include <string>

#include "template/economy/idle_template_game_manager.h"
#include "ui/model/ui_manager_panel.h"

namespace Template {

class UiDataPanelIdleMainMenu;

/// The heads-up display of the idle game: the currency counters, the buttons, and the one dialog that is open.
class MainMenuPanel : public Quorbit::Ui::UiManagerPanel {
public:
    using MenuState = IdleTemplateGameManager::MenuState;

    MainMenuPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData);

    /// Once, as soon as the panel has loaded.
    void Setup(Engine::Handle<IdleTemplateGameManager> idleGameManager);

    Engine::Handle<UiDataPanelIdleMainMenu> GetPanelData() const { return panelData; }
    MenuState GetCurrentMenuState() const;

    // These open their dialog only while none is open, and answer whether they did.

    bool ShowJoinDiscord();
    bool ShowNoAdvertsIAP();
    bool ShowDoubleMoneyIAP();
    bool ShowPopup(const std::string& title, Engine::Handle<Engine::GameObject> prefab,
                   IdleTemplateGameManager::Action onClose);

private:
    Engine::Handle<UiDataPanelIdleMainMenu> panelData;
};

}  // namespace Template
