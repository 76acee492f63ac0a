#pragma once

#include <array>
#include <optional>

#include "base/geometry.h"
#include "engine/canvas/anchors.h"
#include "engine/core/transform.h"

namespace Engine {

class Camera;
struct Insets;

enum class Axis { Horizontal, Vertical };
DESCRIBE_ENUM(Axis, Horizontal, Vertical)

/// The axis as an index into a vector.
constexpr int IndexOf(Axis axis) {
    return static_cast<int>(axis);
}

/// A transform with a rectangle, held by anchors to the rectangle of its parent. Writing the position or the local
/// position moves the anchored position with it. Every setter costs nothing for an equal value.
class RectTransform : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };
    friend DESCRIBE_ENUM(Edge, Left, Right, Top, Bottom)

    static void Describe(Base::TypeBuilder<RectTransform>& type);

    /// Null for an object with a plain transform.
    static RectTransform* Of(const GameObject& object) { return dynamic_cast<RectTransform*>(&object.GetTransform()); }

    /// In local space, where the pivot is the origin.
    const Base::Rect& GetRect() const { return rect; }
    /// Null when the parent has a plain transform, or there is none.
    RectTransform* GetParentRect() const;

    /// Anchors are fractions of the parent's rectangle; the pivot is a fraction of this one.
    Base::Vec2 GetAnchorMin() const { return anchorMin; }
    void SetAnchorMin(Base::Vec2 value);
    Base::Vec2 GetAnchorMax() const { return anchorMax; }
    void SetAnchorMax(Base::Vec2 value);
    void SetAnchors(Base::Vec2 min, Base::Vec2 max);
    Base::Vec2 GetPivot() const { return pivot; }
    void SetPivot(Base::Vec2 value);
    /// Sets the anchors, and puts the pivot on the same side. A stretched axis then fills its parent exactly.
    void SetAnchorPreset(AnchorPreset preset);

    /// Where the pivot is, from the matching point between the anchors.
    Base::Vec2 GetAnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Base::Vec2 value);
    /// How much larger the rectangle is than the space between its anchors.
    Base::Vec2 GetSizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Base::Vec2 value);

    /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
    Base::Vec2 GetOffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    void SetOffsetMin(Base::Vec2 value);
    Base::Vec2 GetOffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsetMax(Base::Vec2 value);

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rectangle to one edge of its parent; the other axis stays as it is.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Bottom left, top left, top right, bottom right.
    std::array<Base::Vec3, 4> GetLocalCorners() const;
    std::array<Base::Vec3, 4> GetWorldCorners() const;

    /// Where a point of the screen meets the rectangle's plane; none when it misses. Without a camera, world space
    /// is the screen's own pixels, as it is on a screen canvas.
    std::optional<Base::Vec3> ScreenPointToWorldPoint(Base::Vec2 screenPoint, const Camera* camera) const;
    std::optional<Base::Vec2> ScreenPointToLocalPoint(Base::Vec2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Base::Vec2 screenPoint, const Camera* camera) const;
    static Base::Vec2 WorldToScreenPoint(const Camera* camera, Base::Vec3 worldPoint);

protected:
    void OnAfterDeserialise() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLocalPoseChanged(bool positionChanged) override;
    void OnParentSet(Keep keep) override;
    void OnTransformChildrenChanged() override;

private:
    Base::Rect GetParentArea() const;
    /// The point between the anchors that matches the pivot, in the parent's space.
    Base::Vec2 GetAnchorPoint(const Base::Rect& parentArea) const;
    void SetOffsets(Base::Vec2 min, Base::Vec2 max);
    void SetInsets(const Insets& insets);
    /// Works out the rectangle and the local position, and passes a change on to the children.
    void Refresh();

    bool refreshing = false;
    Base::Vec2 anchorMin{0.5f};
    Base::Vec2 anchorMax{0.5f};
    Base::Vec2 pivot{0.5f};
    Base::Vec2 anchoredPosition{0.0f};
    Base::Vec2 sizeDelta{100.0f};
    Base::Rect rect{-50.0f, -50.0f, 100.0f, 100.0f};
};

}  // namespace Engine
