#pragma once

#include "base/curve.h"
#include "engine/canvas/canvas_scaler.h"

namespace Quorbit::Ui {

/// A canvas scaler that also corrects for the screen's physical size. A subclass supplies the defaults.
class QuorCanvasScaler : public Engine::CanvasScaler {
public:
    /// Sizes are diagonals in inches. The multiplier at the reference size is 1.
    struct ScaleValues {
        float minScreenSize = 0.0f;
        float scaleMultiplierForMinScreenSize = 0.0f;
        float maxScreenSize = 0.0f;
        float scaleMultiplierForMaxScreenSize = 0.0f;
        float referenceScreenSize = 0.0f;
    };

    static void Describe(Base::TypeBuilder<QuorCanvasScaler>& type);

    void SetDefaultScaleValues();
    Base::Curve GetScaleCurveFromDefaultValues() const;

protected:
    virtual Base::Vec2 GetDefaultReferenceResolution() const = 0;
    virtual ScaleValues GetDefaultScaleValues() const = 0;

    void Awake() override;
    float HandleScaleWithScreenSize(Base::Vec2 screenSize) const override;

private:
    bool adjustScaleFromPhysicalScreenSize = true;
    bool setupWithDefaultValuesOnAwake = true;
    Base::Curve scaleScreenSizeCurve;
};

}  // namespace Quorbit::Ui
