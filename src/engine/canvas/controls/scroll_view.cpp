#include "engine/canvas/controls/scroll_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

/// Distances below this are rounding errors.
constexpr float Tolerance = 0.01f;
constexpr float RestingSpeed = 1.0f;
/// How quickly, in a second, the velocity follows the finger's.
constexpr float VelocityResponse = 20.0f;
/// The share of the finger's movement that the content follows just past an end.
constexpr float OverdragGive = 0.5f;

/// How far the content goes past an end when it is pulled that far: ever less, and never a whole viewport.
float Stretch(float pull, float viewSize) {
    const float given = pull * OverdragGive;
    return viewSize > 0.0f ? given * viewSize / (std::abs(given) + viewSize) : 0.0f;
}

}  // namespace

void ScrollView::Describe(Base::TypeBuilder<ScrollView>& type) {
    type.Extends<UiBehaviour>()
        .Field("content", &ScrollView::content, Base::Required)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movementType", &ScrollView::movementType)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity);
}

RectTransform& ScrollView::GetViewport() const {
    return viewport ? *viewport : GetRectTransform();
}

Base::Vec2 ScrollView::GetNormalizedPosition() const {
    const Base::Vec2 hidden = GetViewport().GetRect().GetMin() - GetContentBounds().GetMin();
    const Base::Vec2 range = GetRange();
    const auto along = [&](int axis) {
        return range[axis] > 0.0f ? hidden[axis] / range[axis] : hidden[axis] > Tolerance ? 1.0f : 0.0f;
    };
    return {along(0), along(1)};
}

void ScrollView::SetNormalizedPosition(Base::Vec2 value) {
    SetHorizontalNormalizedPosition(value.x);
    SetVerticalNormalizedPosition(value.y);
}

Base::Rect ScrollView::GetContentBounds() const {
    const RectTransform& view = GetViewport();
    if (!content) return view.GetRect();

    Base::Vec2 min(Base::Infinity);
    Base::Vec2 max(-Base::Infinity);
    for (const Base::Vec3& corner : content->GetLocalCorners()) {
        // Going up by local poses keeps the bounds right while a dialog that is popping up has no scale yet.
        Base::Vec3 point = corner;
        const RectTransform* rect = content.Get();
        for (; rect && rect != &view; rect = rect->GetParentRect())
            point = rect->GetLocalPosition() + rect->GetLocalRotation() * (rect->GetLocalScale() * point);
        if (!rect) point = view.InverseTransformPoint(content->TransformPoint(corner));
        min = glm::min(min, Base::Vec2(point));
        max = glm::max(max, Base::Vec2(point));
    }
    const Base::Vec2 missing = glm::max(view.GetRect().GetSize() - (max - min), 0.0f);
    return Base::Rect::FromMinMax(min - missing * content->GetPivot(), max + missing * (1.0f - content->GetPivot()));
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !content) return;
    if (const std::optional<Base::Vec2> point = ToViewport(eventData))
        drag = Drag{eventData.pointerId, *point, content->GetAnchoredPosition()};
}

void ScrollView::OnDrag(const PointerEventData& eventData) {
    const std::optional<Base::Vec2> point = ToViewport(eventData);
    if (!drag || drag->pointerId != eventData.pointerId || !content || !point) return;

    const Base::Vec2 wanted = drag->contentStart + *point - drag->pointerStart - content->GetAnchoredPosition();
    const Base::Vec2 correction = GetCorrection(wanted);
    Base::Vec2 shift = wanted + correction;
    if (movementType == ScrollMovement::Elastic) {
        const Base::Vec2 size = GetViewport().GetRect().GetSize();
        shift -= Base::Vec2(Stretch(correction.x, size.x), Stretch(correction.y, size.y));
    }
    Move(shift);
}

void ScrollView::OnEndDrag(const PointerEventData& eventData) {
    if (drag && drag->pointerId == eventData.pointerId) drag.reset();
}

void ScrollView::OnScroll(const PointerEventData& eventData) {
    if (!content || drag) return;
    const Base::Vec2 notches = eventData.scrollDelta;
    const Base::Vec2 shift = Base::Vec2(-notches.x + (vertical ? 0.0f : notches.y), -notches.y) * scrollSensitivity;
    StopMovement();
    Move(shift + GetCorrection(shift));
}

void ScrollView::LateUpdate() {
    if (!content) return;
    SettleLayout();

    const float deltaTime = Time::GetUnscaledDeltaTime();
    if (deltaTime > 0.0f && !drag) Coast(deltaTime);
    if (deltaTime > 0.0f && drag && inertia) {
        const Base::Vec2 present = (content->GetAnchoredPosition() - previousPosition) / deltaTime;
        velocity = Base::Lerp(velocity, present, deltaTime * VelocityResponse);
    }
    previousPosition = content->GetAnchoredPosition();
    if (Assign(reportedPosition, GetNormalizedPosition())) ValueChanged.Raise(*reportedPosition);
}

void ScrollView::OnDisable() {
    drag.reset();
    StopMovement();
}

Base::Vec2 ScrollView::GetRange() const {
    const Base::Vec2 range = GetContentBounds().GetSize() - GetViewport().GetRect().GetSize();
    return range * glm::step(Tolerance, range);
}

Base::Vec2 ScrollView::GetCorrection(Base::Vec2 shift) const {
    if (movementType == ScrollMovement::Unrestricted) return Base::Vec2(0.0f);
    const Base::Rect& view = GetViewport().GetRect();
    const Base::Rect bounds = GetContentBounds();
    const Base::Vec2 correction = glm::min(view.GetMin() - (bounds.GetMin() + shift), 0.0f) +
                                  glm::max(view.GetMax() - (bounds.GetMax() + shift), 0.0f);
    return correction * glm::step(Tolerance, glm::abs(correction)) * GetFreeAxes();
}

std::optional<Base::Vec2> ScrollView::ToViewport(const PointerEventData& eventData) const {
    return GetViewport().ScreenPointToLocalPoint(eventData.position, eventData.pointerPressRaycast.eventCamera.Get());
}

void ScrollView::SetNormalizedPositionOn(int axis, float value) {
    if (!content || !std::isfinite(value)) return;
    SettleLayout();

    const float wantedMin = GetViewport().GetRect().GetMin()[axis] - value * GetRange()[axis];
    const float shift = wantedMin - GetContentBounds().GetMin()[axis];
    if (std::abs(shift) <= Tolerance) return;
    Base::Vec2 position = content->GetAnchoredPosition();
    position[axis] += shift;
    content->SetAnchoredPosition(position);
    velocity[axis] = 0.0f;
}

void ScrollView::Move(Base::Vec2 shift) {
    content->SetAnchoredPosition(content->GetAnchoredPosition() + shift * GetFreeAxes());
}

void ScrollView::Coast(float deltaTime) {
    const Base::Vec2 correction = GetCorrection();
    Base::Vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity[axis];
        if (movementType == ScrollMovement::Elastic && correction[axis] != 0.0f) {
            shift[axis] = Base::SmoothDamp(0.0f, correction[axis], speed, elasticity, deltaTime);
            if (std::abs(speed) < RestingSpeed && std::abs(correction[axis]) < 1.0f) shift[axis] = correction[axis];
        } else {
            speed *= inertia ? std::pow(decelerationRate, deltaTime) : 0.0f;
            shift[axis] = speed * deltaTime;
        }
        if (std::abs(speed) < RestingSpeed) speed = 0.0f;
    }
    if (movementType == ScrollMovement::Clamped) {
        const Base::Vec2 stop = GetCorrection(shift);
        shift += stop;
        velocity *= Base::Vec2(glm::equal(stop, Base::Vec2(0.0f)));
    }
    Move(shift);
}

void ScrollView::SettleLayout() {
    if (!std::exchange(layoutIsSettled, true)) Canvas::ForceUpdateCanvases();
}

}  // namespace Engine
