#include "engine/canvas/rect_transform.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/insets.h"
#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/render/camera.h"

namespace Engine {

namespace {

using Base::Vec2;
using Base::Vec3;

struct Anchors {
    Vec2 min;
    Vec2 max;
};

Anchors AnchorsOf(AnchorPreset preset) {
    const int index = static_cast<int>(preset);
    const int place = index % 3;
    const int row = index / 3;
    const float fromLeft = 0.5f * static_cast<float>(place);
    if (preset == AnchorPreset::Fill) return {Vec2(0.0f), Vec2(1.0f)};
    if (preset >= AnchorPreset::LeftEdge) return {{fromLeft, 0.0f}, {fromLeft, 1.0f}};
    if (preset >= AnchorPreset::TopEdge) return {{0.0f, 1.0f - fromLeft}, {1.0f, 1.0f - fromLeft}};
    const Vec2 point{fromLeft, 1.0f - 0.5f * static_cast<float>(row)};
    return {point, point};
}

}  // namespace

void RectTransform::Describe(Base::TypeBuilder<RectTransform>& type) {
    using Self = RectTransform;
    type.Extends<Transform>()
        .Shorthand("anchor", &Self::SetAnchorPreset)
        .Property("anchorMin", &Self::GetAnchorMin, &Self::SetAnchorMin)
        .Property("anchorMax", &Self::GetAnchorMax, &Self::SetAnchorMax)
        .Property("pivot", &Self::GetPivot, &Self::SetPivot)
        .Property("anchoredPosition", &Self::GetAnchoredPosition, &Self::SetAnchoredPosition)
        .Property("sizeDelta", &Self::GetSizeDelta, &Self::SetSizeDelta)
        .Shorthand("at", &Self::SetAnchoredPosition)
        .Shorthand("size", &Self::SetSizeDelta)
        .Shorthand("width",
                   [](Self& self, float width) {
                       self.SetSizeDelta({width, self.sizeDelta.y});
                   })
        .Shorthand("height",
                   [](Self& self, float height) {
                       self.SetSizeDelta({self.sizeDelta.x, height});
                   })
        .Shorthand("insets", &Self::SetInsets);
}

RectTransform* RectTransform::GetParentRect() const {
    const Handle<GameObject> parent = GetGameObject().GetParent();
    return parent ? Of(*parent) : nullptr;
}

void RectTransform::SetAnchorMin(Vec2 value) {
    SetAnchors(value, anchorMax);
}

void RectTransform::SetAnchorMax(Vec2 value) {
    SetAnchors(anchorMin, value);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
    if (Assign(pivot, value)) Refresh();
}

void RectTransform::SetAnchorPreset(AnchorPreset preset) {
    const Anchors anchors = AnchorsOf(preset);
    anchorMin = anchors.min;
    anchorMax = anchors.max;
    pivot = (anchors.min + anchors.max) * 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
        if (anchorMin[axis] != anchorMax[axis]) sizeDelta[axis] = anchoredPosition[axis] = 0.0f;
    }
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    if (Assign(anchoredPosition, value)) Refresh();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (Assign(sizeDelta, value)) Refresh();
}

void RectTransform::SetOffsetMin(Vec2 value) {
    SetOffsets(value, GetOffsetMax());
}

void RectTransform::SetOffsetMax(Vec2 value) {
    SetOffsets(GetOffsetMin(), value);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    if (min == GetOffsetMin() && max == GetOffsetMax()) return;
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    Refresh();
}

void RectTransform::SetInsets(const Insets& insets) {
    const glm::bvec2 stretched = glm::notEqual(anchorMin, anchorMax);
    if (!glm::any(stretched)) throw Base::FormatError("insets need an anchor that stretches, such as Fill");
    SetOffsets(glm::mix(GetOffsetMin(), Vec2(insets.left, insets.bottom), stretched),
               glm::mix(GetOffsetMax(), Vec2(-insets.right, -insets.top), stretched));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = IndexOf(axis);
    Vec2 delta = sizeDelta;
    delta[i] = size - GetParentArea().GetSize()[i] * (anchorMax[i] - anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    const float anchor = far ? 1.0f : 0.0f;
    const float position = far ? -inset - size * (1.0f - pivot[i]) : inset + size * pivot[i];
    if (anchorMin[i] == anchor && anchorMax[i] == anchor && sizeDelta[i] == size && anchoredPosition[i] == position)
        return;
    anchorMin[i] = anchorMax[i] = anchor;
    sizeDelta[i] = size;
    anchoredPosition[i] = position;
    Refresh();
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    const Vec2 min = rect.GetMin();
    const Vec2 max = rect.GetMax();
    return {Vec3(min, 0.0f), Vec3(min.x, max.y, 0.0f), Vec3(max, 0.0f), Vec3(max.x, min.y, 0.0f)};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vec3, 4> corners = GetLocalCorners();
    for (Vec3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

std::optional<Vec3> RectTransform::ScreenPointToWorldPoint(Vec2 screenPoint, const Camera* camera) const {
    const Base::Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Base::Ray{Vec3(screenPoint, 0.0f)};
    const Vec3 normal = GetForward();
    const float slope = glm::dot(ray.direction, normal);
    if (std::abs(slope) < Base::LengthTolerance) return std::nullopt;
    const float distance = glm::dot(GetPosition() - ray.origin, normal) / slope;
    if (camera && distance < 0.0f) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Vec2> RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, const Camera* camera) const {
    const std::optional<Vec3> point = ScreenPointToWorldPoint(screenPoint, camera);
    return point ? std::optional<Vec2>(InverseTransformPoint(*point)) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const {
    // Scaled to nothing, every point would map to the pivot.
    const Vec3 scale = GetLossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const std::optional<Vec2> point = ScreenPointToLocalPoint(screenPoint, camera);
    return point && rect.Contains(*point);
}

Vec2 RectTransform::WorldToScreenPoint(const Camera* camera, Vec3 worldPoint) {
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

void RectTransform::OnEnable() {
    Refresh();
    MarkLayoutForRebuild(*this);
}

void RectTransform::OnDisable() {
    MarkLayoutForRebuild(*this);
}

void RectTransform::OnLocalPoseChanged(bool positionChanged) {
    if (positionChanged && !refreshing) anchoredPosition = Vec2(GetLocalPosition()) - GetAnchorPoint(GetParentArea());
}

void RectTransform::OnParentSet(Keep keep) {
    if (keep == Keep::WorldPose) OnLocalPoseChanged(true);
    Refresh();
}

void RectTransform::OnTransformChildrenChanged() {
    Canvas::MarkOrderDirty(GetGameObject());
    if (FindEnabled<ILayoutGroup>(GetGameObject())) MarkLayoutForRebuild(*this);
}

Base::Rect RectTransform::GetParentArea() const {
    const RectTransform* parent = GetParentRect();
    return parent ? parent->rect : Base::Rect{};
}

Vec2 RectTransform::GetAnchorPoint(const Base::Rect& parentArea) const {
    return parentArea.GetMin() + parentArea.GetSize() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Refresh() {
    const Base::Rect parentArea = GetParentArea();
    refreshing = true;
    SetLocalPosition({GetAnchorPoint(parentArea) + anchoredPosition, GetLocalPosition().z});
    refreshing = false;

    const Vec2 size = parentArea.GetSize() * (anchorMax - anchorMin) + sizeDelta;
    if (!Assign(rect, {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y})) return;

    const GameObject& object = GetGameObject();
    for (int i = 0; i < object.GetChildCount(); ++i) {
        if (RectTransform* child = Of(object.GetChild(i))) child->Refresh();
    }
    if (!IsActiveAndEnabled()) return;
    MarkLayoutForRebuild(*this);
    NotifyUiListeners(object, &IUiListener::OnRectTransformDimensionsChange);
}

}  // namespace Engine
