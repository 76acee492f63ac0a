#pragma once

#include "engine/canvas/controls/selectable.h"

namespace Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
DESCRIBE_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// Picks a number from a range. Its fill and its handle each travel across their own parent.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static void Describe(Base::TypeBuilder<Slider>& type);

    float GetValue() const { return value; }
    /// Clamped to the range.
    void SetValue(float newValue);
    float GetMinValue() const { return minValue; }
    void SetMinValue(float newValue);
    float GetMaxValue() const { return maxValue; }
    void SetMaxValue(float newValue);
    /// Where in the range the value lies, from 0 to 1.
    float GetNormalizedValue() const { return Base::InverseLerp(minValue, maxValue, value); }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void OnDrag(const PointerEventData& eventData) override;

    /// Raised for a change by the player or by code.
    Base::Event<float> ValueChanged;

protected:
    void OnEnable() override;

private:
    int GetAxis() const;
    bool IsReversed() const;
    void ApplyRange();
    void ShowValue();

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
};

}  // namespace Engine
