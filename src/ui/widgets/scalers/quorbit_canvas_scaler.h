#pragma once

#include "engine/canvas/canvas_scaler.h"

namespace Quorbit::Ui {

/// A canvas scaler that turns its reference resolution to the screen's orientation each time it is enabled.
class QuorbitCanvasScaler : public Engine::CanvasScaler {
public:
    enum class Mode { Default, Auto1080p, Auto1440p };
    friend DESCRIBE_ENUM(Mode, Default, Auto1080p, Auto1440p)

    static void Describe(Base::TypeBuilder<QuorbitCanvasScaler>& type);

    void Setup();
    /// Takes the resolution as it is in landscape.
    void SetupAuto(float width, float height);

protected:
    void OnEnable() override;

private:
    Mode mode = Mode::Default;
};

}  // namespace Quorbit::Ui
