/*
 * Multiplies the scale factor of the base scaler by a value read from a curve over the screen's
 * physical size. The curve is either the one stored with the component or one built in Awake from
 * the subclass's defaults.
 */
#include "ui/widgets/scalers/quor_canvas_scaler.h"

#include "framework/utilities/device/screen_size_helper.h"

namespace Quorbit::Ui {

void QuorCanvasScaler::Describe(Base::TypeBuilder<QuorCanvasScaler>& type) {
    type.Extends<Engine::CanvasScaler>()
        .Field("adjustScaleFromPhysicalScreenSize", &QuorCanvasScaler::adjustScaleFromPhysicalScreenSize)
        .Field("setupWithDefaultValuesOnAwake", &QuorCanvasScaler::setupWithDefaultValuesOnAwake)
        .Field("scaleScreenSizeCurve", &QuorCanvasScaler::scaleScreenSizeCurve);
}

void QuorCanvasScaler::SetDefaultScaleValues() {
    SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaleScreenSizeCurve = GetScaleCurveFromDefaultValues();
    SetReferenceResolution(GetDefaultReferenceResolution());
}

// Builds three keys, with the reference size between the two extremes.
Base::Curve QuorCanvasScaler::GetScaleCurveFromDefaultValues() const {
    const ScaleValues values = GetDefaultScaleValues();
    return Base::Curve({{values.minScreenSize, values.scaleMultiplierForMinScreenSize},
                        {values.referenceScreenSize, 1.0f},
                        {values.maxScreenSize, values.scaleMultiplierForMaxScreenSize}});
}

void QuorCanvasScaler::Awake() {
    CanvasScaler::Awake();
    // This replaces the stored curve, scale mode and reference resolution.
    if (setupWithDefaultValuesOnAwake) SetDefaultScaleValues();
}

float QuorCanvasScaler::HandleScaleWithScreenSize(Base::Vec2 screenSize) const {
    const float factor = CanvasScaler::HandleScaleWithScreenSize(screenSize);
    // Without a curve there is nothing to correct by, so the base factor stands.
    if (!adjustScaleFromPhysicalScreenSize || scaleScreenSizeCurve.IsEmpty()) return factor;
    // A base factor of 1.5 and a curve value of 1.2 give 1.8.
    return factor * scaleScreenSizeCurve.Evaluate(Helper::ScreenSizeHelper::GetPhysicalScreenSizeInInches());
}

}  // namespace Quorbit::Ui
