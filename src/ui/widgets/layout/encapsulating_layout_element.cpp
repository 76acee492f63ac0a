/*
 * Sizes an element to fit its largest active child, with optional maximums and easing. LateUpdate
 * notices changes and calls Refresh, which collects the children, measures them into the stored
 * sizes and marks the layout dirty. The size getters then report those sizes, eased by a timer
 * that all four share. While easing runs, LateUpdate refreshes every frame so that the getters are
 * read again.
 */
#include "ui/widgets/layout/encapsulating_layout_element.h"

#include <algorithm>

#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/core/time.h"
#include "engine/text/rich_text.h"

namespace Quorbit::Ui {

namespace {

using Engine::ILayoutElement;

// HoldTo(200, 300) gives 200, while HoldTo(0, 300) gives 300.
float HoldTo(float maximum, float size) {
    return maximum > Base::SmallestFloat ? std::min(maximum, size) : size;
}

/// The object's first element of the highest priority; null when there is none, or that one ignores layout.
ILayoutElement* FindLeadingElement(const Engine::GameObject& object) {
    ILayoutElement* leader = nullptr;
    for (int i = 0; i < object.GetComponentCount(); ++i) {
        auto* element = dynamic_cast<ILayoutElement*>(&object.GetComponentAt(i));
        // The strict comparison keeps the earliest element among equals.
        if (element && (!leader || element->GetLayoutPriority() > leader->GetLayoutPriority())) leader = element;
    }
    // Only the leader is asked, so one that ignores layout takes the whole child out, even if a
    // lesser element does not.
    const auto* ignorer = dynamic_cast<const Engine::ILayoutIgnorer*>(leader);
    return ignorer && ignorer->GetIgnoreLayout() ? nullptr : leader;
}

// The height of wrapped text depends on the width it is given.
float GetHeightAt(ILayoutElement& element, float width) {
    auto* text = dynamic_cast<Engine::RichText*>(&element);
    return text ? text->GetPreferredHeightAt(width) : element.GetPreferredHeight();
}

}  // namespace

void EncapsulatingLayoutElement::Describe(Base::TypeBuilder<EncapsulatingLayoutElement>& type) {
    type.Extends<Engine::LayoutElement>()
        .Field("maximumWidth", &EncapsulatingLayoutElement::maximumWidth)
        .Field("maximumHeight", &EncapsulatingLayoutElement::maximumHeight)
        .Field("smoothResizeDuration", &EncapsulatingLayoutElement::smoothResizeDuration);
}

void EncapsulatingLayoutElement::Refresh() {
    // Runs before measuring, so the children's sizes are up to date. The flag is cleared first, so
    // a nested Refresh would not rebuild again.
    if (std::exchange(forceRebuild, false)) Engine::ForceRebuildLayoutImmediate(GetRectTransform());

    children.clear();
    childElements.clear();
    for (int i = 0; i < GetGameObject().GetChildCount(); ++i) {
        Engine::GameObject& child = GetGameObject().GetChild(i);
        if (!child.IsActiveSelf()) continue;
        children.emplace_back(&child);
        if (ILayoutElement* element = FindLeadingElement(child)) childElements.emplace_back(element);
    }
    largest = MeasureChildren();
    SetDirty();
}

void EncapsulatingLayoutElement::ForceRefresh(bool forceLayoutRebuild) {
    // Passing false also drops a rebuild still pending from OnEnable.
    forceRebuild = forceLayoutRebuild;
    Refresh();
}

float EncapsulatingLayoutElement::ClampedMaximumWidth(float a, float b) const {
    return HoldTo(maximumWidth, std::max(a, b));
}

float EncapsulatingLayoutElement::ClampedMaximumHeight(float a, float b) const {
    return HoldTo(maximumHeight, std::max(a, b));
}

void EncapsulatingLayoutElement::CalculateLayoutInputHorizontal() {
    for (const auto& element : childElements) {
        // A handle may have become null since the last Refresh collected it.
        if (element) element->CalculateLayoutInputHorizontal();
    }
}

void EncapsulatingLayoutElement::CalculateLayoutInputVertical() {
    for (const auto& element : childElements) {
        if (element) element->CalculateLayoutInputVertical();
    }
}

float EncapsulatingLayoutElement::GetMinWidth() {
    return Report(LayoutElement::GetMinWidth(), &Sizes::minWidth);
}

float EncapsulatingLayoutElement::GetPreferredWidth() {
    return Report(LayoutElement::GetPreferredWidth(), &Sizes::preferredWidth);
}

float EncapsulatingLayoutElement::GetMinHeight() {
    return Report(LayoutElement::GetMinHeight(), &Sizes::minHeight);
}

float EncapsulatingLayoutElement::GetPreferredHeight() {
    return Report(LayoutElement::GetPreferredHeight(), &Sizes::preferredHeight);
}

void EncapsulatingLayoutElement::OnEnable() {
    LayoutElement::OnEnable();
    if (IsSmoothResize()) {
        smooth = false;
        // A full timer makes an unchanged target show at once, so easing cut short by disabling
        // does not resume.
        smoothTimer = smoothResizeDuration;
    }
    dirty = forceRebuild = true;
}

void EncapsulatingLayoutElement::LateUpdate() {
    if (smooth) {
        smoothTimer += Engine::Time::GetUnscaledDeltaTime();
        smooth = smoothTimer <= smoothResizeDuration;
        // Held to the duration so that the last fraction is exactly 1. Refresh still runs in the
        // frame that ends the easing, which lets the sizes reach their targets.
        smoothTimer = std::min(smoothTimer, smoothResizeDuration);
    } else if (!dirty && !HaveActiveChildrenChanged() && MeasureChildren() == largest) {
        return;
    }
    Refresh();
    dirty = false;
}

EncapsulatingLayoutElement::Sizes EncapsulatingLayoutElement::MeasureChildren() const {
    Sizes sizes;
    for (const auto& element : childElements) {
        if (!element) continue;
        // Width comes first because text height is measured at the width reached so far. With a
        // maximum of 200 and children 120 and 300 wide, the first is measured at 120 and the
        // second at 200.
        sizes.preferredWidth = ClampedMaximumWidth(sizes.preferredWidth, element->GetPreferredWidth());
        sizes.preferredHeight =
            ClampedMaximumHeight(sizes.preferredHeight, GetHeightAt(*element, sizes.preferredWidth));
        sizes.minWidth = ClampedMaximumWidth(sizes.minWidth, element->GetMinWidth());
        sizes.minHeight = ClampedMaximumHeight(sizes.minHeight, element->GetMinHeight());
    }
    return sizes;
}

bool EncapsulatingLayoutElement::HaveActiveChildrenChanged() const {
    auto known = children.begin();
    for (int i = 0; i < GetGameObject().GetChildCount(); ++i) {
        const Engine::GameObject& child = GetGameObject().GetChild(i);
        // Catches a child switched on, replaced or reordered; records left over after the loop
        // mean that one was switched off or removed.
        if (child.IsActiveSelf() && (known == children.end() || *known++ != &child)) return true;
    }
    return known != children.end();
}

// The member pointer picks the same size from all three records. The designed size acts as a
// floor: 80 against a largest child of 120 reports 120.
float EncapsulatingLayoutElement::Report(float designed, float Sizes::*size) {
    return SmoothValue(std::max(designed, largest.*size), target.*size, current.*size);
}

float EncapsulatingLayoutElement::SmoothValue(float wanted, float& previousTarget, float& value) {
    // Also keeps a zero duration out of the division below.
    if (!IsSmoothResize()) return wanted;
    if (Engine::Assign(previousTarget, wanted)) {
        smooth = true;
        // A target that changes during easing does not restart the shared timer; only a finished
        // one starts over.
        if (smoothTimer >= smoothResizeDuration) smoothTimer = 0.0f;
    }
    // Starts from the value already eased, so each call moves it on. From 0 to 100, a fraction of
    // 0.5 gives 50, and 0.75 then gives 87.5.
    value = Base::Lerp(value, wanted, smoothTimer / smoothResizeDuration);
    return value;
}

}  // namespace Quorbit::Ui
