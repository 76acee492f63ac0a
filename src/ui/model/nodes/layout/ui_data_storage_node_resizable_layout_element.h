#pragma once

#include "ui/model/nodes/selectors/ui_data_storage_node_selector_enumeration.h"

namespace Quorbit::Ui {

enum class ResizableState { Contracted, Uncontracted };
DESCRIBE_ENUM(ResizableState, Contracted, Uncontracted)

/// An element that expands and contracts. It is Contracted only while it rests at its small size.
class UiDataStorageNodeResizableLayoutElement : public UiDataStorageNodeSelectorEnumeration<ResizableState> {
public:
    using State = ResizableState;

    static void Describe(Base::TypeBuilder<UiDataStorageNodeResizableLayoutElement>& type);

    void OnResizing() { SetCurrentState(State::Uncontracted); }
    void OnResized(bool isExpanded);

    BooleanValue expanded;
    Base::Event<bool> ElementHasResized;
};

}  // namespace Quorbit::Ui
