/*
 * Shrinks a rectangle of free room from its left and top edges; a negative delta gives room back.
 */
#include "framework/utilities/gui/gui_positioning.h"

#include "framework/utilities/gui/gui_elements.h"

namespace Quorbit::Gui {

void GuiPositioning::MoveHorizontal(float delta) {
    position.x += delta;
    position.width -= delta;
}

void GuiPositioning::MoveVertical(float delta) {
    position.y += delta;
    position.height -= delta;
}

void GuiPositioning::Move(float deltaX, float deltaY) {
    MoveHorizontal(deltaX);
    MoveVertical(deltaY);
}

void GuiPositioning::SetIndentLevel(int value) {
    if (value == internalIndentLevel) return;
    internalIndentLevel = value;
    // Each new level shifts by its full indent: level 1 and then level 2 move the room in by 1 + 2
    // = 3 spacings.
    MoveHorizontal(static_cast<float>(value) * GuiElementVerticalGroup::indentSpacing);
}

void GuiPositioning::Reset() {
    position = initialPosition;
    internalIndentLevel = 0;
}

}  // namespace Quorbit::Gui
