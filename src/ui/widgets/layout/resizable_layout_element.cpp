#include "ui/widgets/layout/resizable_layout_element.h"

#include "engine/core/time.h"

namespace Quorbit::Ui {

void ResizableLayoutElement::Describe(Base::TypeBuilder<ResizableLayoutElement>& type) {
    type.Extends<ScaledLayoutElement>().Field("moveSpeed", &ResizableLayoutElement::moveSpeed);
}

void ResizableLayoutElement::Expand() {
    targetExpansion = 1.0f;
    if (IsAtTarget()) return;
    expansion = 0.0f;
    active = true;
}

void ResizableLayoutElement::Contract() {
    targetExpansion = 0.0f;
    if (!IsAtTarget()) active = true;
}

void ResizableLayoutElement::Update() {
    if (!active) return;
    const float seconds = deltaTimeFunction ? deltaTimeFunction() : Engine::Time::GetDeltaTime();
    expansion = Base::MoveTowards(expansion, targetExpansion, moveSpeed * seconds);
    if (IsAtTarget()) {
        active = false;
        ElementHasResized.Raise(targetExpansion);
    } else {
        ElementIsResizing.Raise(expansion);
    }
    SetDirty();
}

}  // namespace Quorbit::Ui
