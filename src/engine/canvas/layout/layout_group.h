#pragma once

#include <array>
#include <vector>

#include "engine/canvas/layout/layout_behaviour.h"
#include "engine/canvas/layout/layout_rebuilder.h"

namespace Engine {

/// Space kept free inside a rectangle's edges.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    /// Left, or top.
    float GetLeading(Axis axis) const { return static_cast<float>(axis == Axis::Horizontal ? left : top); }
    float GetTotal(Axis axis) const {
        return GetLeading(axis) + static_cast<float>(axis == Axis::Horizontal ? right : bottom);
    }

    bool operator==(const RectOffset&) const = default;
};

/// The base of components that place their children, and ask for the room that those need.
class LayoutGroup : public LayoutBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    static void Describe(Base::TypeBuilder<LayoutGroup>& type);

    const RectOffset& GetPadding() const { return padding; }
    void SetPadding(const RectOffset& value) { SetProperty(padding, value); }
    TextAnchor GetChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value) { SetProperty(childAlignment, value); }

    /// Gathers the children that take part; an override calls it first.
    void CalculateLayoutInputHorizontal() override;

    float GetMinWidth() override { return GetTotals(Axis::Horizontal).min; }
    float GetPreferredWidth() override { return GetTotals(Axis::Horizontal).preferred; }
    float GetFlexibleWidth() override { return GetTotals(Axis::Horizontal).flexible; }
    float GetMinHeight() override { return GetTotals(Axis::Vertical).min; }
    float GetPreferredHeight() override { return GetTotals(Axis::Vertical).preferred; }
    float GetFlexibleHeight() override { return GetTotals(Axis::Vertical).flexible; }

protected:
    /// The active children that do not ignore layout.
    const std::vector<Handle<RectTransform>>& GetRectChildren() const { return rectChildren; }
    const LayoutSizes& GetTotals(Axis axis) const { return totals[IndexOf(axis)]; }
    void SetTotals(Axis axis, const LayoutSizes& sizes) { totals[IndexOf(axis)] = sizes; }

    float GetSize(Axis axis) const;
    /// Where content of this size begins, from the left or the top, once it is padded and aligned.
    float GetStartOffset(Axis axis, float contentSize) const;
    /// Puts a child at a distance from the left or the top.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size);

private:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    std::array<LayoutSizes, 2> totals;
    std::vector<Handle<RectTransform>> rectChildren;
};

}  // namespace Engine

/// Written as Insets are.
template <>
struct Base::Codec<Engine::RectOffset> : ValueCodec<Engine::RectOffset> {
    static void Read(Engine::RectOffset& value, const Json& json, ReadContext& context);
};
