#pragma once

#include <functional>
#include <string>

#include "engine/core/fwd.h"
#include "template/economy/iap_enums.h"
#include "ui/model/ui_manager_panel.h"

namespace Template {

class IdleTemplateGameManager;
class UiDataPanelIdleIap;

/// The idle game's store, loaded only by a game that sells in-app purchases: a row for each pack of currency, a pager
/// of special purchases, and a dialog for failed purchases and retries.
class IapPanel : public Quorbit::Ui::UiManagerPanel {
public:
    using Action = std::function<void()>;

    IapPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData);

    void Setup(Engine::Handle<IdleTemplateGameManager> gameManager);

    Engine::Handle<UiDataPanelIdleIap> GetPanelData() const { return panelData; }

    bool GetVisible() const;
    void SetVisible(bool visible);
    void ClearMode();
    void SetMode(IapPanelMode mode);
    void ShowDialog();
    void HideDialog();
    void ShowRetry(Action retryAction, Action cancelAction);
    void SetSection(IapPanelSection section);
    /// Points the special-purchase pager's first instance at its best page.
    void ShowBestSpecialIap();
    void RefreshStorePanels();

    void SetDialogText(IapDialogText text);
    /// Localisation keys.
    void SetDialogText(const std::string& title, const std::string& body, const std::string& buttonText);
    /// Runs once, at the next press of the dialog's button.
    void SetDialogButtonAction(Action action);

private:
    Engine::Handle<UiDataPanelIdleIap> panelData;
};

}  // namespace Template
