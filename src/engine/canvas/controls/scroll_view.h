#pragma once

#include <optional>

#include "base/geometry.h"
#include "engine/canvas/events/event_handlers.h"
#include "engine/canvas/ui_behaviour.h"

namespace Engine {

/// What happens at the ends of a scroll view's range.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };
DESCRIBE_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped)

/// Moves its content behind a viewport with drags and the wheel. It runs on unscaled time, and leaves clipping to a
/// Mask. Distances are in the viewport's units, which the content's parent must share.
class ScrollView : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void Describe(Base::TypeBuilder<ScrollView>& type);

    Handle<RectTransform> GetContent() const { return content; }
    void SetContent(Handle<RectTransform> value) { content = value; }
    /// The view's own rectangle, unless another is given.
    RectTransform& GetViewport() const;

    bool GetHorizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool GetVertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }

    /// In units a second.
    Base::Vec2 GetVelocity() const { return velocity; }
    void SetVelocity(Base::Vec2 value) { velocity = value; }
    void StopMovement() { velocity = Base::Vec2(0.0f); }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. It leaves that range while the content is
    /// pulled past an end. Setting an axis stops the movement along it.
    Base::Vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Base::Vec2 value);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOn(0, value); }
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOn(1, value); }

    /// The content in the viewport's space, grown about its pivot to be at least as large as the viewport.
    Base::Rect GetContentBounds() const;
    /// Whether the content is larger than the viewport along that axis.
    bool IsHorizontalScrollingNeeded() const { return GetRange().x > 0.0f; }
    bool IsVerticalScrollingNeeded() const { return GetRange().y > 0.0f; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;

    /// Raised in the late update, with the normalised position, when that has changed for any reason.
    Base::Event<Base::Vec2> ValueChanged;

protected:
    void OnEnable() override { layoutIsSettled = false; }
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Drag {
        int pointerId = 0;
        Base::Vec2 pointerStart{0.0f};
        Base::Vec2 contentStart{0.0f};
    };

    Base::Vec2 GetRange() const;
    Base::Vec2 GetFreeAxes() const { return {horizontal, vertical}; }
    /// The way back into the range, were the content moved by `shift`.
    Base::Vec2 GetCorrection(Base::Vec2 shift = Base::Vec2(0.0f)) const;
    std::optional<Base::Vec2> ToViewport(const PointerEventData& eventData) const;
    void SetNormalizedPositionOn(int axis, float value);
    void Move(Base::Vec2 shift);
    void Coast(float deltaTime);
    void SettleLayout();

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    /// About how many seconds the content takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed that is left after a second.
    float decelerationRate = 0.135f;
    /// Units for each notch of the wheel.
    float scrollSensitivity = 80.0f;

    std::optional<Drag> drag;
    Base::Vec2 velocity{0.0f};
    Base::Vec2 previousPosition{0.0f};
    std::optional<Base::Vec2> reportedPosition;
    bool layoutIsSettled = false;
};

}  // namespace Engine
