/*
 * Holds the values that drive an animator and carries one signal back: whoever calls StateComplete
 * raises stateComplete for its listeners, and no state is kept about it.
 */
#pragma once

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

/// The parameters of an animator.
class UiDataStorageNodeAnimator : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeAnimator>& type);

    void StateComplete() { stateComplete.Raise(); }

    StringValue triggerValue;
    StringBoolPairValue stringBoolValue;
    StringFloatPairValue stringFloatValue;
    StringIntPairValue stringIntValue;
    FloatValue animatorSpeedValue;
    IntegerValue layerToCheckValue;

    Base::Event<> stateComplete;
};

}  // namespace Quorbit::Ui
