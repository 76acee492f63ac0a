/*
 * Works out how many pixels a canvas unit covers and hands the result to the canvas on the same
 * object. Refresh chooses between the fixed factor and one derived from the screen's size. The
 * setters only store their values, which reach the canvas at the next Refresh.
 */
#include "engine/canvas/canvas_scaler.h"

#include <cmath>

namespace Engine {

void CanvasScaler::Describe(Base::TypeBuilder<CanvasScaler>& type) {
    type.Extends<UiBehaviour>()
        .Mark(Needs<Canvas>())
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("keepReferenceWidth", &CanvasScaler::keepReferenceWidth)
        .Field("minimumHeight", &CanvasScaler::minimumHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

void CanvasScaler::Refresh() {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace) return;
    const bool constant = uiScaleMode == ScaleMode::ConstantPixelSize;
    canvas->SetScaleFactor(constant ? scaleFactor : HandleScaleWithScreenSize(canvas->GetPixelRect().GetSize()));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

void CanvasScaler::OnEnable() {
    Refresh();
}

void CanvasScaler::OnDisable() {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    // While the component's own flag is still on, the canvas keeps its scale; the defaults return
    // only when the flag is off.
    if (!canvas || IsEnabled()) return;
    canvas->SetScaleFactor(1.0f);
    canvas->SetReferencePixelsPerUnit(Canvas::DefaultReferencePixelsPerUnit);
}

float CanvasScaler::HandleScaleWithScreenSize(Base::Vec2 screenSize) const {
    // The floor of 1 prevents division by zero. A 2160 x 1920 screen against 1080 x 1920 gives
    // ratios 2 and 1: Expand takes 1, for a canvas of 2160 x 1920 units, and Shrink takes 2, for
    // 1080 x 960.
    const Base::Vec2 ratio = screenSize / glm::max(referenceResolution, 1.0f);
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    return MatchScale(screenSize, referenceResolution, matchWidthOrHeight, keepReferenceWidth, minimumHeight);
}

float CanvasScaler::MatchScale(Base::Vec2 screenSize, Base::Vec2 referenceResolution, float matchWidthOrHeight,
                               bool keepReferenceWidth, float minimumHeight) {
    const Base::Vec2 ratio = screenSize / glm::max(referenceResolution, 1.0f);
    if (keepReferenceWidth && ratio.x < ratio.y) return ratio.x;
    // Blending logarithms makes twice the width and half the height cancel out.
    const float matched = std::exp2(Base::Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
    // With a screen height of 1080 and a minimum of 960, the scale is capped at 1.125, which
    // leaves exactly 960 units.
    return minimumHeight > 0.0f ? std::min(matched, screenSize.y / minimumHeight) : matched;
}

}  // namespace Engine
