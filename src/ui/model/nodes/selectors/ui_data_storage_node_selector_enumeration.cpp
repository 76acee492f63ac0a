#include "ui/model/nodes/selectors/ui_data_storage_node_selector_enumeration.h"

#include "framework/utilities/device/device_helper.h"

namespace Quorbit::Ui {

const std::string& UiDataStorageNodeSelectorNotch::GetCurrentStateString() const {
    static const std::string notch = Base::NameOf(Helper::DeviceHelper::IsIPhoneX() ? State::IPhoneX : State::None);
    return notch;
}

void UiDataStorageNodeSelectorNotch::SetCurrentStateString(const std::string&) {
    throw Base::InvalidOperationError("The Notch value cannot be set");
}

ScreenQuadrant UiDataStorageNodeSelectorQuadrant::GetQuadrant(bool bottom, bool left) {
    if (bottom) return left ? Quadrant::BottomLeft : Quadrant::BottomRight;
    return left ? Quadrant::TopLeft : Quadrant::TopRight;
}

}  // namespace Quorbit::Ui
