/*
 * Describes the busy and overlay panels to the type builder, listing each child node under its
 * member's name as an Engine::DefaultPart field, on top of what the panel base type describes.
 */
#include "screens/main_menu/data/template_panel_data.h"

namespace Template {

// The string gives the field's name and the member pointer its place and type, so renaming a
// handle means changing both here.
void UiDataPanelBusy::Describe(Base::TypeBuilder<UiDataPanelBusy>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("rootCanvas", &UiDataPanelBusy::rootCanvas, Engine::DefaultPart)
        .Field("backgroundImage", &UiDataPanelBusy::backgroundImage, Engine::DefaultPart)
        .Field("messageText", &UiDataPanelBusy::messageText, Engine::DefaultPart);
}

// Each handle of the class has its entry here. One added to the class alone would be missing from
// the description.
void UiDataPanelOverlay::Describe(Base::TypeBuilder<UiDataPanelOverlay>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("bannerEnable", &UiDataPanelOverlay::bannerEnable, Engine::DefaultPart)
        .Field("bannerBackgroundImage", &UiDataPanelOverlay::bannerBackgroundImage, Engine::DefaultPart)
        .Field("debugBannerEnable", &UiDataPanelOverlay::debugBannerEnable, Engine::DefaultPart)
        .Field("messageEnable", &UiDataPanelOverlay::messageEnable, Engine::DefaultPart)
        .Field("messageTitleText", &UiDataPanelOverlay::messageTitleText, Engine::DefaultPart)
        .Field("messageBodyText", &UiDataPanelOverlay::messageBodyText, Engine::DefaultPart)
        .Field("messageButtonText", &UiDataPanelOverlay::messageButtonText, Engine::DefaultPart)
        .Field("messageButton", &UiDataPanelOverlay::messageButton, Engine::DefaultPart);
}

}  // namespace Template
