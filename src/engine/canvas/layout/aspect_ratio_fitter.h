/*
 * Declares a layout controller that changes its own rectangle. Setters go through SetProperty,
 * which marks the layout when a value changes, and the layout passes then call Fit.
 */
#pragma once

#include "engine/canvas/layout/aspect_mode.h"
#include "engine/canvas/layout/layout_behaviour.h"
#include "engine/canvas/layout/layout_rebuilder.h"

namespace Engine {

/// Keeps its rectangle at one ratio of width to height.
class AspectRatioFitter : public LayoutBehaviour, public ILayoutSelfController {
public:
    using AspectMode = Engine::AspectMode;

    static void Describe(Base::TypeBuilder<AspectRatioFitter>& type);

    AspectMode GetAspectMode() const { return aspectMode; }
    void SetAspectMode(AspectMode value) { SetProperty(aspectMode, value); }
    float GetAspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float value) { SetProperty(aspectRatio, value); }

    // Both passes run the whole of Fit, because one axis is derived from the other; the vertical
    // pass sees sizes that changed after the horizontal one.
    void SetLayoutHorizontal() override { Fit(); }
    void SetLayoutVertical() override { Fit(); }

private:
    void Fit();
    void FitToParent(float ratio);

    AspectMode aspectMode = AspectMode::None;
    // Width divided by height, kept as given; Fit limits it only when using it.
    float aspectRatio = 1.0f;
};

}  // namespace Engine
