#include "ui/widgets/layout/quorbit_grid_layout_group.h"

#include "ui/widgets/orientation.h"

namespace Quorbit::Ui {

void QuorbitGridLayoutGroup::Describe(Base::TypeBuilder<QuorbitGridLayoutGroup>& type) {
    using Self = QuorbitGridLayoutGroup;
    type.Extends<Engine::GridLayoutGroup>()
        .Field("mode", &Self::mode)
        .Field("portraitCellSize", &Self::portraitCellSize)
        .Field("landscapeCellSize", &Self::landscapeCellSize)
        .Field("portraitSpacing", &Self::portraitSpacing)
        .Field("landscapeSpacing", &Self::landscapeSpacing);
}

void QuorbitGridLayoutGroup::Setup() {
    if (mode != Mode::Orientation) return;
    SetCellSize(IsLandscape() ? landscapeCellSize : portraitCellSize);
    SetSpacing(IsLandscape() ? landscapeSpacing : portraitSpacing);
}

void QuorbitGridLayoutGroup::OnEnable() {
    Setup();
    GridLayoutGroup::OnEnable();
}

}  // namespace Quorbit::Ui
