#include "engine/canvas/controls/slider.h"

#include "engine/canvas/rect_transform.h"

namespace Engine {
namespace {

void AnchorAlong(RectTransform& rect, int axis, float from, float to) {
    Base::Vec2 min = rect.GetAnchorMin();
    Base::Vec2 max = rect.GetAnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

}  // namespace

void Slider::Describe(Base::TypeBuilder<Slider>& type) {
    type.Extends<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value);
}

void Slider::SetValue(float newValue) {
    if (std::isnan(newValue)) return;
    if (!Assign(value, Base::Clamp(wholeNumbers ? Base::Round(newValue) : newValue, minValue, maxValue))) return;
    ShowValue();
    ValueChanged.Raise(value);
}

void Slider::SetMinValue(float newValue) {
    if (Assign(minValue, newValue)) ApplyRange();
}

void Slider::SetMaxValue(float newValue) {
    if (Assign(maxValue, newValue)) ApplyRange();
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    OnDrag(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (!Accepts(eventData)) return;
    const Handle<RectTransform> mover = handleRect ? handleRect : fillRect;
    const RectTransform& track = mover && mover->GetParentRect() ? *mover->GetParentRect() : GetRectTransform();
    const std::optional<Base::Vec2> point =
        track.ScreenPointToLocalPoint(eventData.position, eventData.pointerPressRaycast.eventCamera.Get());
    if (!point) return;

    const int axis = GetAxis();
    const float share =
        Base::InverseLerp(track.GetRect().GetMin()[axis], track.GetRect().GetMax()[axis], (*point)[axis]);
    SetValue(Base::Lerp(minValue, maxValue, IsReversed() ? 1.0f - share : share));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ApplyRange();
}

int Slider::GetAxis() const {
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    return IndexOf(vertical ? Axis::Vertical : Axis::Horizontal);
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::ApplyRange() {
    SetValue(value);
    ShowValue();
}

void Slider::ShowValue() {
    const float place = IsReversed() ? 1.0f - GetNormalizedValue() : GetNormalizedValue();
    if (fillRect) AnchorAlong(*fillRect, GetAxis(), IsReversed() ? place : 0.0f, IsReversed() ? 1.0f : place);
    if (handleRect) AnchorAlong(*handleRect, GetAxis(), place, place);
}

}  // namespace Engine
