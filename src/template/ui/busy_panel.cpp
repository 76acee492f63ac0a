/*
 * Shows, hides and dims the waiting panel by writing to the parts of its UiDataPanelBusy.
 */
#include "template/ui/busy_panel.h"

#include "template/ui/template_panel_data.h"

namespace Template {
namespace {

constexpr float TranslucentAlpha = 0.5f;

}  // namespace

BusyPanel::BusyPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData)
    : UiManagerPanel(std::move(uiScene), uiData, std::move(secondaryData)),
      panelData(UiManagerPanel::GetPanelData<UiDataPanelBusy>()) {
    SetSolid(false);
}

void BusyPanel::SetVisible(bool visible) {
    disabled = !visible;
    panelData->rootCanvas->disabled.SetValue(disabled);
    // Without this, the next wait that sets no message of its own would show the old one.
    if (disabled) panelData->messageText->text.Unset();
}

bool BusyPanel::GetSolid() const {
    // The exact comparison works because SetSolid writes an alpha of either exactly 1 or 0.5.
    return panelData->backgroundImage->colour.GetValue().a == 1;
}

void BusyPanel::SetSolid(bool solid) {
    panelData->backgroundImage->colour.SetValue({0, 0, 0, solid ? 1 : TranslucentAlpha});
}

void BusyPanel::SetMessage(const std::string& message) {
    panelData->messageText->text.SetValue(message);
}

}  // namespace Template
