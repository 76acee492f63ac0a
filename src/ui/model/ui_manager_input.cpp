/*
 * Answers for the registered panels together whether the UI has the input and how much of the
 * screen it covers. Input blocking is pushed to each panel in `namePanelDictionary`, and
 * `inputBlocked` remembers it for the pointer queries. The late update gathers the covered area
 * afresh and compares it with `screenOccluded`, so a notification goes out only on a change.
 */
#include "engine/canvas/events/event_system.h"
#include "engine/core/machine/screen.h"
#include "framework/utilities/extensions/rect_extensions.h"
#include "ui/model/ui_manager_panel.h"
#include "ui/model/ui_notifications.h"

namespace Quorbit::Ui {

std::shared_ptr<InputBlocker> UiManager::BlockInput() {
    return std::make_shared<InputBlocker>(*this);
}

void UiManager::BlockInput(bool blocked) {
    for (const auto& [name, panel] : namePanelDictionary) panel->BlockInput(blocked);
    inputBlocked = blocked;
}

// Holds its own reference across the suspension. LoadPanel uses it to keep input blocked until the
// frame after a panel opens.
Engine::Routine UiManager::DelayedDispose(std::shared_ptr<IDisposable> disposable) {
    co_await Engine::NextFrame();
    disposable->Dispose();
}

bool UiManager::IsHandlingInput() const {
    return IsHandlingInput(Engine::PointerEventData::MousePointerId);
}

bool UiManager::IsHandlingInput(int pointerId) const {
    return inputBlocked || uiEventSystem->IsPointerOverGameObject(pointerId);
}

// One rectangle around all covered areas, gaps included: panels covering x 0 to 100 and 300 to 400
// give 0 to 400, so a rectangle at 150 to 200 counts as occluded.
std::optional<Base::Rect> UiManager::GetOcclusionArea() const {
    std::optional<Base::Rect> area;
    for (const auto& [name, panel] : namePanelDictionary) {
        if (const auto covered = panel->GetOcclusionArea())
            area = RectExtensions::Union(area.value_or(*covered), *covered);
    }
    return area;
}

bool UiManager::IsRectangleOccluded(const Base::Rect& rectangle) const {
    const auto area = GetOcclusionArea();
    return area && area->Overlaps(rectangle);
}

UpdateState UiManager::OnLateUpdate() {
    const Base::Vec2 screenSize = Engine::Service<Engine::Screen>().GetSize();
    // Any overlap with the screen counts, not just full cover.
    const bool occluded = IsRectangleOccluded(Base::Rect::FromMinMax({}, screenSize));
    if (occluded == screenOccluded) return UpdateState::Updating;

    if (occluded) {
        Trigger(ScreenHasBecomeOccludedByUiNotification());
    } else {
        Trigger(ScreenHasStoppedBeingOccludedByUiNotification());
    }
    screenOccluded = occluded;
    return UpdateState::Updating;
}

}  // namespace Quorbit::Ui
