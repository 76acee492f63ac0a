#include "ui/widgets/layout/scaled_layout_groups.h"

namespace Quorbit::Ui {

void ScaledQuorbitLayoutGroup::Describe(Base::TypeBuilder<ScaledQuorbitLayoutGroup>& type) {
    type.Extends<QuorbitLayoutGroup>()
        .Field("unscaledSpacing", &ScaledQuorbitLayoutGroup::unscaledSpacing)
        .Field("unscaledPadding", &ScaledQuorbitLayoutGroup::unscaledPadding);
    DescribeScale(type, "scaleMode");
}

void ScaledQuorbitLayoutGroup::CalculateLayoutInputHorizontal() {
    const float scale = GetScale();
    const auto scaled = [scale](int side) { return Base::RoundToInt(static_cast<float>(side) * scale); };
    SetSpacing(unscaledSpacing * scale);
    SetPadding({scaled(unscaledPadding.left), scaled(unscaledPadding.right), scaled(unscaledPadding.top),
                scaled(unscaledPadding.bottom)});
    QuorbitLayoutGroup::CalculateLayoutInputHorizontal();
}

void ScaledGridLayoutGroup::Describe(Base::TypeBuilder<ScaledGridLayoutGroup>& type) {
    type.Extends<Engine::GridLayoutGroup>()
        .Field("unscaledCellSize", &ScaledGridLayoutGroup::unscaledCellSize)
        .Field("unscaledSpacing", &ScaledGridLayoutGroup::unscaledSpacing);
    DescribeScale(type);
}

void ScaledGridLayoutGroup::CalculateLayoutInputHorizontal() {
    ApplyScale();
    GridLayoutGroup::CalculateLayoutInputHorizontal();
}

void ScaledGridLayoutGroup::CalculateLayoutInputVertical() {
    ApplyScale();
    GridLayoutGroup::CalculateLayoutInputVertical();
}

void ScaledGridLayoutGroup::ApplyScale() {
    SetCellSize(unscaledCellSize * GetScale());
    SetSpacing(unscaledSpacing * GetScale());
}

}  // namespace Quorbit::Ui
