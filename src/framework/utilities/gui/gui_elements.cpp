/*
 * Measures and draws a tree of GUI elements in two passes. CalculateBounds runs down the tree: a
 * group hands its children what is left of its room, stores a rectangle for each and returns their
 * union with its padding. Render then draws from the stored rectangles, so layout has to come
 * first, and again after elements are added. A change reported by a child travels up as the return
 * value, and each group on the way raises its event.
 */
#include "framework/utilities/gui/gui_elements.h"

#include <algorithm>

#include "base/errors.h"
#include "engine/gui/gui.h"
#include "framework/utilities/extensions/rect_extensions.h"

namespace Quorbit::Gui {

namespace {

/// Puts the GUI's switch back however the element's render ends.
class EnabledScope {
public:
    explicit EnabledScope(bool enabled) : before(Engine::Gui::GetEnabled()) { Engine::Gui::SetEnabled(enabled); }
    EnabledScope(const EnabledScope&) = delete;
    EnabledScope& operator=(const EnabledScope&) = delete;
    ~EnabledScope() { Engine::Gui::SetEnabled(before); }

private:
    bool before;
};

}  // namespace

bool BaseGuiElement::Render(const Base::Rect& position) {
    const EnabledScope scope(enabled);
    return RenderElement(position);
}

Base::Rect BaseGuiElement::CalculateBounds(IGuiPositioning& positioning) {
    const Engine::GuiStyle* style = GetStyle();
    if (!style) throw Base::InvalidOperationError("An element of this kind needs a format with a style");
    const Base::Vec2 size = format.CalculatePaddedSize(style->CalcSize(format.content));
    const Base::Rect& room = positioning.GetPosition();
    return {room.x, room.y, size.x, size.y};
}

BaseGuiElementGroup::BaseGuiElementGroup(GuiFormat format, std::function<void()> onElementsChanged)
    : BaseGuiElement(std::move(format)) {
    // The parameter hides the event of the same name, hence `this->`. Create passes nullptr, which
    // becomes an empty function and is not connected.
    if (onElementsChanged) constructorHandler = this->onElementsChanged.Connect(std::move(onElementsChanged));
}

Base::Rect BaseGuiElementGroup::CalculateBounds(IGuiPositioning& positioning) {
    const GuiPadding& padding = format.padding;
    const Base::Rect& room = positioning.GetPosition();
    GuiPositioning inside(Base::Rect{room.x, room.y, room.width - padding.right, room.height - padding.bottom});
    inside.Move(padding.left, padding.top);

    elementBounds.assign(elements.size(), {});
    // Starting from the padding's corner gives an empty group the size of its padding. With
    // padding 5 on all sides and one element of 50 by 20, the union is 55 by 25 and the result 60
    // by 30.
    bounds = {room.x, room.y, padding.left, padding.top};
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Base::Rect placed = UpdatePositioning(inside, *elements[i]);
        bounds = RectExtensions::Union(bounds, placed);
        elementBounds[i] = placed;
    }
    bounds.width += padding.right;
    bounds.height += padding.bottom;
    return bounds;
}

bool BaseGuiElementGroup::RenderElement(const Base::Rect&) {
    // An empty group draws nothing, not even its box, and needs no layout.
    if (elements.empty()) return false;
    if (elementBounds.size() != elements.size()) {
        throw Base::InvalidOperationError("A group must be laid out with CalculateBounds before it is rendered");
    }
    if (const Engine::GuiStyle* style = GetStyle()) Engine::Gui::Box(bounds, format.content, *style);
    bool changed = false;
    // `|=` does not short-circuit, so the elements after a changed one are still drawn.
    for (std::size_t i = 0; i < elements.size(); ++i) changed |= elements[i]->Render(elementBounds[i]);
    if (changed) onElementsChanged.Raise();
    return changed;
}

Base::Rect GuiElementHorizontalGroup::UpdatePositioning(GuiPositioning& positioning, IGuiElement& element) {
    // Copied, because the move below changes the positioning and the result needs the corner from
    // before it.
    const Base::Rect room = positioning.GetPosition();
    const Base::Rect wanted = element.CalculateBounds(positioning);
    // In a room 200 wide, an element measuring 50 gets 200 without an alignment and 80 with
    // FixedWidth(80). Without an alignment, one wider than the room keeps its own width.
    const float width = element.GetAlignment() ? element.GetAlignment()->CalculateWidth(wanted.width)
                                               : std::max(wanted.width, room.width);
    positioning.MoveHorizontal(width);
    return {room.x, room.y, width, wanted.height};
}

Base::Rect GuiElementVerticalGroup::UpdatePositioning(GuiPositioning& positioning, IGuiElement& element) {
    const Base::Rect room = positioning.GetPosition();
    const Base::Rect wanted = element.CalculateBounds(positioning);
    positioning.MoveVertical(wanted.height);
    return {room.x, room.y, std::max(room.width, wanted.width), wanted.height};
}

const Engine::GuiStyle* GuiElementLabel::GetDefaultStyle() const {
    return &Engine::Gui::GetSkin().label;
}

bool GuiElementLabel::RenderElement(const Base::Rect& position) {
    Engine::Gui::Label(position, GetLabel(), *GetStyle());
    return false;
}

GuiElementButton::GuiElementButton(GuiFormat format, std::function<void()> onPressed)
    : BaseGuiElement(std::move(format)) {
    if (onPressed) constructorHandler = this->onPressed.Connect(std::move(onPressed));
}

const Engine::GuiStyle* GuiElementButton::GetDefaultStyle() const {
    return &Engine::Gui::GetSkin().button;
}

bool GuiElementButton::RenderElement(const Base::Rect& position) {
    // A press goes to the button's handlers alone: the false result does not make the enclosing
    // group raise its change event.
    if (Engine::Gui::Button(position, GetLabel(), *GetStyle())) onPressed.Raise();
    return false;
}

const Engine::GuiStyle* GuiElementToggle::GetDefaultStyle() const {
    return &Engine::Gui::GetSkin().toggle;
}

bool GuiElementToggle::RenderElement(const Base::Rect& position) {
    // SetValue ignores an equal value, so a render without a click raises nothing. A change made
    // by code between renders is reported here too.
    SetValue(Engine::Gui::Toggle(position, GetValue(), GetLabel(), *GetStyle()));
    // Reported once: a change that had been reported on every later render made its group raise each frame.
    return TakeValueHasChanged();
}

// The fixed size keeps a horizontal group from stretching the gap over the rest of the row.
GuiElementSpacing::GuiElementSpacing(Base::Vec2 spacing)
    : BaseGuiElement(
          GuiFormat(Engine::GuiContent::none, std::nullopt, GuiPadding::zero, GuiAlignment::FixedSize(spacing))),
      spacing(spacing) {}

// Replaces the base's measure, which would throw because a spacing has no style.
Base::Rect GuiElementSpacing::CalculateBounds(IGuiPositioning& positioning) {
    const Base::Rect& room = positioning.GetPosition();
    return {room.x, room.y, spacing.x, spacing.y};
}

}  // namespace Quorbit::Gui
