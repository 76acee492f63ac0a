#pragma once

#include "engine/canvas/layout/linear_layout_group.h"

namespace Quorbit::Ui {

/// A row or a column, which can swap direction with the screen's orientation.
class QuorbitLayoutGroup : public Engine::LinearLayoutGroup {
public:
    /// The unrotated modes name the direction in portrait, and take the other in landscape.
    enum class Mode { Vertical, Horizontal, VerticalUnrotated, HorizontalUnrotated };
    friend DESCRIBE_ENUM(Mode, Vertical, Horizontal, VerticalUnrotated, HorizontalUnrotated)

    static void Describe(Base::TypeBuilder<QuorbitLayoutGroup>& type);

    bool IsVertical() const override;
    int GetLayoutPriority() override { return priority; }

private:
    Mode mode = Mode::Vertical;
    int priority = 0;
};

}  // namespace Quorbit::Ui
