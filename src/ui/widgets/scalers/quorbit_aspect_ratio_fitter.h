#pragma once

#include "engine/canvas/layout/aspect_ratio_fitter.h"

namespace Quorbit::Ui {

/// An aspect-ratio fitter that can take its ratio from the screen's orientation each time it is enabled.
class QuorbitAspectRatioFitter : public Engine::AspectRatioFitter {
public:
    enum class Mode { Default, Orientation };
    friend DESCRIBE_ENUM(Mode, Default, Orientation)

    static void Describe(Base::TypeBuilder<QuorbitAspectRatioFitter>& type);

    void Setup();

protected:
    void OnEnable() override;

private:
    Mode mode = Mode::Default;
    float portraitAspectRatio = 1.0f;
    float landscapeAspectRatio = 1.0f;
};

}  // namespace Quorbit::Ui
