#pragma once

#include <string>

#include "ui/model/ui_manager_panel.h"

namespace Template {

class UiDataPanelBusy;

/// Dims the screen and takes its touches while the game waits for something.
class BusyPanel : public Quorbit::Ui::UiManagerPanel {
public:
    BusyPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData);

    Engine::Handle<UiDataPanelBusy> GetPanelData() const { return panelData; }

    bool GetVisible() const { return !disabled; }
    /// Hiding it also drops the message.
    void SetVisible(bool visible);
    /// Whether it hides the game altogether.
    bool GetSolid() const;
    void SetSolid(bool solid);
    /// A localisation key is translated.
    void SetMessage(const std::string& message);

private:
    Engine::Handle<UiDataPanelBusy> panelData;
    bool disabled = false;
};

}  // namespace Template
