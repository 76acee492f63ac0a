/*
 * Gathers the children that a layout group arranges and gives subclasses the arithmetic for
 * placing them. The list is rebuilt in the horizontal input step and reused by the vertical step
 * and by both placing steps. Offsets are measured from the left or top edge.
 */
#include "engine/canvas/layout/layout_group.h"

#include "engine/canvas/insets.h"

void Base::Codec<Engine::RectOffset>::Read(Engine::RectOffset& value, const Json& json, ReadContext& context) {
    const auto insets = ReadValue<Engine::Insets>(json, context);
    // The orders differ: Insets holds left, top, right, bottom, while RectOffset takes left,
    // right, top, bottom. Fractions are rounded to whole units.
    value = {RoundToInt(insets.left), RoundToInt(insets.right), RoundToInt(insets.top), RoundToInt(insets.bottom)};
}

namespace Engine {

namespace {

bool IgnoresLayout(const GameObject& object) {
    bool ignores = false;
    // One enabled ignorer that says yes is enough, whatever others on the object say.
    ForEachEnabled<ILayoutIgnorer>(object, [&](ILayoutIgnorer& ignorer) { ignores |= ignorer.GetIgnoreLayout(); });
    return ignores;
}

}  // namespace

void LayoutGroup::Describe(Base::TypeBuilder<LayoutGroup>& type) {
    type.Extends<UiBehaviour>()
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren.clear();
    const GameObject& object = GetGameObject();
    for (int i = 0; i < object.GetChildCount(); ++i) {
        const GameObject& child = object.GetChild(i);
        RectTransform* rect = RectTransform::Of(child);
        // Inactive children and those without a RectTransform take no room and get no gap.
        if (rect && child.IsActiveInHierarchy() && !IgnoresLayout(child)) rectChildren.emplace_back(rect);
    }
}

float LayoutGroup::GetSize(Axis axis) const {
    return GetRectTransform().GetRect().GetSize()[IndexOf(axis)];
}

float LayoutGroup::GetStartOffset(Axis axis, float contentSize) const {
    // Size 300, padding 10 on both sides and content 200 leave 80 spare; a leading share of 0.5
    // starts the content at 10 + 40 = 50. Content that is too large makes this negative, so the
    // same share lets it overflow both ends.
    const float spare = GetSize(axis) - padding.GetTotal(axis) - contentSize;
    return padding.GetLeading(axis) + spare * GetLeadingShare(childAlignment)[IndexOf(axis)];
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size) {
    using Edge = RectTransform::Edge;
    child.SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? Edge::Left : Edge::Top, position, size);
}

}  // namespace Engine
