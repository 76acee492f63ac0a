/*
 * Chooses between two stored aspect ratios before the base fitter is enabled.
 */
#include "ui/widgets/scalers/quorbit_aspect_ratio_fitter.h"

#include "ui/widgets/orientation.h"

namespace Quorbit::Ui {

void QuorbitAspectRatioFitter::Describe(Base::TypeBuilder<QuorbitAspectRatioFitter>& type) {
    type.Extends<Engine::AspectRatioFitter>()
        .Field("mode", &QuorbitAspectRatioFitter::mode)
        .Field("portraitAspectRatio", &QuorbitAspectRatioFitter::portraitAspectRatio)
        .Field("landscapeAspectRatio", &QuorbitAspectRatioFitter::landscapeAspectRatio);
}

void QuorbitAspectRatioFitter::Setup() {
    // In Default mode the ratio set on the base fitter is left alone.
    if (mode == Mode::Orientation) SetAspectRatio(IsLandscape() ? landscapeAspectRatio : portraitAspectRatio);
}

void QuorbitAspectRatioFitter::OnEnable() {
    // Runs first, so that the base class is enabled with the chosen ratio already set.
    Setup();
    AspectRatioFitter::OnEnable();
}

}  // namespace Quorbit::Ui
