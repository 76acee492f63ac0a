/*
 * Resizes a rectangle to a set ratio, deriving one side from the other or measuring both against
 * the parent. Fit limits the ratio, then acts by mode. It reads sizes as they stand, so whatever
 * sets the controlling side must run first.
 */
#include "engine/canvas/layout/aspect_ratio_fitter.h"

namespace Engine {

namespace {

constexpr float MostExtremeRatio = 1000.0f;

}  // namespace

void AspectRatioFitter::Describe(Base::TypeBuilder<AspectRatioFitter>& type) {
    type.Extends<UiBehaviour>()
        .Field("aspectMode", &AspectRatioFitter::aspectMode)
        .Property("aspectRatio", &AspectRatioFitter::GetAspectRatio, &AspectRatioFitter::SetAspectRatio);
}

void AspectRatioFitter::Fit() {
    // Held between 0.001 and 1000, so a stored ratio of 0 cannot cause a division by zero. With
    // the arguments in this order, NaN becomes 0.001 too.
    const float ratio = std::min(MostExtremeRatio, std::max(1.0f / MostExtremeRatio, aspectRatio));
    RectTransform& rect = GetRectTransform();
    switch (aspectMode) {
        case AspectMode::None: break;
        case AspectMode::WidthControlsHeight:
            rect.SetSizeWithCurrentAnchors(Axis::Vertical, rect.GetRect().width / ratio);
            break;
        case AspectMode::HeightControlsWidth:
            rect.SetSizeWithCurrentAnchors(Axis::Horizontal, rect.GetRect().height * ratio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: FitToParent(ratio); break;
    }
}

void AspectRatioFitter::FitToParent(float ratio) {
    RectTransform& rect = GetRectTransform();
    const RectTransform* parent = rect.GetParentRect();
    if (!parent) return;
    const Base::Vec2 room = parent->GetRect().GetSize();
    // In a parent of 400 by 200 with ratio 1, full height needs a width of only 200, so fitting
    // gives 200 by 200; enveloping takes the opposite choice, 400 by 400.
    const bool takesFullHeight = (room.y * ratio < room.x) == (aspectMode == AspectMode::FitInParent);
    const Base::Vec2 size = takesFullHeight ? Base::Vec2(room.y * ratio, room.y) : Base::Vec2(room.x, room.x / ratio);
    rect.SetAnchors(Base::Vec2(0.0f), Base::Vec2(1.0f));
    rect.SetAnchoredPosition(Base::Vec2(0.0f));
    // With anchors stretched over the parent, the delta is the difference from its size: (-200, 0)
    // for 200 by 200 inside 400 by 200.
    rect.SetSizeDelta(size - room);
}

}  // namespace Engine
