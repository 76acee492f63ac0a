#pragma once

#include <optional>
#include <unordered_set>

#include "engine/canvas/controls/scroll_view.h"

namespace Quorbit::Ui {

/// The framework's scroll view. It reports drags, changes of its content and pulls past its ends, can be made to
/// ignore drags, and can switch off the axes along which its content fits.
class ScrollRect : public Engine::ScrollView {
public:
    /// The side that the content keeps to along each axis that scrolls; the other axes centre it.
    enum class AdaptiveMode {
        None,
        TopLeft,
        TopCentre,
        TopRight,
        MiddleLeft,
        MiddleRight,
        BottomLeft,
        BottomCentre,
        BottomRight
    };
    friend DESCRIBE_ENUM(AdaptiveMode, None, TopLeft, TopCentre, TopRight, MiddleLeft, MiddleRight, BottomLeft,
                         BottomCentre, BottomRight)

    static void Describe(Base::TypeBuilder<ScrollRect>& type);

    /// Whether a drag with the primary button is going on.
    bool IsDragging() const { return draggingValue; }
    bool IsInteractable() const { return !interactionDisabled; }
    /// Switched off, it ignores drags, and one that is going on ends.
    void SetInteractable(bool value);

    /// In viewport sizes a second.
    Base::Vec2 GetScaledVelocity() const;
    /// That rectangle in the viewport's space, from its transformed lowest corner to its transformed highest.
    Base::Rect GetContentRectangle(const Engine::RectTransform& rectTransform) const;
    /// Whether the content is larger than the viewport along that axis.
    bool HorizontalScrollingNeeded() const;
    bool VerticalScrollingNeeded() const;

    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;

    /// At every drag that begins while it takes drags.
    Base::Event<> startedScrolling;
    /// With the content's size, when that or the set of the content's children has changed.
    Base::Event<Base::Vec3> ContentSizeHasChanged;
    Base::Event<bool> draggingChanged;
    /// How far the position lies outside 0 to 1, the velocity, and whether the finger is still down.
    Base::Event<Base::Vec2, Base::Vec2, bool> draggingOverLimit;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SetDragging(bool value);
    bool HaveChildrenChanged();
    void Adapt();

    AdaptiveMode adaptiveMode = AdaptiveMode::None;
    std::unordered_set<Engine::Handle<Engine::RectTransform>> contentSet;
    std::unordered_set<Engine::Handle<Engine::RectTransform>> previousContentSet;
    bool draggingValue = false;
    bool interactionDisabled = false;
    std::optional<Base::Vec2> draggedOverLimit;
    Base::Vec3 currentContentSize{0.0f};
    bool originalHorizontal = false;
    bool originalVertical = false;
};

}  // namespace Quorbit::Ui
