/*
 * Arranges children one after another along one axis and side by side with the padding on the
 * other. Measure combines the children's sizes into totals, adding them along the line and taking
 * the largest across it. PlaceInLine compares those totals with the actual size to decide how far
 * children shrink or grow, so an axis must be measured before it is placed. Both steps get sizes
 * from GetChildSizes, which keeps them in agreement.
 */
#include "engine/canvas/layout/linear_layout_group.h"

#include <algorithm>

namespace Engine {

namespace {

enum class Dimensions { None, Width, Height, Both };
DESCRIBE_ENUM(Dimensions, None, Width, Height, Both)

/// A shorthand that sets a switch for both axes at once.
auto ForBothAxes(void (LinearLayoutGroup::*set)(Axis, bool)) {
    // Sets both axes each time: Width switches the horizontal one on and the vertical one off.
    return [set](LinearLayoutGroup& group, Dimensions on) {
        (group.*set)(Axis::Horizontal, on == Dimensions::Width || on == Dimensions::Both);
        (group.*set)(Axis::Vertical, on == Dimensions::Height || on == Dimensions::Both);
    };
}

}  // namespace

void LinearLayoutGroup::Describe(Base::TypeBuilder<LinearLayoutGroup>& type) {
    using Self = LinearLayoutGroup;
    type.Extends<LayoutGroup>()
        .Property("spacing", &Self::GetSpacing, &Self::SetSpacing)
        .Shorthand("control", ForBothAxes(&Self::SetChildControl))
        .Shorthand("expand", ForBothAxes(&Self::SetChildForceExpand))
        .Field("childControlWidth", &Self::childControlWidth)
        .Field("childControlHeight", &Self::childControlHeight)
        .Field("childForceExpandWidth", &Self::childForceExpandWidth)
        .Field("childForceExpandHeight", &Self::childForceExpandHeight)
        .Field("reverseArrangement", &Self::reverseArrangement);
}

void LinearLayoutGroup::SetChildControl(Axis axis, bool value) {
    // The conditional yields the field itself, not a copy, so SetProperty can assign to it.
    SetProperty(axis == Axis::Horizontal ? childControlWidth : childControlHeight, value);
}

void LinearLayoutGroup::SetChildForceExpand(Axis axis, bool value) {
    SetProperty(axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight, value);
}

void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come first, as Measure goes through the child list that this call gathers.
    LayoutGroup::CalculateLayoutInputHorizontal();
    Measure(Axis::Horizontal);
}

LayoutSizes LinearLayoutGroup::GetChildSizes(const RectTransform& child, Axis axis) const {
    const float own = child.GetRect().GetSize()[IndexOf(axis)];
    // An uncontrolled child counts with its present size as both minimum and preferred, so it is
    // never asked to shrink.
    LayoutSizes sizes = Controls(axis) ? GetLayoutSizes(child, axis) : LayoutSizes{own, own};
    // Forced expansion raises the share to at least 1; a child that asks for 3 keeps its 3.
    if (axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::Measure(Axis axis) {
    const bool inLine = RunsAlong(axis);
    const auto combine = [inLine](float& total, float size) { total = inLine ? total + size : std::max(total, size); };
    LayoutSizes total;
    for (const Handle<RectTransform>& child : GetRectChildren()) {
        const LayoutSizes sizes = GetChildSizes(*child, axis);
        combine(total.min, sizes.min);
        combine(total.preferred, sizes.preferred);
        combine(total.flexible, sizes.flexible);
    }

    // Three children have two gaps. The limit at 0 stops an empty group from subtracting a
    // spacing.
    const float gaps = inLine ? std::max(0.0f, static_cast<float>(GetRectChildren().size()) - 1.0f) : 0.0f;
    const float fixed = GetPadding().GetTotal(axis) + gaps * spacing;
    // Padding and gaps are lengths, so they join the minimum and preferred totals but not the
    // flexible one, which is a sum of shares.
    SetTotals(axis, {total.min + fixed, total.preferred + fixed, total.flexible});
}

void LinearLayoutGroup::Place(Axis axis) {
    RunsAlong(axis) ? PlaceInLine(axis) : PlaceAcrossLine(axis);
}

void LinearLayoutGroup::PlaceInLine(Axis axis) {
    const LayoutSizes& total = GetTotals(axis);
    const float size = GetSize(axis);
    // The total already holds padding and gaps. With size 400, a preferred total of 300 and shares
    // of 1 and 3, the spare 100 is split into 25 and 75.
    const float spare = std::max(0.0f, size - total.preferred);
    const float sparePerFlexible = total.flexible > 0.0f ? spare / total.flexible : 0.0f;
    // How far the group has got from minimum to preferred. Children of 50 to 100 and 100 to 200 in
    // a size of 225 are halfway, so they get 75 and 150.
    const float towardsPreferred = Base::InverseLerp(total.min, total.preferred, size);

    float position = GetPadding().GetLeading(axis);
    // Alignment moves the line only when no child takes the spare room; otherwise nothing is left
    // over to move it by.
    if (total.flexible <= 0.0f) position += spare * GetLeadingShare(GetChildAlignment())[IndexOf(axis)];

    const auto& children = GetRectChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Reversal changes only the order of placing, not the child list or the totals.
        RectTransform& child = *children[reverseArrangement ? children.size() - 1 - i : i];
        // An uncontrolled child's size is read before it is placed, and placing keeps that size,
        // so this agrees with what was measured.
        const LayoutSizes sizes = GetChildSizes(child, axis);
        const float slot = Base::Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * sparePerFlexible;
        PlaceInSlot(child, axis, position, slot);
        position += slot + spacing;
    }
}

void LinearLayoutGroup::PlaceAcrossLine(Axis axis) {
    const float room = GetSize(axis) - GetPadding().GetTotal(axis);
    for (const Handle<RectTransform>& child : GetRectChildren()) {
        // Across the line each child is sized by itself. In a room of 200, one with minimum 50 and
        // preferred 120 gets 120, or all 200 if it is flexible. In a room of 40 it keeps its 50
        // and overflows.
        const LayoutSizes sizes = GetChildSizes(*child, axis);
        // NOLINTNEXTLINE(bugprone-narrowing-conversions): the check takes an infinity for a narrowing
        const float slot = Base::Clamp(room, sizes.min, sizes.flexible > 0.0f ? Base::Infinity : sizes.preferred);
        PlaceInSlot(*child, axis, GetStartOffset(axis, slot), slot);
    }
}

void LinearLayoutGroup::PlaceInSlot(RectTransform& child, Axis axis, float start, float slotSize) const {
    // An uncontrolled child keeps its size and is aligned within its slot: 100 in a slot of 150
    // with a leading share of 0.5 begins 25 after the slot's start. A controlled child fills the
    // slot, so the shift is 0.
    const float size = Controls(axis) ? slotSize : child.GetRect().GetSize()[IndexOf(axis)];
    SetChildAlongAxis(child, axis, start + (slotSize - size) * GetLeadingShare(GetChildAlignment())[IndexOf(axis)],
                      size);
}

}  // namespace Engine
