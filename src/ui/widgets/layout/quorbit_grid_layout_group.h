#pragma once

#include "engine/canvas/layout/grid_layout_group.h"

namespace Quorbit::Ui {

/// A grid that can take its cell size and spacing from the screen's orientation each time it is enabled.
class QuorbitGridLayoutGroup : public Engine::GridLayoutGroup {
public:
    enum class Mode { Default, Orientation };
    friend DESCRIBE_ENUM(Mode, Default, Orientation)

    static void Describe(Base::TypeBuilder<QuorbitGridLayoutGroup>& type);

    void Setup();

protected:
    void OnEnable() override;

private:
    Mode mode = Mode::Default;
    Base::Vec2 portraitCellSize{100.0f};
    Base::Vec2 landscapeCellSize{100.0f};
    Base::Vec2 portraitSpacing{0.0f};
    Base::Vec2 landscapeSpacing{0.0f};
};

}  // namespace Quorbit::Ui
