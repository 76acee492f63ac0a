#pragma once

#include "engine/canvas/layout/layout_behaviour.h"
#include "engine/canvas/layout/layout_rebuilder.h"

namespace Engine {

/// Sizes its rectangle to what the layout elements on its object ask for.
class ContentSizeFitter : public LayoutBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    friend DESCRIBE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

    static void Describe(Base::TypeBuilder<ContentSizeFitter>& type);

    void SetLayoutHorizontal() override { Fit(Axis::Horizontal, horizontalFit); }
    void SetLayoutVertical() override { Fit(Axis::Vertical, verticalFit); }

private:
    void Fit(Axis axis, FitMode mode);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
