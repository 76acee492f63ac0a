/*
 * Declares two panel types that hold handles to their child nodes and have no behaviour of their
 * own. Describe names those handles for the type builder, and code that drives a panel reaches its
 * nodes through the public members.
 */
#pragma once

#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/media/drawing_nodes.h"
#include "ui/model/nodes/media/ui_data_storage_node_image.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_enable.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/nodes/ui_data_storage_node_panel.h"

// The nodes of the template's small panels.
namespace Template {

class UiDataPanelBusy : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelBusy>& type);

    // Nothing in this class fills the handles; it only describes them.
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeCanvas> rootCanvas;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeImage> backgroundImage;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> messageText;
};

class UiDataPanelOverlay : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelOverlay>& type);

    // The banner, the debug banner and the message have separate enable nodes, so one can be
    // switched without the others.
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> bannerEnable;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeImage> bannerBackgroundImage;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> debugBannerEnable;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> messageEnable;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> messageTitleText;
    // A raw text node, unlike the title and the button caption, so code that sets the body works
    // with another node type.
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeRawText> messageBodyText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> messageButtonText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> messageButton;
};

}  // namespace Template
