/*
 * Ties the names used in authored scene data to the members of UiPanel.
 */
#include "ui/model/ui_panel.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "ui/model/ui_data_storage.h"
#include "ui/widgets/input/occluder.h"

namespace Quorbit::Ui {

void UiPanel::Describe(Base::TypeBuilder<UiPanel>& type) {
    // `raycasters` is left out because it is filled at run time through OnRaycasterAdded. A
    // renamed field here no longer matches scenes authored with the old name.
    type.Extends<VantleBehaviour>()
        .Field("dataStorage", &UiPanel::dataStorage)
        .Field("eventSystem", &UiPanel::eventSystem)
        .Field("secondaryDataStorageList", &UiPanel::secondaryDataStorageList)
        .Field("occluders", &UiPanel::occluders)
        .Field("canvases", &UiPanel::canvases)
        .Field("legacyRaycasters", &UiPanel::legacyRaycasters);
}

}  // namespace Quorbit::Ui
