#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace Engine {

/// Places children in a row or a column. Each gets its minimum size; what is left goes towards their preferred sizes,
/// and the rest to the flexible ones. On an axis that the group does not control, children keep their own size.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Base::TypeBuilder<LinearLayoutGroup>& type);

    virtual bool IsVertical() const = 0;

    float GetSpacing() const { return spacing; }
    void SetSpacing(float value) { SetProperty(spacing, value); }
    /// Whether the group sets its children's sizes along the axis.
    void SetChildControl(Axis axis, bool value);
    /// Whether every child counts as flexible along the axis.
    void SetChildForceExpand(Axis axis, bool value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { Measure(Axis::Vertical); }
    void SetLayoutHorizontal() override { Place(Axis::Horizontal); }
    void SetLayoutVertical() override { Place(Axis::Vertical); }

private:
    bool RunsAlong(Axis axis) const { return IsVertical() == (axis == Axis::Vertical); }
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? childControlWidth : childControlHeight; }
    LayoutSizes GetChildSizes(const RectTransform& child, Axis axis) const;

    void Measure(Axis axis);
    void Place(Axis axis);
    void PlaceInLine(Axis axis);
    void PlaceAcrossLine(Axis axis);
    void PlaceInSlot(RectTransform& child, Axis axis, float start, float slotSize) const;

    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    bool IsVertical() const override { return true; }
};

}  // namespace Engine
