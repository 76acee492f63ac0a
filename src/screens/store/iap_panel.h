#pragma once

#include "template/economy/idle_template_game_manager.h"
#include "ui/model/ui_manager_panel.h"

namespace Template {

class UiDataPanelIdleIap;

/// The idle game's store, loaded only by a game that sells in-app purchases.
class IapPanel : public Quorbit::Ui::UiManagerPanel {
public:
    IapPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData);

    void Setup(Engine::Handle<IdleTemplateGameManager> idleGameManager);

    Engine::Handle<UiDataPanelIdleIap> GetPanelData() const { return panelData; }

private:
    Engine::Handle<UiDataPanelIdleIap> panelData;
};

}  // namespace Template
