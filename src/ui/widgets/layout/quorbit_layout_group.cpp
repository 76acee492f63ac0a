#include "ui/widgets/layout/quorbit_layout_group.h"

#include "ui/widgets/orientation.h"

namespace Quorbit::Ui {

void QuorbitLayoutGroup::Describe(Base::TypeBuilder<QuorbitLayoutGroup>& type) {
    type.Extends<Engine::LinearLayoutGroup>()
        .Field("mode", &QuorbitLayoutGroup::mode)
        .Field("priority", &QuorbitLayoutGroup::priority);
}

bool QuorbitLayoutGroup::IsVertical() const {
    if (mode == Mode::VerticalUnrotated) return !IsLandscape();
    if (mode == Mode::HorizontalUnrotated) return IsLandscape();
    return mode == Mode::Vertical;
}

}  // namespace Quorbit::Ui
