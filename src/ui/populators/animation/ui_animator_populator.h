#pragma once

#include "engine/animation/animator.h"
#include "ui/model/nodes/ui_data_storage_node_animator.h"
#include "ui/populators/ui_widget_populator.h"

namespace Quorbit::Ui {

/// Hands an animator node's trigger, parameters and speed to an animator each time one is written, and tells the node
/// when the animator's current state has played to its end, once for each pass through it.
class UiAnimatorPopulator : public UiWidgetPopulatorOf<UiDataStorageNodeAnimator, Engine::Animator> {
public:
    static void Describe(Base::TypeBuilder<UiAnimatorPopulator>& type);

    void Refresh() override;

    StringValue triggerValue;
    StringBoolPairValue stringBoolValue;
    StringFloatPairValue stringFloatValue;
    StringIntPairValue stringIntValue;
    FloatValue animatorSpeedValue;
    IntegerValue layerToCheckValue;

protected:
    void BindValues() override;
    /// A node that outlives the animator no longer drives it.
    void Shutdown() override;

private:
    void ApplyTrigger();
    void ApplyBool();
    void ApplyFloat();
    void ApplyInteger();
    void ApplySpeed();

    bool stateReachedEnd = false;
    Base::Connection triggerAssigned;
    Base::Connection boolAssigned;
    Base::Connection speedAssigned;
    Base::Connection floatAssigned;
    Base::Connection integerAssigned;
};

}  // namespace Quorbit::Ui
