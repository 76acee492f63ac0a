#pragma once

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

/// Gives a widget the id by which the tutorial finds it.
class UiDataStorageNodeOnboarding : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeOnboarding>& type);

    StringValue onboardingElementId;
};

}  // namespace Quorbit::Ui
