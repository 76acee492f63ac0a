/*
 * Sets one axis of a rectangle to the combined minimum or preferred size of its object's layout
 * elements, which must have been measured for that axis beforehand.
 */
#include "engine/canvas/layout/content_size_fitter.h"

namespace Engine {

void ContentSizeFitter::Describe(Base::TypeBuilder<ContentSizeFitter>& type) {
    type.Extends<UiBehaviour>()
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::Fit(Axis axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = GetRectTransform();
    const LayoutSizes sizes = GetLayoutSizes(rect, axis);
    // The preferred size already includes the minimum, so it needs no check here.
    rect.SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace Engine
