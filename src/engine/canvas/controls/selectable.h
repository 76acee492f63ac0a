#pragma once

#include "base/color.h"
#include "engine/canvas/events/event_handlers.h"
#include "engine/canvas/ui_behaviour.h"

namespace Engine {

class Graphic;
class Image;
class Sprite;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// How a control's target graphic shows its state.
enum class SelectableTransition { None, ColorTint, SpriteSwap };
DESCRIBE_ENUM(SelectableTransition, None, ColorTint, SpriteSwap)

/// The base of the controls that can be pressed, selected and locked.
class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    static void Describe(Base::TypeBuilder<Selectable>& type);

    /// The control's own flag.
    bool GetInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own flag, and those of the canvas groups above it.
    bool IsInteractable() const { return interactable && groupsAllowInteraction; }
    SelectionState GetSelectionState() const;

    /// The graphic that shows the state: the one on the control's own object, unless another is given.
    Handle<Graphic> GetTargetGraphic() const;
    /// The target graphic, when that is an image.
    Handle<Image> GetImage() const;

    /// Makes this the current event system's selected control.
    void Select();

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnCanvasGroupChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override { OnCanvasGroupChanged(); }

    /// Shows a state: when the control is enabled, and then whenever its state changes.
    virtual void DoStateTransition(SelectionState state);
    /// Whether the control may act on this pointer.
    bool Accepts(const PointerEventData& eventData) const;

private:
    void Change(bool& flag, bool value);
    void Deselect();

    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    Handle<Graphic> targetGraphic;
    Base::Color normalColor = Base::Color::White;
    Base::Color highlightedColor = Base::Color::White;
    Base::Color pressedColor{0.8f, 0.8f, 0.8f};
    Base::Color selectedColor = Base::Color::White;
    Base::Color disabledColor{0.7f, 0.7f, 0.7f};
    Handle<Sprite> highlightedSprite;
    Handle<Sprite> pressedSprite;
    Handle<Sprite> selectedSprite;
    Handle<Sprite> disabledSprite;

    bool groupsAllowInteraction = true;
    bool pointerIsInside = false;
    bool pointerIsDown = false;
    bool hasSelection = false;
};

}  // namespace Engine
