#include "ui/widgets/layout/register_types.h"

#include "base/type_registry.h"
#include "ui/widgets/layout/encapsulating_layout_element.h"
#include "ui/widgets/layout/pixel_layout_element.h"
#include "ui/widgets/layout/progress_bar_scaler.h"
#include "ui/widgets/layout/quorbit_grid_layout_group.h"
#include "ui/widgets/layout/quorbit_layout_group.h"
#include "ui/widgets/layout/radial_layout_group.h"
#include "ui/widgets/layout/resizable_layout_element.h"
#include "ui/widgets/layout/scaled_layout_element.h"
#include "ui/widgets/layout/scaled_layout_groups.h"

namespace Quorbit::Ui {

void RegisterLayoutWidgets(Base::TypeRegistry& types) {
    types.Add<QuorbitLayoutGroup>("QuorbitLayoutGroup")
        .Add<QuorbitGridLayoutGroup>("QuorbitGridLayoutGroup")
        .Add<ScaledQuorbitLayoutGroup>("ScaledQuorbitLayoutGroup")
        .Add<ScaledGridLayoutGroup>("ScaledGridLayoutGroup")
        .Add<ScaledHorizontalLayoutGroup>("ScaledHorizontalLayoutGroup")
        .Add<ScaledVerticalLayoutGroup>("ScaledVerticalLayoutGroup")
        .Add<RadialLayoutGroup>("RadialLayoutGroup")
        .Add<PixelLayoutElement>("PixelLayoutElement")
        .Add<PointLayoutElement>("PointLayoutElement")
        .Add<IPhoneXNotchLayoutElement>("IPhoneXNotchLayoutElement")
        .Add<ScaledLayoutElement>("ScaledLayoutElement")
        .Add<ResizableLayoutElement>("ResizableLayoutElement")
        .Add<EncapsulatingLayoutElement>("EncapsulatingLayoutElement")
        .Add<ProgressBarScaler>("ProgressBarScaler");
}

}  // namespace Quorbit::Ui
