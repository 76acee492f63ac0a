/*
 * Sets the base scaler up for a preset resolution before it is enabled.
 */
#include "ui/widgets/scalers/quorbit_canvas_scaler.h"

#include "ui/widgets/orientation.h"

namespace Quorbit::Ui {

void QuorbitCanvasScaler::Describe(Base::TypeBuilder<QuorbitCanvasScaler>& type) {
    type.Extends<Engine::CanvasScaler>().Field("mode", &QuorbitCanvasScaler::mode);
}

void QuorbitCanvasScaler::Setup() {
    // Default matches neither line and keeps the scaler's own settings.
    if (mode == Mode::Auto1080p) SetupAuto(1920.0f, 1080.0f);
    if (mode == Mode::Auto1440p) SetupAuto(2560.0f, 1440.0f);
}

void QuorbitCanvasScaler::SetupAuto(float width, float height) {
    SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    SetScreenMatchMode(ScreenMatchMode::Expand);
    // In portrait the sides swap, so Auto1080p asks for 1080 by 1920 instead of 1920 by 1080.
    SetReferenceResolution(IsLandscape() ? Base::Vec2(width, height) : Base::Vec2(height, width));
}

void QuorbitCanvasScaler::OnEnable() {
    Setup();
    CanvasScaler::OnEnable();
}

}  // namespace Quorbit::Ui
