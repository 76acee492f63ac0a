/*
 * Passes an accepted click first to the calls wired in content, then to the listeners of Clicked.
 */
#include "engine/canvas/controls/button.h"

namespace Engine {

void Button::Describe(Base::TypeBuilder<Button>& type) {
    type.Extends<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEventData& eventData) {
    if (!Accepts(eventData)) return;
    for (const WiredCall& call : onClick) call.Invoke();
    Clicked.Raise();
}

}  // namespace Engine
