/*
 * Adds drag state, events and automatic axis switching around the base scroll view. The drag
 * handlers pass each accepted event on to the base and keep one dragging flag, whose changes go
 * through SetDragging. After the base's late update, the content's size and children are compared
 * with the last known ones, and then the axes and pivot are adapted if a mode is set.
 */
#include "ui/widgets/scroll/scroll_rect.h"

#include <array>

#include "engine/canvas/rect_transform.h"
#include "framework/utilities/extensions/vector3_extensions.h"

namespace Quorbit::Ui {

void ScrollRect::Describe(Base::TypeBuilder<ScrollRect>& type) {
    type.Extends<Engine::ScrollView>().Field("adaptiveMode", &ScrollRect::adaptiveMode);
}

void ScrollRect::Awake() {
    // Adapt overwrites the base's axis flags, so the configured ones are kept here; otherwise an
    // axis once switched off could never come back.
    originalHorizontal = GetHorizontal();
    originalVertical = GetVertical();
    ScrollView::Awake();
}

void ScrollRect::SetInteractable(bool value) {
    interactionDisabled = !value;
    if (!value) SetDragging(false);
}

void ScrollRect::SetDragging(bool value) {
    // The flag is stored before the event is raised, so listeners that ask IsDragging see the new
    // value. Setting the same value again raises nothing.
    if (std::exchange(draggingValue, value) != value) draggingChanged.Raise(value);
}

Base::Vec2 ScrollRect::GetScaledVelocity() const {
    return GetVelocity() / GetViewport().GetRect().GetSize();
}

Base::Rect ScrollRect::GetContentRectangle(const Engine::RectTransform& rectTransform) const {
    const Engine::RectTransform& viewport = GetViewport();
    const Base::Rect& rect = rectTransform.GetRect();
    const auto toViewport = [&](Base::Vec2 corner) {
        return Base::Vec2(viewport.InverseTransformPoint(rectTransform.TransformPoint(Base::Vec3(corner, 0.0f))));
    };
    const Base::Vec2 min = toViewport(rect.GetMin());
    return {min.x, min.y, toViewport(rect.GetMax()).x - min.x, toViewport(rect.GetMax()).y - min.y};
}

bool ScrollRect::HorizontalScrollingNeeded() const {
    return IsHorizontalScrollingNeeded();
}

bool ScrollRect::VerticalScrollingNeeded() const {
    return IsVerticalScrollingNeeded();
}

void ScrollRect::OnBeginDrag(const Engine::PointerEventData& eventData) {
    if (interactionDisabled) return;
    ScrollView::OnBeginDrag(eventData);
    startedScrolling.Raise();
    // Other buttons raise startedScrolling too, but do not count as dragging.
    if (eventData.button == Engine::InputButton::Left && IsActiveAndEnabled() && !draggingValue) SetDragging(true);
}

void ScrollRect::OnDrag(const Engine::PointerEventData& eventData) {
    if (interactionDisabled) return;
    const Base::Vec2 position = GetNormalizedPosition();
    // Zero along an axis that is within its limits: a position of (1.2, -0.1) gives (0.2, -0.1).
    const Base::Vec2 overLimit = glm::min(position, 0.0f) + glm::max(position - 1.0f, 0.0f);
    if (glm::dot(overLimit, overLimit) > Base::SmallestFloat) {
        draggedOverLimit = overLimit;
        draggingOverLimit.Raise(overLimit, GetVelocity(), true);
    } else {
        draggedOverLimit.reset();
    }
    ScrollView::OnDrag(eventData);
}

void ScrollRect::OnEndDrag(const Engine::PointerEventData& eventData) {
    if (interactionDisabled) return;
    ScrollView::OnEndDrag(eventData);
    if (eventData.button != Engine::InputButton::Left) return;
    // Taking the value out clears it, so the release is reported once, with the last pull
    // measured.
    if (const auto overLimit = std::exchange(draggedOverLimit, std::nullopt))
        draggingOverLimit.Raise(*overLimit, GetVelocity(), false);
    SetDragging(false);
}

void ScrollRect::OnDisable() {
    ScrollView::OnDisable();
    SetDragging(false);
}

void ScrollRect::LateUpdate() {
    ScrollView::LateUpdate();
    const Base::Vec3 size(GetContentBounds().GetSize(), 0.0f);
    // The children are compared only while the size stands still, so "previous" is the set of the last comparison.
    if (!Vector3Extensions::Approximately(size, currentContentSize) || HaveChildrenChanged()) {
        currentContentSize = size;
        // A new child that also resizes the content raises this twice: now for the size, and for
        // the set once the size is steady.
        ContentSizeHasChanged.Raise(size);
    }
    if (adaptiveMode != AdaptiveMode::None) Adapt();
}

bool ScrollRect::HaveChildrenChanged() {
    contentSet.clear();
    if (const Engine::Handle<Engine::RectTransform> held = GetContent()) {
        for (int i = 0; i < held->GetGameObject().GetChildCount(); ++i)
            if (const auto child = held->GetGameObject().GetChild(i).GetComponent<Engine::RectTransform>())
                contentSet.insert(child);
    }
    // Sets have no order, so merely reordering the children is not a change.
    const bool changed = contentSet != previousContentSet;
    std::swap(contentSet, previousContentSet);
    return changed;
}

void ScrollRect::Adapt() {
    SetHorizontal(originalHorizontal && HorizontalScrollingNeeded());
    SetVertical(originalVertical && VerticalScrollingNeeded());
    // The sides that each mode keeps to, from TopLeft on.
    static constexpr std::array<Base::Vec2, 8> sides{
        {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};
    // None has no entry and must not get here. TopRight is 3, which reads entry 2, (1, 1).
    const Base::Vec2 side = sides.at(static_cast<std::size_t>(adaptiveMode) - 1);
    if (const Engine::Handle<Engine::RectTransform> held = GetContent())
        held->SetPivot({GetHorizontal() ? side.x : 0.5f, GetVertical() ? side.y : 0.5f});
}

}  // namespace Quorbit::Ui
