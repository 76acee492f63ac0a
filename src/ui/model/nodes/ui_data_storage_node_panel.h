#pragma once

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

/// The base of a panel's data: a node whose fields name the nodes that the panel's code works with.
class UiDataStorageNodePanel : public UiDataStorageNode {
protected:
    UiDataStorageNodePanel() = default;
};

}  // namespace Quorbit::Ui
