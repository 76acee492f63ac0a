/*
 * Stores sizes that layout code reads through ILayoutElement, together with a switch that takes
 * the object out of its parent's group. Sizes start as UnsetSize, which leaves each one to the
 * other elements on the object. The getters simply return the fields, so there is nothing to
 * calculate before they are read.
 */
#pragma once

#include "engine/canvas/layout/layout_behaviour.h"
#include "engine/canvas/layout/layout_interfaces.h"

namespace Engine {

/// Designed sizes for a layout group to read. They hold over those of an image or a text on the same object.
class LayoutElement : public LayoutBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    static void Describe(Base::TypeBuilder<LayoutElement>& type);

    // While true, the parent's group leaves this object out of its child list, so it is neither
    // counted nor placed.
    bool GetIgnoreLayout() const override { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { SetProperty(ignoreLayout, value); }

    float GetMinWidth() override { return minWidth; }
    void SetMinWidth(float value) { SetProperty(minWidth, value); }
    float GetMinHeight() override { return minHeight; }
    void SetMinHeight(float value) { SetProperty(minHeight, value); }
    float GetPreferredWidth() override { return preferredWidth; }
    void SetPreferredWidth(float value) { SetProperty(preferredWidth, value); }
    float GetPreferredHeight() override { return preferredHeight; }
    void SetPreferredHeight(float value) { SetProperty(preferredHeight, value); }
    float GetFlexibleWidth() override { return flexibleWidth; }
    void SetFlexibleWidth(float value) { SetProperty(flexibleWidth, value); }
    float GetFlexibleHeight() override { return flexibleHeight; }
    void SetFlexibleHeight(float value) { SetProperty(flexibleHeight, value); }
    int GetLayoutPriority() override { return layoutPriority; }
    void SetLayoutPriority(int value) { SetProperty(layoutPriority, value); }

private:
    bool ignoreLayout = false;
    // Negative, so it is passed over when sizes are combined. A value of 0 is different: it
    // counts, and can hide a lower-priority element's size.
    float minWidth = UnsetSize;
    float minHeight = UnsetSize;
    float preferredWidth = UnsetSize;
    float preferredHeight = UnsetSize;
    // A share rather than a length: beside a sibling with 1, a value of 3 receives three quarters
    // of the spare space.
    float flexibleWidth = UnsetSize;
    float flexibleHeight = UnsetSize;
    // One above the interface's default of 0, so a size set here wins even when the other is
    // larger.
    int layoutPriority = 1;
};

}  // namespace Engine
