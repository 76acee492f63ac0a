#pragma once

#include <functional>
#include <string>

#include "engine/core/fwd.h"
#include "template/economy/iap_enums.h"
#include "ui/model/ui_manager_panel.h"

namespace Template {

class IdleTemplateGameManager;

/// The store: a row for each pack of currency, a pager of special purchases, and a dialog for failed purchases and
/// retries.
class IapPanel : public Quorbit::Ui::UiManagerPanel {
public:
    IapPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData);

    using Action = std::function<void()>;

    void Setup(Engine::Handle<IdleTemplateGameManager> gameManager);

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
};

}  // namespace Template
