#pragma once

#include "engine/core/component.h"

namespace Quorbit::Ui {

/// Turns its object about the axis that faces the viewer, as a busy indicator.
class UiSpinner : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<UiSpinner>& type);

protected:
    void Update() override;

private:
    /// Degrees a second.
    float speed = 1.0f;
};

}  // namespace Quorbit::Ui
