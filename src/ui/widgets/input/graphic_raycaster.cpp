/*
 * Ties a raycaster to its panel from waking to destruction, and passes the results of each raycast
 * through one filter shared by all raycasters of this class.
 */
#include "ui/widgets/input/graphic_raycaster.h"

#include "ui/model/ui_panel.h"

namespace Quorbit::Ui {
namespace {

struct RaycastFilter {
    GraphicRaycaster::Filter filter;
};

}  // namespace

void GraphicRaycaster::Describe(Base::TypeBuilder<GraphicRaycaster>& type) {
    type.Extends<Engine::GraphicRaycaster>().Field("uiPanel", &GraphicRaycaster::uiPanel);
}

// Replaces the previous filter for every instance; an empty one turns filtering off.
void GraphicRaycaster::SetFilterRaycastArrayDelegate(Filter filter) {
    Engine::Shared<RaycastFilter>().filter = std::move(filter);
}

void GraphicRaycaster::Awake() {
    if (!uiPanel) uiPanel = GetComponentInParent<UiPanel>();
    if (uiPanel) uiPanel->OnRaycasterAdded(this);
}

void GraphicRaycaster::OnDestroy() {
    if (uiPanel) uiPanel->OnRaycasterRemoved(this);
}

void GraphicRaycaster::Raycast(const Engine::PointerEventData& eventData, Results& resultAppendList) {
    Engine::GraphicRaycaster::Raycast(eventData, resultAppendList);
    // The filter gets the caller's whole list, including entries that were in it before this
    // raycast.
    if (const Filter& filter = Engine::Shared<RaycastFilter>().filter) filter(resultAppendList);
}

void GraphicRaycaster::Raycast(Base::Vec2 position, Results& resultAppendList) {
    // Goes through the other overload, so the filter applies here too.
    Raycast(Engine::PointerEventData{.position = position}, resultAppendList);
}

}  // namespace Quorbit::Ui
