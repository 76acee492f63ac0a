/*
 * Watches the primary mouse button each frame and raises an event when it goes down or up away
 * from this object. ChildPressed decides what counts as away by casting a ray through the UI at
 * the pointer.
 */
#include "ui/widgets/buttons/anti_button.h"

#include <algorithm>

#include "engine/canvas/events/event_system.h"
#include "engine/core/machine/input.h"

namespace Quorbit::Ui {

void AntiButton::Describe(Base::TypeBuilder<AntiButton>& type) {
    type.Extends<Engine::Component>();
}

void AntiButton::Update() {
    const Engine::Input& input = Engine::Service<Engine::Input>();
    // The listener check comes before ChildPressed, which spares the raycast when nobody would
    // hear the result.
    if (input.WasKeyPressed(Engine::Key::PrimaryMouseButton) && onPressedDown.HasHandlers()) {
        if (!ChildPressed()) onPressedDown.Raise();
        return;
    }
    if (input.WasKeyReleased(Engine::Key::PrimaryMouseButton) && onPressedUp.HasHandlers() && !ChildPressed())
        onPressedUp.Raise();
}

bool AntiButton::ChildPressed() const {
    const Engine::Handle<Engine::EventSystem> system = Engine::EventSystem::GetCurrent();
    // Without an event system nothing can be hit, so the press counts as outside.
    if (!system) return false;
    Engine::PointerEventData pointer;
    pointer.position = Engine::Service<Engine::Input>().GetMousePosition();
    std::vector<Engine::RaycastResult> hits;
    system->RaycastAll(pointer, hits);
    // Looks at all hits, not just the topmost, so this object still counts when other UI covers
    // it. Comparing with this matters because a hit may lie below a different AntiButton.
    return std::ranges::any_of(hits, [this](const Engine::RaycastResult& hit) {
        if (!hit.gameObject) return false;
        const auto found = hit.gameObject->GetComponentsInParent<AntiButton>(Engine::Inactive::Include);
        return std::ranges::any_of(found,
                                   [this](const Engine::Handle<AntiButton>& other) { return other.Get() == this; });
    });
}

}  // namespace Quorbit::Ui
